/*
 * Checks the byte case table against a list of upper and lower pairs, then tries all 256 byte
 * values. Each byte's upper, lower and letter status must follow from the pair list and the two
 * small extra sets. Bytes outside a pair must map to themselves. Whole-text mapping and case-blind
 * comparison are checked last.
 */
#include "platform/text/case_table.h"

#include <gtest/gtest.h>

#include <set>

namespace platform::text {
namespace {

// Every (upper, lower) pair of the table.
std::vector<std::pair<int, int>> Pairs() {
  std::vector<std::pair<int, int>> p;
  // The lower letter lies 32 above its capital: 'A' (65) pairs with 97.
  for (int c = 'A'; c <= 'Z'; ++c) p.emplace_back(c, c + 32);
  for (int c = 0xC0; c <= 0xDE; ++c)
    if (c != 0xD7) p.emplace_back(c, c + 32);
  // Pairs that fall outside the two blocks spaced 32 apart.
  p.insert(p.end(), {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}});
  return p;
}

TEST(CaseTable, EveryByteMatchesTheTable) {
  std::set<int> upper, lower;
  for (auto [u, l] : Pairs()) {
    upper.insert(u);
    lower.insert(l);
    EXPECT_EQ(ToLower(static_cast<unsigned char>(u)), l);
    EXPECT_EQ(ToUpper(static_cast<unsigned char>(l)), u);
  }
  const std::set<int> caseless_lower = {0xDF, 0xB5, 0x83};  // ß µ ƒ
  const std::set<int> no_case = {0xAA, 0xBA};               // ª º
  for (int c = 0; c < 256; ++c) {
    const auto b = static_cast<unsigned char>(c);
    const bool is_upper = upper.count(c) > 0;
    // Lower letters that have no capital still count as lower.
    const bool is_lower = lower.count(c) > 0 || caseless_lower.count(c) > 0;
    EXPECT_EQ(IsUpper(b), is_upper) << c;
    EXPECT_EQ(IsLower(b), is_lower) << c;
    EXPECT_EQ(IsLetter(b), is_upper || is_lower || no_case.count(c) > 0) << c;
    // Any byte that is not a listed capital, including the caseless lower ones, is its own lower
    // form.
    if (!upper.count(c)) {
      EXPECT_EQ(ToLower(b), b) << c;
    }
    if (!lower.count(c)) {
      EXPECT_EQ(ToUpper(b), b) << c;
    }
  }
  EXPECT_FALSE(IsLetter(0xD7));
  EXPECT_FALSE(IsLetter(0xF7));
}

TEST(CaseTable, TextsAndComparison) {
  // Literals are split after a hex escape, so the following letters are not read as more hex
  // digits.
  EXPECT_EQ(ToUpper("ma\xF1" "ana \xFF"), "MA\xD1" "ANA \x9F");
  EXPECT_EQ(ToLower("\xC9TAT \x8C"), "\xE9tat \x9C");
  // A caseless lower byte stays as it is when the text is upper-cased.
  EXPECT_EQ(ToUpper("stra\xDF" "e"), "STRA\xDF" "E");
  EXPECT_TRUE(EqualsNoCase("\xC1rbol", "\xE1RBOL"));
  EXPECT_LT(CompareNoCase("abc", "ABD"), 0);
  // With an equal prefix, the longer text sorts after the shorter.
  EXPECT_GT(CompareNoCase("abcd", "ABC"), 0);
  EXPECT_EQ(CompareNoCase("", ""), 0);
}

}  // namespace
}  // namespace platform::text
