/*
 * Tests BrowserHost directly, without a socket. It covers Connect, Request and Execute on the
 * window-info, activate and open-URL topics, the service list and the conversation limit, and the
 * window tree with its optional toolbar chain. It also covers the helper objects created for each
 * new window from the classes listed under kBrowserHelperObjectsKey. The helper test registers
 * libbrowser_test_helper.so through its entry points and asks the library through DllCanUnloadNow
 * whether its objects still live, so the order of registering, opening, closing and destroying the
 * host matters there.
 */
#include "browser/browser_host.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include "browser_fixture.h"
#include "platform/component/activation.h"
#include "test_helper.h"

namespace browser_test {
namespace {

using browser::BrowserHost;
using browser::PageSpec;

PageSpec Page(std::string address, std::string title) {
  // Each page is readable and has no frames.
  return PageSpec{std::move(address), std::move(title), true, {}};
}

using BrowserHostTest = BrowserTest;

TEST_F(BrowserHostTest, WindowInfoAnswersTheActiveWindowAsQuotedFields) {
  BrowserHost host;
  const int64_t first = host.OpenWindow(Page("http://one.example/a.html", "One"));
  host.OpenWindow(Page("http://two.example/b.html", "Two"));
  const uint32_t c = host.Connect("IEXPLORE", "WWW_GetWindowInfo");  // names without case
  ASSERT_NE(c, 0u);
  // The window opened last is the foreground one; "0" names no window, so the request gets no
  // answer.
  EXPECT_EQ(host.Request(c, "-1"), "\"http://two.example/b.html\",\"Two\"");
  EXPECT_EQ(host.Request(c, "0"), std::nullopt);

  // Activation by handle brings the first window forward; "-1" keeps it.
  const uint32_t a = host.Connect("iexplore", "WWW_Activate");
  // A non-browser window takes the foreground, so ForegroundClass changes while Foreground still
  // names a browser window later.
  host.AddOtherWindow("Shell_TrayWnd", "");
  EXPECT_EQ(host.ForegroundClass(), "Shell_TrayWnd");
  EXPECT_TRUE(host.Execute(a, std::to_string(first)));
  EXPECT_EQ(host.Foreground(), first);
  EXPECT_EQ(host.ForegroundClass(), "IEFrame");
  host.AddOtherWindow("Notepad", "");
  EXPECT_TRUE(host.Execute(a, "-1"));
  EXPECT_EQ(host.Foreground(), first);
  EXPECT_EQ(host.Request(c, "-1"), "\"http://one.example/a.html\",\"One\"");
  // A handle with trailing non-digits is refused.
  EXPECT_FALSE(host.Execute(a, "12x"));
}

TEST_F(BrowserHostTest, OpenUrlOpensFilesAndAddressesAndRefusesTheRest) {
  BrowserHost host;
  std::vector<std::string> opened;
  // on_open is called only for commands that really open a window; three of the cases do.
  host.on_open = [&](int64_t, const PageSpec& p) { opened.push_back(p.address); };
  const std::string page = WriteFile("page.html", "<html><TITLE>Hola</TITLE>x</html>");
  const std::string plain = WriteFile("plain.txt", "no title");
  const std::string fifo = Folder() + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

  struct Case {
    std::string command;
    bool opens;
    std::string address;
    std::string title;
  } cases[] = {
      {page, true, "file://" + page, "Hola"},
      {"file://" + plain, true, "file://" + plain, "plain.txt"},
      {"http://example.org/x", true, "http://example.org/x", "http://example.org/x"},
      {Folder() + "/missing.html", false, "", ""},
      {fifo, false, "", ""},
      {Folder(), false, "", ""},
      {"relative.html", false, "", ""},
      {"", false, "", ""},
  };
  const uint32_t c = host.Connect("Netscape", "www_OpenUrl");
  ASSERT_NE(c, 0u);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.command);
    const size_t before = host.ShellWindows().size();
    EXPECT_EQ(host.Execute(c, k.command), k.opens);
    const auto windows = host.ShellWindows();
    // Each opening case adds exactly one window, which comes forward and carries the page title in
    // the tree as well.
    ASSERT_EQ(windows.size(), before + (k.opens ? 1 : 0));
    if (!k.opens) continue;
    EXPECT_EQ(windows.back().page.address, k.address);
    EXPECT_EQ(windows.back().page.title, k.title);
    EXPECT_EQ(host.Foreground(), windows.back().window);
    EXPECT_EQ(host.Tree().Title(windows.back().window), k.title);
  }
  EXPECT_EQ(opened.size(), 3u);
}

