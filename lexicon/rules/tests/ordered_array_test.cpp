/*
 * Tests for key ordering and the sorted containers built on it. CompareKeys sets the order, by
 * unsigned bytes. The string pool gives each distinct text a stable index while keeping a sorted
 * index beside the list in insertion order. CObOrderArray keeps elements sorted by key, replaces
 * and deletes an element whose key is inserted again, and reports where a search ended. Its key
 * filter must answer yes for every held key through growth, Swap and RemoveAll.
 */
#include "qob/rules/ordered_array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qob/rules/rule_table.h"
#include "qob/rules/string_pool.h"

namespace qob {
namespace {

TEST(CompareKeys, PlainUnsignedByteOrder) {
  struct Case {
    std::string a, b;
    int expected;
  };
  // Bytes compare as unsigned, so 0xE1 sorts after 'z'. An embedded NUL is compared like any other
  // byte rather than ending the key.
  const Case cases[] = {
      {"A", "AB", -1},  // a text before its extensions
      {"AB", "A", 1},
      {"Z", "a", -1},     // capitals first
      {"z", "\xE1", -1},  // accented letters after z
      {"\xE1", "z", 1},
      {"", "", 0},
      {"", "A", -1},
      {"NC", "NC", 0},
      {std::string("A\0B", 3), std::string("A\0C", 3), -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareKeys(c.a, c.b), c.expected) << c.a << " vs " << c.b;
  }
}

TEST(StringPool, InternKeepsIndicesAndSortedOrder) {
  CFixedAndOrderStrArray pool;
  // A text already in the pool returns its first index; a new one gets the next free index.
  EXPECT_EQ(pool.Intern("NC"), 0);
  EXPECT_EQ(pool.Intern("NC"), 0);
  EXPECT_EQ(pool.Intern("AJ"), 1);
  EXPECT_EQ(pool.Intern("NC"), 0);
  ASSERT_EQ(pool.Sorted.GetSize(), 2);
  // Sorted orders the texts by key and maps each back to its index in Texts: "AJ" sorts first but
  // has index 1.
  EXPECT_EQ(pool.Sorted.KeyAt(0), "AJ");
  EXPECT_EQ(pool.Sorted.ValueAt(0), 1);
  EXPECT_EQ(pool.Sorted.KeyAt(1), "NC");
  EXPECT_EQ(pool.Sorted.ValueAt(1), 0);
  EXPECT_EQ(pool.Texts, (std::vector<std::string>{"NC", "AJ"}));
  EXPECT_TRUE(pool.Contains("AJ"));
  // Contains compares exact bytes, so case matters.
  EXPECT_FALSE(pool.Contains("aj"));
  EXPECT_TRUE(pool.IsConsistent());
  ASSERT_NE(pool.TextAt(1), nullptr);
  EXPECT_EQ(*pool.TextAt(1), "AJ");
  // TextAt answers null for any index outside 0 to size minus one.
  EXPECT_EQ(pool.TextAt(2), nullptr);
  EXPECT_EQ(pool.TextAt(-1), nullptr);
}

TEST(StringPool, RefusesTheText65536AndKeepsIndicesAbove32767) {
  CFixedAndOrderStrArray pool;
  char buf[16];
  for (int i = 0; i < CFixedAndOrderStrArray::kMaxTexts; ++i) {
    std::snprintf(buf, sizeof buf, "T%05d", i);  // increasing, so each append is cheap
    ASSERT_EQ(pool.Intern(buf), i);
  }
  // An index such as 40000 comes back as a positive int, beyond the range of a 16-bit signed
  // value.
  EXPECT_EQ(pool.Intern("T40000"), 40000);  // present: its index, beyond the signed range
  // A full pool refuses a new text with -1 but still finds the texts it holds.
  EXPECT_EQ(pool.Intern("new"), -1);
  EXPECT_EQ(pool.GetSize(), CFixedAndOrderStrArray::kMaxTexts);
  EXPECT_TRUE(pool.IsConsistent());
}

TEST(ObOrderArray, FindReportsPositionOrLastProbe) {
  CObOrderArray<CStringWordArrayEntry> array;
  int result = 0;
  // Searching an empty array fails and leaves 0xFFFF in result.
  EXPECT_NE(array.Find("X", result), 0);
  EXPECT_EQ(result, 0xFFFF);

  for (const char* key : {"B", "D", "F"}) {
    array.InsertSorted(std::make_unique<CStringWordArrayEntry>(key, 7));
  }
  EXPECT_EQ(array.Find("D", result), 0);
  // On a hit, Find returns 0 and writes the element's Value, not its position.
  EXPECT_EQ(result, 7);  // the element's Value
  // On a miss, the sign tells on which side of the last probed element the key would go, and
  // result holds that element's position.
  EXPECT_EQ(array.Find("A", result), -1);
  EXPECT_EQ(result, 0);  // last probe: B
  EXPECT_EQ(array.Find("G", result), 1);
  EXPECT_EQ(result, 2);  // last probe: F
}

TEST(ObOrderArray, InsertSortedInAnyOrderKeepsKeysSorted) {
  const std::vector<std::string> keys = {"NC", "AJ", "\xE1rbol", "Z",  "a",
                                         "A",  "AB", "",         "zz", "M"};
  std::vector<std::string> order = keys;
  std::sort(order.begin(), order.end());
  do {
    CObOrderArray<CStringWordArrayEntry> array;
    for (const std::string& k : order)
      array.InsertSorted(std::make_unique<CStringWordArrayEntry>(k, 0));
    ASSERT_EQ(array.GetSize(), static_cast<int>(keys.size()));
    for (int i = 1; i < array.GetSize(); ++i) {
      ASSERT_LT(CompareKeys(array.KeyAt(i - 1), array.KeyAt(i)), 0);
    }
    // A few permutations are enough to reach every insertion branch.
  } while (std::next_permutation(order.begin(), order.begin() + 4));
}

// Counts live entries to show that a replaced element is deleted.
struct CountedEntry : CStringWordArrayEntry {
  static int live;
  CountedEntry(const char* text, int16_t value) : CStringWordArrayEntry(text, value) { ++live; }
  ~CountedEntry() override { --live; }
};
int CountedEntry::live = 0;

// Inserting an equal key returns its position and frees the old element. The live count stays at 2
// and drops to 0 once the array is destroyed.
TEST(ObOrderArray, InsertSortedReplacesAnEqualKeyAndDeletesTheOldElement) {
  {
    CObOrderArray<CountedEntry> array;
    array.InsertSorted(std::make_unique<CountedEntry>("K", 1));
    array.InsertSorted(std::make_unique<CountedEntry>("L", 2));
    EXPECT_EQ(CountedEntry::live, 2);
    EXPECT_EQ(array.InsertSorted(std::make_unique<CountedEntry>("K", 3)), 0);
    EXPECT_EQ(CountedEntry::live, 2);
    ASSERT_EQ(array.GetSize(), 2);
    EXPECT_EQ(array.GetAt(0)->Value, 3);
  }
  EXPECT_EQ(CountedEntry::live, 0);
}

TEST(ObOrderArray, KeyFilterHoldsEveryKeyThroughGrowthRemovalAndSwap) {
  // Keys that share their length and end bytes, are empty or one byte long,
  // or carry bytes above 0x7F; inserted in an order that grows the filter
  // several times.
  std::vector<std::string> keys = {"", "a", "\xFF", "$$", "$NC$", "$NCM$", "house", "horse"};
  // 7919 shares no factor with 1000, so the 300 keys are distinct and arrive out of order. For
  // example, i=1 gives "k919z" and i=2 gives "k838z".
  for (int i = 0; i < 300; ++i) keys.push_back("k" + std::to_string(i * 7919 % 1000) + "z");
  CObOrderArray<CStringWordArrayEntry> array;
  for (const std::string& key : keys) {
    array.InsertSorted(std::make_unique<CStringWordArrayEntry>(key, 0));
  }
  // The filter may answer yes for absent keys, but never no for a held one.
  for (const std::string& key : keys) EXPECT_TRUE(array.MayHold(key)) << key;
  // A framed key answers as the same text built.
  for (const char* type : {"", "N", "NC", "NCM", "XX"}) {
    EXPECT_EQ(array.MayHold('$', type, '$'), array.MayHold("$" + std::string(type) + "$")) << type;
  }

  CObOrderArray<CStringWordArrayEntry> other;
  other.InsertSorted(std::make_unique<CStringWordArrayEntry>("only", 0));
  // Swap exchanges the filters along with the elements, so each array answers for the keys it now
  // holds.
  other.Swap(array);
  EXPECT_TRUE(array.MayHold("only"));
  for (const std::string& key : keys) EXPECT_TRUE(other.MayHold(key)) << key;
  other.RemoveAll();
  // After RemoveAll, the filter answers no for every key it held before.
  for (const std::string& key : keys) EXPECT_FALSE(other.MayHold(key)) << key;
}

TEST(ObOrderStrArray, ValueIsThePosition) {
  CObOrderStrArray entries;
  for (const char* name : {"DE", "ART", "$SS$"}) {
    auto e = std::make_unique<CKeyWordEntry>();
    e->Text = name;
    entries.InsertSorted(std::move(e));
  }
  int result = 0;
  EXPECT_EQ(entries.Find("DE", result), 0);
  // In this array the value Find writes is the sorted position: "$SS$", "ART", "DE" gives DE
  // position 2.
  EXPECT_EQ(result, 2);
  EXPECT_EQ(entries.Find("$SS$", result), 0);
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace qob
