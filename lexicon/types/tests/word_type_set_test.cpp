// Type sets, the combination code of a set of types, and the simple types an
// entry's group may still take.

#include "qob/types/word_type_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "qob/types/word_types.h"

namespace qob {
namespace {

using Codes = std::vector<std::string_view>;

// The combination code of `codes` through the module-wide set, or "-".
std::string CombinationOf(const Codes& codes) {
  ClearCombinationSet();
  for (std::string_view code : codes) {
    if (!AddToCombinationSet(code)) return "refused";
  }
  std::string code = "-";
  FindCombinationCode(&code);
  return code;
}

uint32_t MaskOf(std::initializer_list<std::string_view> codes) {
  uint32_t mask = 0;
  for (std::string_view code : codes) {
    mask |= uint32_t{1} << FindSimpleWordType(code);
  }
  return mask;
}

constexpr uint32_t kAllSimpleTypes = (uint32_t{1} << kSimpleTypeCount) - 1;

TEST(CombinationCodeTest, ExactSetsGiveTheirCodeInAnyOrder) {
  struct Case {
    Codes codes;
    std::string code;
  };
  const Case cases[] = {
      {{"AA", "SS"}, "XJ"},
      {{"SS", "AA", "VT", "VI"}, "XB"},
      {{"NP", "VT", "VI"}, "ZG"},
      {{"SS", "VR", "VI"}, "ZZ"},
      {{"SS", "VT"}, "YF"},
      {{"SS", "VA"}, "QJ"},
      // QK counts 2 for its three listed types: the two verbs get it, and
      // no code stands for the noun with both verbs.
      {{"VT", "VA"}, "QK"},
      {{"SS", "VT", "VA"}, "-"},
      {{"SS"}, "SS"},
      {{"SS", "AA", "VT", "VI", "DD", "PP"}, "QM"},
      {{"CC", "JJ"}, "-"},
      {{}, "-"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CombinationOf(c.codes), c.code);
    Codes reversed(c.codes.rbegin(), c.codes.rend());
    EXPECT_EQ(CombinationOf(reversed), c.code);
  }
}

// A code found for a set must read back as exactly that set, QK included
// (read as VT + VA): the entry readers rebuild an entry's groups from it.
TEST(CombinationCodeTest, EveryCodeFoundNamesExactlyTheSetGiven) {
  int found = 0;
  // Every set of one to six distinct simple types, by increasing bit masks.
  for (uint32_t bits = 1; bits <= kAllSimpleTypes; ++bits) {
    const int size = __builtin_popcount(bits);
    if (size > WordTypeSet::kCombinationSetCapacity) continue;
    WordTypeSet set(WordTypeSet::kCombinationSetCapacity);
    std::set<std::string_view> given;
    for (int k = 0; k < kSimpleTypeCount; ++k) {
      if (bits & (uint32_t{1} << k)) {
        ASSERT_TRUE(set.Add(WordTypeCode(k)));
        given.insert(WordTypeCode(k));
      }
    }
    std::string code;
    if (!FindCombinationCode(set, &code)) continue;
    ++found;
    std::array<std::string_view, 6> types;
    const int n = CombinationGroupTypes(code, types);
    const std::set<std::string_view> named(types.begin(), types.begin() + n);
    EXPECT_EQ(named, given) << code;
  }
  // Every row but the repeated ZZ is reached by exactly one set.
  EXPECT_EQ(found, kWordTypeCombinationCount - 1);
}

TEST(TypeSetTest, AlternativeServesOneCodeOnly) {
  struct Case {
    Codes codes;
    int row;
    bool matches;
  };
  const Case cases[] = {
      {{"VT", "VI"}, 18, false},  // ZE: VT-VI is one alternative
      {{"VI", "VT"}, 18, false},  // the same, taken from its second half
      {{"VT", "VI"}, 36, true},   // VV
      {{"VI"}, 18, true},
      {{"VR", "VT"}, 18, true},
      {{"NP", "VI"}, 39, true},        // ZG
      {{"SS", "AA", "DD"}, 84, true},  // count plays no part
      {{"SS", "SS"}, 0, true},         // the second SS is refused
      {{"SS"}, -1, false},
      {{"SS"}, kWordTypeCount, false},
  };
  for (const Case& c : cases) {
    ClearTypeSet();
    for (std::string_view code : c.codes) AddToTypeSet(code);
    EXPECT_EQ(MatchTypeSet(c.row), c.matches) << c.row;
  }
  ClearTypeSet();
  AddToTypeSet("VT");
  AddToTypeSet("VI");
  EXPECT_TRUE(MatchAnyWordType());
  AddToTypeSet("CC");
  EXPECT_FALSE(MatchAnyWordType());
}

TEST(TypeSetTest, AddKeepsPositionsAndRefusesWhatDoesNotFit) {
  ClearTypeSet();
  EXPECT_FALSE(AddToTypeSet("SS", 5));
  EXPECT_FALSE(AddToTypeSet("SS", -2));
  EXPECT_FALSE(AddToTypeSet(""));
  EXPECT_TRUE(AddToTypeSet("SS", 4));
  EXPECT_FALSE(AddToTypeSet("SS"));  // already held, at any position
  EXPECT_FALSE(AddToTypeSet("AA"));  // -1 appends at 5: full
  ClearCombinationSet();
  EXPECT_TRUE(AddToCombinationSet("SS", 5));
  EXPECT_FALSE(AddToCombinationSet("AA", 6));

  WordTypeSet set(WordTypeSet::kTypeSetCapacity);
  EXPECT_TRUE(set.Add("VT", 2));
  EXPECT_EQ(set.Size(), 3);
  EXPECT_EQ(set.CodeCount(), 1);
  EXPECT_TRUE(set.Add("AA"));  // appends at Size()
  EXPECT_EQ(set.CodeAt(3), "AA");
  EXPECT_TRUE(set.Add("DD", 2));  // replaces VT
  EXPECT_EQ(set.CodeAt(2), "DD");
  EXPECT_EQ(set.Size(), 4);
  EXPECT_TRUE(set.CodeAt(0).empty());
  EXPECT_TRUE(set.CodeAt(-1).empty());
  EXPECT_TRUE(set.CodeAt(9).empty());
  set.Clear();
  EXPECT_EQ(set.Size(), 0);
  EXPECT_TRUE(set.Add("DD"));
}

// Positions never written ask nothing of a row and are not counted as codes.
TEST(TypeSetTest, UnwrittenPositionsAskNothing) {
  WordTypeSet set(WordTypeSet::kCombinationSetCapacity);
  ASSERT_TRUE(set.Add("VT", 1));
  EXPECT_TRUE(set.MatchesComponents("SS,VT"));
  EXPECT_TRUE(MatchAnyWordType(set));
  std::string code;
  ASSERT_TRUE(FindCombinationCode(set, &code));
  EXPECT_EQ(code, "VT");
}

TEST(AllowedTypeMaskTest, SimpleTypesThatStillFitARow) {
  const int SS = FindSimpleWordType("SS");
  const int AA = FindSimpleWordType("AA");
  const int VT = FindSimpleWordType("VT");
  const int VI = FindSimpleWordType("VI");
  const int DD = FindSimpleWordType("DD");
  const int PP = FindSimpleWordType("PP");
  const uint32_t after_noun = kAllSimpleTypes & ~MaskOf({"SS", "CC", "JJ"});
  const uint32_t after_verbs = MaskOf({"SS", "AA", "DD", "NP", "PP", "AI", "VR"});
  struct Case {
    std::vector<int> groups;
    int excluded;
    uint32_t mask;
  };
  const Case cases[] = {
      {{}, -1, kAllSimpleTypes},
      {{SS}, -1, after_noun},  // PP through QL and QM
      {{VT, VI}, -1, after_verbs},
      {{SS, AA}, 1, after_noun},                           // the edited group is left out
      {{SS, AA, VT, VI}, -1, MaskOf({"DD", "PP", "VR"})},  // UR, QF, QM
      {{SS, SS}, -1, after_noun},                          // the repeat counts but adds nothing
      {{-1}, -1, kAllSimpleTypes},                         // no simple type: counts, asks nothing
      {{SS, AA, DD, VT, VI}, -1, 0},                       // five others: no room
      {{SS, AA, DD, VT, VI, PP}, 5, 0},
      {{SS, AA, DD, VT, VI}, 4, MaskOf({"VI", "VR", "PP"})},  // UR, XQ, QM
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AllowedTypeMask(c.groups, c.excluded), c.mask)
        << "groups " << c.groups.size() << " excluded " << c.excluded;
  }
}

// Each thread has its own module-wide sets, so concurrent callers cannot
// disturb each other's clear, fill and test.
TEST(TypeSetTest, ModuleWideSetsArePerThread) {
  ClearTypeSet();
  ASSERT_TRUE(AddToTypeSet("CC"));
  ASSERT_TRUE(AddToTypeSet("JJ"));
  ASSERT_FALSE(MatchAnyWordType());
  bool other_thread_matches = false;
  std::thread other(
      [&other_thread_matches] { other_thread_matches = AddToTypeSet("VT") && MatchAnyWordType(); });
  other.join();
  EXPECT_TRUE(other_thread_matches);
  EXPECT_FALSE(MatchAnyWordType());
}

}  // namespace
}  // namespace qob