TEST_F(BrowserHostTest, ServicesTopicsRefusalAndTheConversationLimit) {
  BrowserHost host;
  // An unknown topic and an unknown service are both refused with 0.
  EXPECT_EQ(host.Connect("iexplore", "www_Unknown"), 0u);
  EXPECT_EQ(host.Connect("Opera", "www_GetWindowInfo"), 0u);
  EXPECT_NE(host.Connect("NSSHELL", "www_OpenUrl"), 0u);
  // After SetServices, only the listed service answers, still matched without regard to case.
  host.SetServices({"Netscape"});
  EXPECT_EQ(host.Connect("iexplore", "www_GetWindowInfo"), 0u);
  EXPECT_NE(host.Connect("netscape", "www_GetWindowInfo"), 0u);

  const uint32_t open = host.Connect("Netscape", "www_OpenUrl");
  // While commands are refused, Execute fails and no window opens.
  host.RefuseCommands(true);
  EXPECT_FALSE(host.Execute(open, "http://example.org/"));
  EXPECT_TRUE(host.ShellWindows().empty());
  EXPECT_TRUE(host.Disconnect(open));
  // A second Disconnect fails, and requests on the closed conversation get no answer.
  EXPECT_FALSE(host.Disconnect(open));
  EXPECT_EQ(host.Request(open, "-1"), std::nullopt);

  // No window: nothing to report.
  const uint32_t info = host.Connect("Netscape", "www_GetWindowInfo");
  EXPECT_EQ(host.Request(info, "-1"), std::nullopt);

  // Fresh conversations are never dropped to make room: the caller sees the
  // limit.
  while (host.OpenConversations() < browser::kMaxConversations)
    ASSERT_NE(host.Connect("Netscape", "www_GetWindowInfo"), 0u);
  EXPECT_EQ(host.Connect("Netscape", "www_GetWindowInfo"), 0u);
}

TEST_F(BrowserHostTest, WindowTreeToolbarPathAndMessages) {
  BrowserHost host;
  const int64_t w = host.OpenWindow(Page("http://a.example/", "A"));
  const auto& tree = host.Tree();
  EXPECT_EQ(tree.Parent(w), browser::kDesktopWindow);
  EXPECT_EQ(tree.ClassName(w), "IEFrame");
  // A frame has no children until the toolbar is shown.
  EXPECT_EQ(tree.FirstChild(w), 0);

  // Showing the toolbar adds the chain to the existing window and to every later one.
  host.ShowToolbar(true);
  const int64_t later = host.OpenWindow(Page("http://b.example/", "B"));
  for (int64_t frame : {w, later}) {
    const int64_t worker = tree.FirstChild(frame);
    const int64_t rebar = tree.FirstChild(worker);
    const int64_t bar = tree.FirstChild(rebar);
    EXPECT_EQ(tree.ClassName(worker), "WorkerW");
    EXPECT_EQ(tree.ClassName(rebar), "ReBarWindow32");
    EXPECT_EQ(tree.ClassName(bar), "ToolbarWindow32");
    EXPECT_EQ(tree.Title(bar), "VlmIETrdBar");

    host.SetMessageAnswer("WM_TRD_FROM_TRDBAR", 7);
    EXPECT_EQ(host.SendRegisteredMessage(bar, "WM_TRD_FROM_TRDBAR", 0, 0), 7);
    // A message with no answer set gives 0 but is still recorded.
    EXPECT_EQ(host.SendRegisteredMessage(bar, "WM_OTHER", 1, 2), 0);
  }
  // Two messages were sent to each of the two frames' bars, and the last one carries lparam 2.
  ASSERT_EQ(host.SentMessages().size(), 4u);
  EXPECT_EQ(host.SentMessages()[3].message, "WM_OTHER");
  EXPECT_EQ(host.SentMessages()[3].lparam, 2);
  EXPECT_EQ(host.SendRegisteredMessage(9999, "WM_TRD_FROM_TRDBAR", 0, 0), std::nullopt);

  host.ShowToolbar(false);
  // Hiding the toolbar removes the chain again.
  EXPECT_EQ(tree.FirstChild(w), 0);
  EXPECT_TRUE(host.CloseWindow(w));
  EXPECT_FALSE(tree.IsWindow(w));
  // Closing the foreground window brings the remaining browser window forward.
  EXPECT_EQ(host.Foreground(), later);
  EXPECT_FALSE(host.CloseWindow(w));
}

