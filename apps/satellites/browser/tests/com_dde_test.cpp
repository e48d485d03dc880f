/*
 * Tests CComDDE against an in-process BrowserHost through InProcessTransport, whose call counter
 * shows whether a CComDDE method reached the host. It covers refusal when no service answers,
 * calls made before Connect or after a failed initialize, and one open conversation per object. It
 * also covers requested data being cut to a caller's buffer at an offset, and Execute reporting
 * true whatever the host does with the command.
 */
#include "browser/com_dde.h"

#include <cstring>

#include "browser/browser_host.h"
#include "browser_fixture.h"

namespace browser_test {
namespace {

using browser::BrowserHost;
using browser::CComDDE;
using browser::InProcessTransport;

using ComDdeTest = BrowserTest;

TEST_F(ComDdeTest, NoBrowserNoConversation) {
  BrowserHost host;
  // With no services, the instance still exists but nothing connects, and Disconnect without a
  // conversation fails.
  host.SetServices({});
  InProcessTransport transport(host);
  CComDDE dde(transport);
  EXPECT_NE(dde.instance(), 0u);
  EXPECT_FALSE(dde.Connect("iexplore", "www_GetWindowInfo"));
  EXPECT_FALSE(dde.Connect("Netscape", "www_GetWindowInfo"));
  EXPECT_FALSE(dde.Disconnect());
}

TEST_F(ComDdeTest, CallsWithoutAConversationOrInstanceNeverReachTheTransport) {
  BrowserHost host;
  host.OpenWindow({"http://a.example/", "A", true, {}});
  InProcessTransport transport(host);
  // The first byte stays 'x' only if GetData wrote nothing.
  char buffer[8] = {'x'};
  {
    CComDDE dde(transport);  // no Connect yet
    const size_t calls = transport.calls();
    EXPECT_FALSE(dde.Request("-1"));
    EXPECT_FALSE(dde.Execute("-1"));
    EXPECT_EQ(dde.GetData(buffer, sizeof(buffer), 0), 0u);
    EXPECT_EQ(transport.calls(), calls);
  }
  transport.FailInitialize(true);
  CComDDE dde(transport);
  // A failed initialize leaves instance 0, and every later call fails before reaching the
  // transport.
  EXPECT_EQ(dde.instance(), 0u);
  const size_t calls = transport.calls();
  EXPECT_FALSE(dde.Connect("iexplore", "www_GetWindowInfo"));
  EXPECT_FALSE(dde.Request("-1"));
  EXPECT_FALSE(dde.Execute("-1"));
  EXPECT_EQ(transport.calls(), calls);
  EXPECT_EQ(buffer[0], 'x');
}

TEST_F(ComDdeTest, SecondConnectEndsTheFirstAndTheObjectEndsTheLast) {
  BrowserHost host;
  InProcessTransport transport(host);
  {
    CComDDE dde(transport);
    ASSERT_TRUE(dde.Connect("iexplore", "www_GetWindowInfo"));
    EXPECT_EQ(host.OpenConversations(), 1u);
    ASSERT_TRUE(dde.Connect("iexplore", "WWW_Activate"));
    // A second Connect closes the first conversation, so only one is open.
    EXPECT_EQ(host.OpenConversations(), 1u);
    EXPECT_FALSE(dde.Connect("iexplore", "www_Nothing"));  // still ends the open one
    EXPECT_EQ(host.OpenConversations(), 0u);
    EXPECT_TRUE(dde.Connect("Netscape", "www_OpenUrl"));
  }
  // Destroying the object ends its last conversation.
  EXPECT_EQ(host.OpenConversations(), 0u);
}

TEST_F(ComDdeTest, RequestDataIsCutToTheBufferAndKeptUntilTheEnd) {
  BrowserHost host;
  // The 600-character address makes the reply longer than a 500-byte buffer.
  const std::string address = "http://example.org/" + std::string(600, 'p');
  host.OpenWindow({address, "Long", true, {}});
  InProcessTransport transport(host);
  CComDDE dde(transport);
  ASSERT_TRUE(dde.Connect("iexplore", "www_GetWindowInfo"));
  ASSERT_TRUE(dde.Request("-1"));
  const std::string reply = "\"" + address + "\",\"Long\"";

  struct Case {
    size_t size, offset, copied;
  } cases[] = {{500, 0, 500}, {2000, 0, reply.size() + 1}, {10, 5, 10},
               {2000, reply.size(), 1}, {10, reply.size() + 1, 0}, {0, 0, 0}};
  for (const Case& k : cases) {
    std::vector<char> buffer(k.size + 1, '#');
    EXPECT_EQ(dde.GetData(buffer.data(), k.size, k.offset), k.copied);
    EXPECT_EQ(buffer[k.size], '#');  // nothing past the caller's size
    const std::string whole = reply + '\0';
    EXPECT_EQ(std::string(buffer.data(), k.copied), whole.substr(k.offset, k.copied));
  }

  // A failed request leaves no data; the browser's answer about the item
  // decides.
  EXPECT_FALSE(dde.Request("7"));
  char buffer[4];
  EXPECT_EQ(dde.GetData(buffer, sizeof(buffer), 0), 0u);
}

TEST_F(ComDdeTest, ExecuteIsTrueWhateverTheBrowserAnswers) {
  BrowserHost host;
  InProcessTransport transport(host);
  CComDDE dde(transport);
  const std::string page = WriteFile("result.htm", "<title>Resultado</title>");
  ASSERT_TRUE(dde.Connect("NSSHELL", "www_OpenUrl"));
  host.RefuseCommands(true);
  // The host refuses the command, yet Execute still reports true and no window opens.
  EXPECT_TRUE(dde.Execute(page));
  EXPECT_TRUE(host.ShellWindows().empty());
  host.RefuseCommands(false);
  // A missing file also gives true and opens nothing.
  EXPECT_TRUE(dde.Execute(Folder() + "/missing.htm"));
  EXPECT_TRUE(host.ShellWindows().empty());

  // A file opens in a new window showing it, which comes forward; the
  // address reads back as the first quoted field.
  const int64_t other = host.OpenWindow({"http://other.example/", "Other", true, {}});
  EXPECT_TRUE(dde.Execute(page));
  ASSERT_EQ(host.ShellWindows().size(), 2u);
  EXPECT_EQ(host.ShellWindows()[1].page.title, "Resultado");
  ASSERT_TRUE(dde.Connect("iexplore", "www_GetWindowInfo"));
  ASSERT_TRUE(dde.Request("-1"));
  char buffer[500];
  ASSERT_GT(dde.GetData(buffer, sizeof(buffer), 0), 0u);
  EXPECT_EQ(std::string(buffer), "\"file://" + page + "\",\"Resultado\"");

  ASSERT_TRUE(dde.Connect("iexplore", "WWW_Activate"));
  host.AddOtherWindow("Shell_TrayWnd", "");
  // Activation by handle brings the other window forward even after a non-browser window took the
  // foreground.
  EXPECT_TRUE(dde.Execute(std::to_string(other)));
  EXPECT_EQ(host.Foreground(), other);
}

}  // namespace
}  // namespace browser_test
