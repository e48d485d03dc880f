/*
 * Checks the text source format behind the data file: each line is "key : data", split at the
 * first colon with blanks trimmed, and comment and empty lines are skipped. ParseStmSource reports
 * the first bad line as "file:line: reason" and leaves no entries. BuildStmDataFile reads every
 * file in kStmSourceFiles and writes the data file; the same input gives the same bytes, and a
 * failing source leaves the old output in place.
 */
#include "stm_source.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace stemora {
namespace {

using test::TempDir;

// CRLF endings, surrounding blanks and a missing final newline are all accepted; data may be empty
// or hold more colons.
TEST(StmSourceTest, ReadsEntriesCommentsAndEmptyData) {
  const std::string text =
      "# a comment\n"
      "\n"
      "s : \n"
      "es : ,e\r\n"
      "  ies : y  \n"
      "   # an indented comment\n"
      "ed :\n"
      "key : data : with colons\n"
      "last : no line end";
  StmSource source;
  std::string error;
  ASSERT_TRUE(ParseStmSource(text, "suffixes.txt", source, &error)) << error;
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"s", ""}, {"es", ",e"}, {"ies", "y"}, {"ed", ""}, {"key", "data : with colons"},
      {"last", "no line end"}};
  EXPECT_EQ(source.entries, expected);
}

TEST(StmSourceTest, ErrorsNameTheFileAndLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"a : b\nno separator\n", "f.txt:2: an entry needs \"key : data\""},
      {"a : b\n\na : c\n", "f.txt:3: the key \"a\" was given on line 1"},
      {"two words : x\n", "f.txt:1: the key \"two words\" holds a blank"},
      {":\n", "f.txt:1: an entry without a key"},
      {"a : b\x01\n", "f.txt:1: a control character in the line"},
  };
  // A failed parse leaves no entries even when earlier lines were good, as the duplicate-key case
  // shows.
  for (const Case& c : cases) {
    StmSource source;
    std::string error;
    EXPECT_FALSE(ParseStmSource(c.text, "f.txt", source, &error)) << c.text;
    EXPECT_EQ(error, c.error);
    EXPECT_TRUE(source.entries.empty());
  }
  StmSource source;
  std::string error;
  // The key and 5000 bytes of data make the line pass the 4096-byte limit.
  EXPECT_FALSE(ParseStmSource("k : " + std::string(5000, 'x'), "f.txt", source, &error));
  EXPECT_EQ(error, "f.txt:1: the line is longer than 4096 bytes");
}

TEST(StmSourceTest, BuildIsDeterministicAndReportsTheFaultyFile) {
  TempDir dir;
  test::WriteStmData(dir.File("a.dat"), test::SampleEntries());
  test::WriteStmData(dir.File("b.dat"), test::SampleEntries());
  const std::string a = test::ReadBytes(dir.File("a.dat"));
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, test::ReadBytes(dir.File("b.dat")));

  // A bad line stops the build and leaves the old output.
  TempDir sources;
  // Every source gets one valid entry, so the broken noun suffix file is the only thing that can
  // stop the build.
  for (const char* name : kStmSourceFiles) test::WriteBytes(sources.File(name), "x : y\n");
  test::WriteBytes(sources.File("noun_suffixes.txt"), "s : \nbroken\n");
  std::string error;
  EXPECT_FALSE(BuildStmDataFile(sources.path(), dir.File("a.dat"), &error));
  EXPECT_EQ(error, sources.File("noun_suffixes.txt") + ":2: an entry needs \"key : data\"");
  EXPECT_EQ(test::ReadBytes(dir.File("a.dat")), a);

  // A missing source file is named.
  test::WriteBytes(sources.File("noun_suffixes.txt"), "s : \n");
  // With the suffixes fixed, removing prefixes.txt leaves a missing file as the only fault.
  ASSERT_EQ(std::remove(sources.File("prefixes.txt").c_str()), 0);
  EXPECT_FALSE(BuildStmDataFile(sources.path(), dir.File("a.dat"), &error));
  EXPECT_NE(error.find("prefixes.txt"), std::string::npos) << error;
}

}  // namespace
}  // namespace stemora