TEST_F(BrowserHostTest, WindowTreeRebuiltFromNodesOnlyWhenWellFormed) {
  browser::WindowTree tree;
  // The tree is desktop→{a, c} and a→{b}, so Nodes lists desktop, a, b, c.
  const int64_t a = tree.Add(browser::kDesktopWindow, "A", "a");
  tree.Add(a, "B", "b");
  tree.Add(browser::kDesktopWindow, "C", "c");
  const auto nodes = tree.Nodes();
  const auto copy = browser::WindowTree::FromNodes(nodes);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Nodes().size(), nodes.size());
  // Handles and child order survive the copy, so a's handle still works in it and its next sibling
  // is C.
  EXPECT_EQ(copy->ClassName(copy->NextSibling(a)), "C");

  auto orphan = nodes;
  // Index 2 is b: first it gets an unknown parent, then a's handle a second time.
  orphan[2].parent = 77;
  auto twice = nodes;
  twice[2].handle = twice[1].handle;
  auto no_desktop = nodes;
  no_desktop.erase(no_desktop.begin());
  for (const auto& bad : {orphan, twice, no_desktop, std::vector<browser::WindowNode>{}})
    EXPECT_FALSE(browser::WindowTree::FromNodes(bad));
}

// The helper library's own answer whether objects of it still live.
platform::component::HRESULT HelperCanUnload() {
  // RTLD_NOLOAD only returns the library if it is already loaded, so this check loads nothing.
  void* lib = dlopen("libbrowser_test_helper.so", RTLD_NOW | RTLD_NOLOAD);
  if (!lib) return platform::component::S_OK;  // not loaded: nothing lives
  auto fn = reinterpret_cast<platform::component::HRESULT (*)()>(dlsym(lib, "DllCanUnloadNow"));
  const auto hr = fn();
  dlclose(lib);
  return hr;
}

TEST_F(BrowserHostTest, EveryNewWindowGetsItsHelpersAndClosingReleasesThem) {
  // The helper is registered, and then a second class is listed under the same key without being
  // registered.
  ASSERT_EQ(CallEntry("libbrowser_test_helper.so", "DllRegisterServer"), platform::component::S_OK);
  // A listed class that is not registered is passed over.
  platform::system::registry::CreateKey(
      platform::system::Hive::kLocalMachine,
      std::string(browser::kBrowserHelperObjectsKey) + "\\{7165503A-788A-462B-AA0C-FE77426BDC5E}");
  {
    BrowserHost host;
    const int64_t one = host.OpenWindow(Page("http://a.example/", "A"));
    const int64_t two = host.OpenWindow(Page("http://b.example/", "B"));
    EXPECT_EQ(host.HelperCount(one), 1u);
    EXPECT_EQ(host.HelperCount(two), 1u);
    // The unregistered listed class fails once for each window.
    EXPECT_EQ(host.HelperFailures().size(), 2u);
    // Each helper's SetSite asks for kTestBar to be shown, so each window adds one bar request.
    ASSERT_EQ(host.BarRequests().size(), 2u);
    EXPECT_EQ(host.BarRequests()[0].window, one);
    EXPECT_EQ(host.BarRequests()[1].window, two);
    EXPECT_EQ(host.BarRequests()[1].clsid, kTestBar);
    EXPECT_TRUE(host.BarRequests()[1].show);
    EXPECT_EQ(host.LiveSites(), 2);
    // S_FALSE: helper objects of the library are still alive.
    EXPECT_EQ(HelperCanUnload(), platform::component::S_FALSE);

    EXPECT_TRUE(host.CloseWindow(one));
    // Closing a window releases its site and the helper held on it.
    EXPECT_EQ(host.LiveSites(), 1);
    // The second window's helper lives on; the host's end releases it.
  }
  EXPECT_EQ(HelperCanUnload(), platform::component::S_OK);

  // Unregistered: new windows get none.
  ASSERT_EQ(CallEntry("libbrowser_test_helper.so", "DllUnregisterServer"),
            platform::component::S_OK);
  BrowserHost host;
  const int64_t w = host.OpenWindow(Page("http://c.example/", "C"));
  // Once unregistered, a new window gets no helper but still counts a site of its own.
  EXPECT_EQ(host.HelperCount(w), 0u);
  EXPECT_EQ(host.LiveSites(), 1);
  host.CloseWindow(w);
  EXPECT_EQ(host.LiveSites(), 0);
  platform::component::FreeUnusedLibraries();
}

}  // namespace
}  // namespace browser_test
