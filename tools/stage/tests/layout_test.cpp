// The list of the staged installation: its lines, and the faults that must
// stop a layout before it writes outside its root.
#include <gtest/gtest.h>

#include "stage/layout.h"

namespace stage {
namespace {

// The list in this test has a comment line, a blank line and three entries, with spaces inside the
// paths; fields split only at tabs, so "A B/libx.so" stays one path.
TEST(StageLayoutTest, ReadsTheThreeKindsAndSkipsComments) {
  std::vector<Entry> entries;
  std::string error;
  ASSERT_TRUE(ParseLayout("# comment\n\nfile\tA B/libx.so\tbin/libx.so\r\n"
                          "tree\tA B/vf\tdata/vf\nlink\tA B/X.dic\tX.DIC\n",
                          "list", entries, &error))
      << error;
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].kind, EntryKind::kFile);
  EXPECT_EQ(entries[0].path, "A B/libx.so");
  // The first entry ends in "\r\n", and its source still reads "bin/libx.so", so a carriage return
  // at the end of a line is not part of the last field.
  EXPECT_EQ(entries[0].source, "bin/libx.so");
  EXPECT_EQ(entries[0].line, 3);
  EXPECT_EQ(entries[1].kind, EntryKind::kTree);
  EXPECT_EQ(entries[2].kind, EntryKind::kLink);
  EXPECT_EQ(entries[2].source, "X.DIC");
}

// Each message is the list name passed to ParseLayout, then the line number, then the reason; a
// list with no entries has no line to name. A link's source counts from the link's own folder, so
// "a/x.dic" to "../../X.DIC" leaves the root.
TEST(StageLayoutTest, RefusesLinesThatLeaveTheirFolder) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"file\t/etc/passwd\tbin/x\n", "list:1: the path must stay below the root"},
      {"file\ta/../../x\tbin/x\n", "list:1: the path must stay below the root"},
      {"file\ta/x\t../secret\n", "list:1: the source must stay below the build"},
      {"link\ta/x.dic\t../../X.DIC\n", "list:1: a link must name a file below the root"},
      {"link\tx.dic\t../X.DIC\n", "list:1: a link must name a file below the root"},
      {"link\ta/x.dic\tb/../../../X.DIC\n", "list:1: a link must name a file below the root"},
      {"link\ta/x.dic\t/etc/passwd\n", "list:1: a link must name a file below the root"},
      {"link\ta/x.dic\t./X.DIC\n", "list:1: a link must name a file below the root"},
      {"link\ta/x.dic\t..\n", "list:1: a link must name a file below the root"},
      {"#\ncopy\ta\tb\n", "list:2: unknown kind \"copy\" (file, tree or link)"},
      {"file a b\n", "list:1: three tab-separated fields expected"},
      {"file\ta\tb\textra\n", "list:1: three tab-separated fields expected"},
      {"# nothing\n", "list: no entries"},
  };
  for (const auto& c : cases) {
    std::vector<Entry> entries;
    std::string error;
    EXPECT_FALSE(ParseLayout(c.text, "list", entries, &error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// "P F/T/libx.so" climbs two folders to the root and goes down into "C F/Q", and "sub/../X.DIC"
// comes back to "P F/T", so both stay below the root.
TEST(StageLayoutTest, ALinkMayNameAFileElsewhereBelowTheRoot) {
  std::vector<Entry> entries;
  std::string error;
  ASSERT_TRUE(ParseLayout("link\tP F/T/libx.so\t../../C F/Q/libx.so\n"
                          "link\tP F/T/X.dic\tsub/../X.DIC\n",
                          "list", entries, &error))
      << error;
  ASSERT_EQ(entries.size(), 2u);
  // The source keeps the text as written, with its "..", not a normalized path.
  EXPECT_EQ(entries[0].source, "../../C F/Q/libx.so");
}

// The list read here is the one in the source tree, found through LayoutFile, not the copy used by
// the test above.
TEST(StageLayoutTest, TheBundledListReads) {
  std::vector<Entry> entries;
  std::string error;
  ASSERT_TRUE(ReadLayout(LayoutFile(QOB_TEST_SOURCE_DIR), entries, &error)) << error;
  EXPECT_GT(entries.size(), 50u);
}

}  // namespace
}  // namespace stage
