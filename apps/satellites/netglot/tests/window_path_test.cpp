// The window path search over trees built for each case, and the toolbar
// hand-over through an in-process browser.

#include "netglot/window_path.h"

#include <gtest/gtest.h>

#include "host_windows.h"

namespace netglot {
namespace {

using browser::kDesktopWindow;
using browser::WindowTree;

// Every case searches the same tree, and the first "A" leads only to a childless "B", so any path
// reaching "[C]" or "[D]" must back out of it and try the second "A"; an expected 0 means no
// window matched.
TEST(WindowPathTest, MatchesBacktracksAndTitles) {
  WindowTree tree;
  // A first "A" whose subtree is a dead end, then the "A" that leads on.
  const int64_t a1 = tree.Add(kDesktopWindow, "A", "");
  tree.Add(a1, "B", "");
  const int64_t a2 = tree.Add(kDesktopWindow, "A", "");
  const int64_t b2 = tree.Add(a2, "B", "");
  // The three "C" siblings come in the order untitled, "Other", "Bar": a bare "[C]" takes the
  // first, and "{Otherwise}[C]" picks "Other" because its title is a prefix of the element's text.
  const int64_t c_untitled = tree.Add(b2, "C", "");
  const int64_t c_other = tree.Add(b2, "C", "Other");
  const int64_t c_bar = tree.Add(b2, "C", "Bar");
  const int64_t d = tree.Add(b2, "D", "");

  struct Case {
    const char* name;
    std::vector<std::string> path;
    // The id FindWindowByPath must return.
    int64_t found;
  } cases[] = {
      {"plain match", {"[A]", "[B]", "[D]"}, d},
      {"backtracks to the sibling", {"[A]", "[B]", "[C]"}, c_untitled},
      {"title rule skips the untitled and the other", {"[A]", "[B]", "{Bar}[C]"}, c_bar},
      {"title is a prefix of the element", {"[A]", "[B]", "{Otherwise}[C]"}, c_other},
      {"element lists several classes", {"[X][A]", "[B]", "[D]"}, d},
      {"no such class", {"[A]", "[B]", "[E]"}, 0},
      {"class must be whole", {"[A]", "[B]", "[CC]"}, 0},
      {"empty path", {}, 0},
  };
  for (const Case& c : cases) {
    // Labels any failed expectation with the case's name.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FindWindowByPath(tree, c.path), c.found);
  }
}

TEST(WindowPathTest, TheWalkStopsAtTwoHundredLevels) {
  WindowTree tree;
  int64_t parent = kDesktopWindow;
  // 205 nested "N" windows, so the tree's depth never limits the walk; only the path's length
  // does, 200 elements matching and 201 returning 0.
  for (int i = 0; i < 205; ++i) parent = tree.Add(parent, "N", "");
  EXPECT_NE(FindWindowByPath(tree, std::vector<std::string>(200, "[N]")), 0);
  EXPECT_EQ(FindWindowByPath(tree, std::vector<std::string>(201, "[N]")), 0);
}

TEST(WindowPathTest, TheToolbarReceivesTheMessage) {
  browser::BrowserHost host;
  test::HostWindows windows(host);
  host.OpenWindow({"http://127.0.0.1/", "Page", true, {}});
  EXPECT_FALSE(FindBrowserToolbar(windows));  // no toolbar shown
  host.ShowToolbar(true);
  ASSERT_TRUE(FindBrowserToolbar(windows));
  // Exactly one message, so the failed search before the toolbar was shown sent none.
  ASSERT_EQ(host.SentMessages().size(), 1u);
  const auto& sent = host.SentMessages()[0];
  EXPECT_EQ(sent.message, "WM_TRD_FROM_TRDBAR");
  EXPECT_EQ(host.Tree().Title(sent.window), "VlmIETrdBar");
  EXPECT_EQ(host.Tree().ClassName(sent.window), "ToolbarWindow32");
  EXPECT_EQ(sent.wparam, 0);
  EXPECT_EQ(sent.lparam, 0);
}

}  // namespace
}  // namespace netglot
