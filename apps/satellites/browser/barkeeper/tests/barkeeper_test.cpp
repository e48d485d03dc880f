/*
 * Tests libbarkeeper.so through its exported entry points and checks the outcome in the test
 * registry hives. Register and Unregister call DllRegisterServer and DllUnregisterServer.
 * BrowserHost opens windows so that the helper object receives sites, and the tests inspect its
 * toolbar requests, its self-removal once a layout is stored, and the references it holds. Child
 * processes run the register tool under different executable names to check which host processes
 * are refused. After each test the destructor lets the runtime free libraries that report they can
 * unload.
 */
#include <dlfcn.h>

#include <filesystem>

#include "barkeeper.h"
#include "browser/browser_host.h"
#include "browser_fixture.h"
#include "component_fixture.h"
#include "platform/component/activation.h"
#include "platform/component/server.h"
#include "platform/system/registry.h"

namespace browser_test {
namespace {

namespace pc = platform::component;
namespace sys = platform::system;
using browser::BrowserHost;

// The same path the library builds for its helper key under the local machine hive.
const std::string kHelperKey =
    std::string(browser::kBrowserHelperObjectsKey) + "\\" + barkeeper::kShowToolBarClsidText;

class BarkeeperTest : public BrowserTest {
 protected:
  ~BarkeeperTest() override { pc::FreeUnusedLibraries(); }

