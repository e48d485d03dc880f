// The last group's type read back from the combination code, and the
// storable-meaning test.

#include "qob/types/entry_types.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "qob/types/word_types.h"

namespace qob {
namespace {

TEST(DeriveLastGroupTypeTest, ReadsTheLastGroupBackFromTheCombination) {
  struct Case {
    std::string_view code;
    std::vector<std::string_view> earlier;
    std::string_view last;  // empty: no type can be derived
  };
  const Case cases[] = {
      {"XJ", {"SS"}, "AA"},
      {"XB", {"SS", "AA", "VT"}, "VI"},
      {"SS", {}, "SS"},
      {"ZZ", {"SS", "VR"}, "VI"},
      // QK is saved for VT + VA although its row lists SS too.
      {"QK", {"VT"}, "VA"},
      {"QK", {"VA"}, "VT"},
      {"QK", {"SS"}, ""},
      {"QK", {}, ""},
      // Codes repeated among the earlier groups count once.
      {"XJ", {"SS", "SS"}, "AA"},
      {"XJ", {"VT"}, ""},
      {"XJ", {}, ""},  // SS and AA would both be left
      {"XA", {"SS"}, ""},
      {"XJ", {"SS", "AA"}, ""},
      {"XJ", {"SS", ""}, ""},
      {"Q?", {"SS"}, ""},
      {"", {}, ""},
      {"QM", {"SS", "AA", "VT", "VI", "DD", "PP"}, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeriveLastGroupType(c.code, c.earlier), c.last)
        << c.code << " after " << c.earlier.size() << " codes";
  }
}

TEST(DeriveLastGroupTypeTest, EveryRowReadsBackItsLastComponent) {
  // For every combination row whose count is its number of components, the
  // components but the last give the last one back.
  for (const WordTypeRow& row : WordTypeCombinations) {
    std::vector<std::string_view> parts;
    std::string_view list = row.components;
    for (size_t comma; (comma = list.find(',')) != std::string_view::npos;
         list.remove_prefix(comma + 1)) {
      parts.push_back(list.substr(0, comma));
    }
    parts.push_back(list);
    if (static_cast<int>(parts.size()) != row.count) continue;
    const std::string_view last = parts.back();
    parts.pop_back();
    EXPECT_EQ(DeriveLastGroupType(row.code, parts), last) << row.code;
  }
}

TEST(StorableMeaningTest, RefusesTheEntryTextDelimiters) {
  EXPECT_TRUE(IsStorableMeaning("casa"));
  EXPECT_TRUE(IsStorableMeaning(""));
  EXPECT_TRUE(IsStorableMeaning("a,b @GG $*-! ()"));
  for (std::string_view text : {"say \"hi\"", "{x", "x}", "\""}) {
    EXPECT_FALSE(IsStorableMeaning(text)) << text;
  }
}

}  // namespace
}  // namespace qob
