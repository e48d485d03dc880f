// The type tables' contents and the look-ups over them.

#include "qob/types/word_types.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace qob {
namespace {

// Rows 0 to 17 must hold exactly these codes in this order. The ASSERT stops the test before
// simple[row] is read when the list and kSimpleTypeCount disagree, because the loop runs to
// kSimpleTypeCount.
TEST(WordTypeTableTest, SimpleTypesLeadInTheirStoredOrder) {
  // The editor stores a simple type as its row index, so this order is data.
  const std::vector<std::string_view> simple = {"SS", "AA", "DD", "VT", "NP", "PP",
                                                "PT", "GT", "CC", "JJ", "AI", "VI",
                                                "VR", "VA", "HT", "HI", "PI", "GI"};
  ASSERT_EQ(static_cast<int>(simple.size()), kSimpleTypeCount);
  EXPECT_EQ(CountSimpleTypes(), 18);
  for (int row = 0; row < kSimpleTypeCount; ++row) {
    EXPECT_EQ(WordTypeTable[row].code, simple[row]) << row;
    EXPECT_EQ(FindSimpleWordType(simple[row]), row);
  }
}

// The count need not equal the number of listed components: QK lists three and counts 2, while XQ
// lists five and counts 5. A component such as "VT-VI" is one alternative that either verb
// satisfies.
TEST(WordTypeTableTest, CompositeRowsKeepTheirCodesAndComponents) {
  struct Case {
    int row;
    std::string_view code;
    int count;
    std::string_view components;
  };
  const Case cases[] = {
      {18, "ZE", 4, "SS,AA,VR,VT-VI"},    {20, "XB", 3, "SS,AA,VT-VI"}, {39, "ZG", 2, "NP,VT-VI"},
      {41, "XQ", 5, "SS,AA,VR,DD,VT"},    {81, "QJ", 2, "SS,VA"},       {82, "QK", 2, "SS,VT,VA"},
      {84, "QM", 6, "SS,AA,VT,VI,DD,PP"},
  };
  for (const Case& c : cases) {
    const WordTypeRow& row = WordTypeTable[c.row];
    EXPECT_EQ(row.code, c.code) << c.row;
    EXPECT_EQ(row.count, c.count) << c.row;
    EXPECT_EQ(row.components, c.components) << c.row;
  }
}

// The combination table is the type table without ZE, with the alternatives
// of XB and ZG spelled out, and two ZZ rows at the end.
TEST(WordTypeCombinationsTest, FollowsTheTypeTableRowForRow) {
  // Rows are compared in order, so dropping ZE at row 18 moves every later row down by one. XJ,
  // for example, is row 22 of the type table but row 21 of the combinations.
  std::vector<WordTypeRow> expected;
  for (int row = 0; row < kWordTypeCount; ++row) {
    WordTypeRow r = WordTypeTable[row];
    if (r.code == "ZE") continue;
    if (r.code == "XB") r = {"XB", 4, "SS,AA,VT,VI"};
    if (r.code == "ZG") r = {"ZG", 3, "NP,VT,VI"};
    expected.push_back(r);
  }
  expected.push_back({"ZZ", 3, "SS,VR,VI"});
  expected.push_back({"ZZ", 3, "SS,VR,VI"});
  // The size check comes first, so the loop below stays inside both tables. Removing ZE and adding
  // two ZZ rows makes the combination table one row longer than the type table.
  ASSERT_EQ(expected.size(), WordTypeCombinations.size());
  for (size_t row = 0; row < expected.size(); ++row) {
    EXPECT_EQ(WordTypeCombinations[row].code, expected[row].code) << row;
    EXPECT_EQ(WordTypeCombinations[row].count, expected[row].count) << row;
    EXPECT_EQ(WordTypeCombinations[row].components, expected[row].components) << row;
  }
}

// Each code is looked up in all three tables, and -1 means absent. Only a whole, exact code
// matches, so "ss", "SSF" and "S" find nothing. ZZ exists only among the combinations, starting at
// 84, and ZE exists only in the type table.
TEST(WordTypeLookupTest, FindsRowsByWholeCode) {
  struct Case {
    std::string_view code;
    int type_row;
    int simple_row;
    int combination_row;
  };
  const Case cases[] = {
      {"SS", 0, 0, 0},    {"VI", 11, 11, 11},  {"GI", 17, 17, 17}, {"XJ", 22, -1, 21},
      {"ZE", 18, -1, -1}, {"QK", 82, -1, 81},  {"QM", 84, -1, 83}, {"ZZ", -1, -1, 84},
      {"ss", -1, -1, -1}, {"SSF", -1, -1, -1}, {"S", -1, -1, -1},  {"", -1, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindWordType(c.code), c.type_row) << c.code;
    EXPECT_EQ(FindSimpleWordType(c.code), c.simple_row) << c.code;
    EXPECT_EQ(FindCombinationRow(c.code), c.combination_row) << c.code;
  }
}

// Every row's code finds its own row again, so no code in the type table repeats an earlier one. A
// row outside 0 to kWordTypeCount - 1, including INT_MIN and INT_MAX, gives an empty code.
TEST(WordTypeLookupTest, CodeOfRowRoundTripsAndIsEmptyOutside) {
  for (int row = 0; row < kWordTypeCount; ++row) {
    EXPECT_EQ(FindWordType(WordTypeCode(row)), row);
  }
  for (int row : {-1, -2, kWordTypeCount, 1000, INT_MIN, INT_MAX}) {
    EXPECT_TRUE(WordTypeCode(row).empty()) << row;
  }
}

// A type includes a simple code when it is that code or lists it as a component, and an
// alternative such as XB's VT-VI counts for both halves. A longer text counts by its head, so SSF
// includes SS. A code absent from the type table, such as ZZ or QX, includes nothing.
TEST(WordTypeLookupTest, IncludesByHeadOrByComponent) {
  struct Case {
    std::string_view type;
    std::string_view simple;
    bool included;
  };
  const Case cases[] = {
      {"XJ", "AA", true},  {"XJ", "SS", true},  {"XJ", "VT", false},
      {"XB", "VI", true},  {"XB", "VT", true},  {"SS", "AA", false},
      {"AA", "AA", true},  {"SSF", "SS", true},  // head of a longer text
      {"ZZ", "SS", false},                       // ZZ is not in the type table
      {"QX", "SS", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WordTypeIncludes(c.type, c.simple), c.included) << c.type << " / " << c.simple;
  }
}

// The groups are read from the combination table, so ZE gives none and QK gives only its two
// verbs. n is the number of filled slots in the six-slot array.
TEST(CombinationGroupTypesTest, ReadsEachCodeBackAsItsGroups) {
  struct Case {
    std::string_view code;
    std::vector<std::string_view> types;
  };
  const Case cases[] = {
      {"QK", {"VT", "VA"}},  // listed with SS, stored for the two verbs
      {"YF", {"SS", "VT"}}, {"XB", {"SS", "AA", "VT", "VI"}},
      {"SS", {"SS"}},       {"ZE", {}},  // not in the combination table
      {"??", {}},
  };
  for (const Case& c : cases) {
    std::array<std::string_view, 6> types;
    const int n = CombinationGroupTypes(c.code, types);
    EXPECT_EQ(std::vector<std::string_view>(types.begin(), types.begin() + n), c.types) << c.code;
  }
}

}  // namespace
}  // namespace qob