  static pc::HRESULT Register() { return CallEntry("libbarkeeper.so", "DllRegisterServer"); }
  static pc::HRESULT Unregister() { return CallEntry("libbarkeeper.so", "DllUnregisterServer"); }
  // Both parts must be present: the ProgID under the classes root and the helper key under the
  // local machine hive. Either one alone counts as not registered.
  static bool Registered() {
    return pc::IsProgIdRegistered(barkeeper::kProgId) &&
           sys::registry::KeyExists(sys::Hive::kLocalMachine, kHelperKey) == sys::ERROR_SUCCESS;
  }
  static void StoreLayout(const sys::RegValue& value) {
    ASSERT_EQ(sys::registry::WriteValue(sys::Hive::kCurrentUser, barkeeper::kLayoutKey,
                                        barkeeper::kToolbarClsidText, value),
              sys::ERROR_SUCCESS);
  }
  // Lines of HKEY_CLASSES_ROOT that name anything of the library's.
  static std::vector<std::string> OurClassesRootLines() {
    std::vector<std::string> ours;
    for (const std::string& line : component_test::DumpClassesRoot()) {
      // The marks are the leading parts of the class, library, interface and AppID identifiers,
      // plus the name. break makes a line that contains several marks count only once.
      for (const char* mark : {"D1EA62FC", "BC861C9D", "6F7B2A26", "AC5FFA70", "Barkeeper"}) {
        if (line.find(mark) != std::string::npos) {
          ours.push_back(line);
          break;
        }
      }
    }
    return ours;
  }
  // RTLD_NOLOAD only finds the library if it is already loaded and never loads it, so "not loaded"
  // counts as S_OK. dlclose drops just the reference this dlopen added.
  static pc::HRESULT CanUnload() {
    void* lib = dlopen("libbarkeeper.so", RTLD_NOW | RTLD_NOLOAD);
    if (!lib) return pc::S_OK;
    auto fn = reinterpret_cast<pc::HRESULT (*)()>(dlsym(lib, "DllCanUnloadNow"));
    const pc::HRESULT hr = fn();
    dlclose(lib);
    return hr;
  }
};

TEST_F(BarkeeperTest, RegistrationWritesTheScriptsTheHelperKeyAndResetsLayouts) {
  // The layout key is absent, so the reset step has nothing to do and registration succeeds
  // anyway.
  ASSERT_EQ(Register(), pc::S_OK);  // no layout key: registers all the same
  EXPECT_EQ(sys::registry::KeyExists(sys::Hive::kCurrentUser, barkeeper::kLayoutKey),
            sys::ERROR_FILE_NOT_FOUND);
  const std::set<std::string> dump = component_test::DumpClassesRoot();
  const std::string clsid = std::string("CLSID\\") + barkeeper::kShowToolBarClsidText;
  const std::string library = ProgramFolder() + "/libbarkeeper.so";
  // Each line is a key path; after '|' comes a value name and its data, where an empty name means
  // the default value. A path with no '|' expects the key alone.
  for (const std::string& line : {
           std::string("AppID\\{AC5FFA70-F994-4880-98AA-FAE0AC981C9D}|=Barkeeper"),
           std::string("AppID\\Barkeeper.DLL|AppID={AC5FFA70-F994-4880-98AA-FAE0AC981C9D}"),
           std::string("Barkeeper.ShowToolBar.1|=ShowToolBar Class"),
           "Barkeeper.ShowToolBar.1\\CLSID|=" + std::string(barkeeper::kShowToolBarClsidText),
           std::string("Barkeeper.ShowToolBar\\CurVer|=Barkeeper.ShowToolBar.1"),
           clsid + "|=ShowToolBar Class",
           clsid + "|AppID={AC5FFA70-F994-4880-98AA-FAE0AC981C9D}",
           clsid + "\\ProgID|=Barkeeper.ShowToolBar.1",
           clsid + "\\VersionIndependentProgID|=Barkeeper.ShowToolBar",
           clsid + "\\Programmable",
           clsid + "\\InprocServer32|=" + library,
           clsid + "\\InprocServer32|ThreadingModel=Apartment",
           clsid + "\\TypeLib|={BC861C9D-AC28-41F5-BFCA-EDBC21843F37}",
           std::string("TypeLib\\{BC861C9D-AC28-41F5-BFCA-EDBC21843F37}\\1.0|=Barkeeper 1.0 Type "
                       "Library"),
           std::string("Interface\\{6F7B2A26-515F-47B9-BD1D-8E624D57C2F9}|=IShowToolBar"),
       }) {
    EXPECT_TRUE(dump.count(line)) << line;
  }
  EXPECT_TRUE(Registered());

  // With the key: the three layouts go, whichever existed; the rest stays.
  ASSERT_EQ(sys::registry::WriteValue(sys::Hive::kCurrentUser, barkeeper::kLayoutKey,
                                      barkeeper::kBandValues[1], sys::RegValue::Binary("x")),
            sys::ERROR_SUCCESS);
  StoreLayout(sys::RegValue::Binary("layout"));
  ASSERT_EQ(sys::registry::WriteString(sys::Hive::kCurrentUser, barkeeper::kLayoutKey, "Other",
                                       "kept"),
            sys::ERROR_SUCCESS);
  // With the layout key present, registering again deletes every kBandValues name, including the
  // two written above, and leaves "Other" alone.
  ASSERT_EQ(Register(), pc::S_OK);
  std::vector<std::string> names;
  sys::registry::ListValueNames(sys::Hive::kCurrentUser, barkeeper::kLayoutKey, names);
  EXPECT_EQ(names, std::vector<std::string>{"Other"});
}

TEST_F(BarkeeperTest, UnregistrationLeavesTheNeverRemovedParents) {
  // Another server's keys beside ours.
  sys::registry::WriteString(sys::Hive::kClassesRoot, "CLSID\\{00000000-1111-2222-3333-444444444444}",
                             "", "Other");
  sys::registry::WriteString(sys::Hive::kClassesRoot, "AppID\\Other.DLL", "AppID", "x");
  const std::set<std::string> before = component_test::DumpClassesRoot();
  ASSERT_EQ(Register(), pc::S_OK);
  ASSERT_EQ(Unregister(), pc::S_OK);
  // The type library's parents stay, like AppID and CLSID.
  std::set<std::string> expected = before;
  // Registration creates these two parent keys and unregistration leaves them, so they are the
  // only difference from the snapshot. The other server's keys must survive unchanged.
  expected.insert({"Interface", "TypeLib"});
  EXPECT_EQ(component_test::DumpClassesRoot(), expected);
  EXPECT_EQ(sys::registry::KeyExists(sys::Hive::kLocalMachine, kHelperKey),
            sys::ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(sys::registry::KeyExists(sys::Hive::kLocalMachine, browser::kBrowserHelperObjectsKey),
            sys::ERROR_SUCCESS);
  EXPECT_EQ(Unregister(), pc::S_OK);  // again: nothing left to remove
}

TEST_F(BarkeeperTest, ARegistrationThatFailsHalfWayLeavesNothing) {
  // The machine hive cannot be read: the helper key cannot be written after
  // the class scripts were.
  sys::registry::CreateKey(sys::Hive::kLocalMachine, "Software");
  // Writing garbage over the machine hive file makes the helper-key step fail after the class
  // scripts have run. The library then removes the classes part, so no line of its own may remain.
  std::ofstream(Folder() + "/registry/HKEY_LOCAL_MACHINE.hive", std::ios::trunc) << "garbage";
  EXPECT_TRUE(pc::Failed(Register()));
  EXPECT_EQ(OurClassesRootLines(), std::vector<std::string>{});
}

TEST_F(BarkeeperTest, StoredLayoutUnregistersAtTheFirstSiteAndKeepsNoSite) {
  ASSERT_EQ(Register(), pc::S_OK);
  // Exactly kMaxLayoutBytes still counts as stored, because the check is "at most". The first site
  // therefore unregisters the library instead of showing the bar.
  StoreLayout(sys::RegValue::Binary(std::string(barkeeper::kMaxLayoutBytes, 'L')));
  BrowserHost host;
  const int64_t w = host.OpenWindow({"http://a.example/", "A", true, {}});
  EXPECT_TRUE(host.BarRequests().empty());
  EXPECT_FALSE(Registered());
  EXPECT_EQ(OurClassesRootLines(), std::vector<std::string>{});
  EXPECT_EQ(host.LiveSites(), 1);  // the window's own; the object holds none
  host.CloseWindow(w);
  EXPECT_EQ(host.LiveSites(), 0);
  // Once unregistered, the next window gets no helper object at all.
  EXPECT_EQ(host.HelperCount(host.OpenWindow({"http://b.example/", "B", true, {}})), 0u);
}

TEST_F(BarkeeperTest, WithoutAStoredLayoutEveryNewWindowShowsTheToolbar) {
  // Each case breaks one condition of a stored layout: the value missing, too large, a string, or
  // a dword. "absent" must come first, because StoreLayout leaves its value in place for the cases
  // that follow.
  const struct Case {
    const char* name;
    bool store;
    sys::RegValue value;
  } cases[] = {
      {"absent", false, {}},
      {"larger than 600 bytes", true,
       sys::RegValue::Binary(std::string(barkeeper::kMaxLayoutBytes + 1, 'L'))},
      {"a text", true, sys::RegValue::String("layout")},
      {"a number", true, sys::RegValue::Dword(1)},
  };
  ASSERT_EQ(Register(), pc::S_OK);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    if (k.store) StoreLayout(k.value);
    BrowserHost host;
    const int64_t one = host.OpenWindow({"http://a.example/", "A", true, {}});
    const int64_t two = host.OpenWindow({"http://b.example/", "B", true, {}});
    // One request per window, in the order the windows were opened, each asking to show the
    // toolbar.
    ASSERT_EQ(host.BarRequests().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(host.BarRequests()[i].window, i == 0 ? one : two);
      EXPECT_EQ(host.BarRequests()[i].clsid, barkeeper::kToolbarClsidText);
      EXPECT_TRUE(host.BarRequests()[i].show);
    }
    EXPECT_TRUE(Registered());
    host.CloseWindow(one);
    host.CloseWindow(two);
    EXPECT_EQ(host.LiveSites(), 0);  // the browser closing leaves no reference held
    // With both windows closed no object is left alive, so the library reports that it can unload.
    EXPECT_EQ(CanUnload(), pc::S_OK);
  }
}

// A site that is not a browser, to count the references held on it.
class PlainSite : public pc::Object<browser::IObjectWithSite> {
 public:
  explicit PlainSite(pc::ServerModule& module) : Object(module) {}
  pc::HRESULT SetSite(pc::IUnknown*) override { return pc::S_OK; }
  pc::HRESULT GetSite(const pc::IID&, void** out) override {
    *out = nullptr;
    return pc::E_FAIL;
  }
  // Reads the current reference count without changing it: AddRef adds one, and Release removes it
  // again and returns the count that remains.
  uint32_t Count() {
    AddRef();
    return Release();
  }
};

TEST_F(BarkeeperTest, ANullSiteReleasesTheHeldSite) {
  ASSERT_EQ(Register(), pc::S_OK);
  pc::ComPtr<browser::IObjectWithSite> object;
  ASSERT_EQ(pc::CreateInstance(barkeeper::kShowToolBarClsid, object), pc::S_OK);
  pc::ComPtr<barkeeper::IShowToolBar> own;
  EXPECT_EQ(object.As(own), pc::S_OK);
  pc::IUnknown* outer = object.Get();
  void* refused = nullptr;
  // The class answers IShowToolBar but refuses to be created inside an outer object.
  EXPECT_EQ(pc::CreateInstance(barkeeper::kShowToolBarClsid, outer, barkeeper::IShowToolBar::kIid,
                               &refused),
            pc::CLASS_E_NOAGGREGATION);

  pc::ServerModule module;
  pc::ComPtr<PlainSite> site(new PlainSite(module));
  // Before SetSite the site holds only its own reference. SetSite adds one, and SetSite(nullptr)
  // releases it again, after which GetSite fails.
  EXPECT_EQ(site->Count(), 1u);
  EXPECT_EQ(object->SetSite(site.Get()), pc::S_OK);  // no browser: nothing shown
  EXPECT_EQ(site->Count(), 2u);
  pc::ComPtr<pc::IUnknown> back;
  EXPECT_EQ(object->GetSite(pc::IUnknown::kIid, back.PutVoid()), pc::S_OK);
  // Drops the reference GetSite handed out, so the following count measures only what the object
  // itself holds.
  back.Reset();
  EXPECT_EQ(object->SetSite(nullptr), pc::S_OK);
  EXPECT_EQ(site->Count(), 1u);
  EXPECT_EQ(object->GetSite(pc::IUnknown::kIid, back.PutVoid()), pc::E_FAIL);
}

TEST_F(BarkeeperTest, TheShellsOwnProcessIsRefused) {
  // The match is a case-insensitive substring, so "Explorer.Exe.bak" is refused. "explorer"
  // without ".exe", "iexplore.exe" and the empty path are not.
  for (const char* path : {"C:\\WINDOWS\\EXPLORER.EXE", "/opt/x/explorer.exe", "/a/Explorer.Exe.bak"})
    EXPECT_TRUE(barkeeper::HostRefused(path)) << path;
  for (const char* path : {"C:\\Program Files\\Internet\\iexplore.exe", "/usr/bin/explorer",
                           "/opt/qob_browserhost", ""})
    EXPECT_FALSE(barkeeper::HostRefused(path)) << path;

  // The register tool, run under the shell's name, cannot register the
  // library; under the browser's own it can.
  const std::string library = ProgramFolder() + "/libbarkeeper.so";
  for (const auto& [name, registers] :
       {std::pair<const char*, bool>{"EXPLORER.EXE", false}, {"iexplore.exe", true}}) {
    SCOPED_TRACE(name);
    const std::string folder = Folder() + "/" + name + ".d";
    std::filesystem::create_directory(folder);
    // The library checks its host through /proc/self/exe, so a copy of the tool under another name
    // changes only that name. The platform library is linked beside the copy so it can still find
    // it.
    std::filesystem::copy_file(ProgramFolder() + "/qob_register", folder + "/" + name);
    std::filesystem::create_symlink(ProgramFolder() + "/libqobplatform.so",
                                    folder + "/libqobplatform.so");
    const component_test::ChildOutcome run =
        component_test::RunChild(folder + "/" + name, {"/s", library}, Folder() + "/out.txt");
    // A run exits with 0 only when the library registered, and the registry state has to agree
    // with that.
    EXPECT_EQ(run.status == 0, registers) << run.output;
    EXPECT_EQ(Registered(), registers);
  }
}

TEST_F(BarkeeperTest, RegisteredByTheToolTheStandInShowsTheToolbar) {
  const component_test::ChildOutcome run = component_test::RunChild(
      ProgramFolder() + "/qob_register", {"/s", ProgramFolder() + "/libbarkeeper.so"},
      Folder() + "/out.txt");
  ASSERT_EQ(run.status, 0) << run.output;
  StandIn stand_in({"http://example.org/"});
  const std::string bar = stand_in.WaitFor("bar");
  EXPECT_EQ(bar, std::string("bar 2 ") + barkeeper::kToolbarClsidText + " show") << stand_in.seen();
  EXPECT_EQ(stand_in.Stop(), 0);
}

}  // namespace
}  // namespace browser_test
