/*
 * Tests RootTables, which reads a text format of "merge N" (N from 2 to 7) and "choice N" (N from
 * 1 to 5) sections. Each entry in a section is N rows separated by ";", then "->" and a result
 * row. A row is a two-letter upper-case type code followed by field=value settings, and "#" starts
 * a comment. Errors read "<name>:<line>: <reason>", and a failed Parse leaves the tables of the
 * last good one in place.
 */
#include "qob/roots/root_tables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace qob {
namespace {

TEST(RootTablesTest, ReadsSectionsRowsAndDefaults) {
  const char* text =
      "# comment\n"
      "merge 2\n"
      "VV n=0 p=0 m=4 ; VV p=2 m=4 -> VV p=0 m=4   # trailing comment\n"
      "\n"
      "choice 1\n"
      "DD -> DD\n"
      "SS n=1 -> SS n=1 pl=1\n"
      "choice 3\n"
      "SS ; AA ; VV -> ZB\n"
      "merge 2\n"
      "VV m=1 ; VV m=4 -> VV m=14\n";
  RootTables tables;
  std::string error;
  // ASSERT rather than EXPECT, since the lines below index into the parsed tables.
  ASSERT_TRUE(tables.Parse(text, "t.txt", &error)) << error;
  // Both "merge 2" sections add to the same list, in file order.
  ASSERT_EQ(tables.Merge(2).size(), 2u);  // a section may be continued later
  const RootTableEntry& merge = tables.Merge(2)[0];
  ASSERT_EQ(merge.Rows.size(), 2u);
  EXPECT_EQ(merge.Rows[0].Type, "VV");
  EXPECT_EQ(merge.Rows[0].Person, 0);
  EXPECT_EQ(merge.Rows[0].Mood, 4);
  EXPECT_EQ(merge.Rows[1].Person, 2);
  EXPECT_EQ(merge.Result.Person, 0);
  // m=14 shows that values with two digits are read.
  EXPECT_EQ(tables.Merge(2)[1].Result.Mood, 14);
  ASSERT_EQ(tables.Choice(1).size(), 2u);
  EXPECT_EQ(tables.Choice(1)[0].Result.Person, 2);  // p unwritten: 2
  EXPECT_EQ(tables.Choice(1)[1].Result.PluralMark, 1);
  EXPECT_EQ(tables.Choice(3).size(), 1u);
  EXPECT_TRUE(tables.Choice(2).empty());
  // Merge(7) is a valid size with no entries, while Merge(1) and Choice(6) are out of range and
  // still give an empty list instead of failing.
  EXPECT_TRUE(tables.Merge(7).empty());
  EXPECT_TRUE(tables.Merge(1).empty());
  EXPECT_TRUE(tables.Choice(6).empty());
  // The five entries are two under merge 2, two under choice 1 and one under choice 3.
  EXPECT_EQ(tables.EntryCount(), 5u);
  // Result rows count too: each merge 2 entry has 2+1 rows, each choice 1 entry 1+1, and the
  // choice 3 entry 3+1.
  EXPECT_EQ(tables.RowCount(), 3u + 3u + 2u + 2u + 4u);
}

TEST(RootTablesTest, ErrorsNameTheLineAndKeepTheTables) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Row numbers in messages start at 1, and "result:" marks errors in the row after "->". The
  // plural mark pl is accepted only in a result row, and only as 0 or 1.
  const Case cases[] = {
      {"SS -> SS\n", "t:1: an entry before the first \"merge\" or \"choice\" line"},
      {"merge 1\n", "t:1: merge needs a size from 2 to 7"},
      {"choice 6\n", "t:1: choice needs a size from 1 to 5"},
      {"choice\n", "t:1: choice needs a size from 1 to 5"},
      {"choice 1\nSS\n", "t:2: an entry without \"->\" before its result row"},
      {"choice 1\nSS ; AA -> XJ\n", "t:2: this table's entries have 1 rows before \"->\""},
      {"choice 2\nSS -> XJ\n", "t:2: this table's entries have 2 rows before \"->\""},
      {"choice 1\nss -> SS\n", "t:2: row 1: \"ss\" is not a type code"},
      {"choice 1\nVVV -> SS\n", "t:2: row 1: \"VVV\" is not a type code"},
      {"choice 1\n -> SS\n", "t:2: row 1: a row without a type code"},
      {"choice 1\nSS -> \n", "t:2: result: a row without a type code"},
      {"choice 1\nSS x=1 -> SS\n", "t:2: row 1: \"x=1\" is not a field (n, g, d, p, t, m or pl with =value)"},
      {"choice 1\nSS n -> SS\n", "t:2: row 1: \"n\" is not a field (n, g, d, p, t, m or pl with =value)"},
      {"choice 1\nSS n=1 n=1 -> SS\n", "t:2: row 1: field n given twice"},
      {"choice 1\nSS m=100 -> SS\n", "t:2: row 1: field m needs a number from 0 to 99"},
      {"choice 1\nSS m=-1 -> SS\n", "t:2: row 1: field m needs a number from 0 to 99"},
      {"choice 1\nSS -> SS pl=2\n", "t:2: result: field pl needs a number from 0 to 1"},
      {"choice 1\nSS pl=1 -> SS\n", "t:2: row 1: the plural mark belongs to the result row"},
  };
  RootTables tables;
  std::string error;
  // A good parse comes first so that each failing case can be checked against tables that really
  // exist.
  ASSERT_TRUE(tables.Parse("choice 1\nDD -> DD\n", "ok", &error));
  for (const Case& c : cases) {
    EXPECT_FALSE(tables.Parse(c.text, "t", &error)) << c.text;
    EXPECT_EQ(error, c.error);
    ASSERT_EQ(tables.Choice(1).size(), 1u) << "a failed read changed the tables";
  }
  EXPECT_FALSE(tables.Parse("choice 1\n" + std::string(5000, ' ') + "DD -> DD\n", "t", &error));
  EXPECT_EQ(error, "t:2: line longer than 4096 bytes");
}

TEST(RootTablesTest, LoadFileReportsAMissingFile) {
  RootTables tables;
  std::string error;
  // Only checks that the path appears somewhere in the message; the wording around it is not
  // fixed.
  EXPECT_FALSE(tables.LoadFile("/no/such/RootTables.txt", &error));
  EXPECT_NE(error.find("/no/such/RootTables.txt"), std::string::npos) << error;
}

}  // namespace
}  // namespace qob
