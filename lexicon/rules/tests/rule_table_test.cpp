#include "qob/rules/rule_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "test_util.h"

namespace qob {
namespace {

using testing::Bytes;
using testing::LoadBytes;
using testing::StoreBytes;
using testing::U16;

std::string Name(const std::string& class_name) {
  return Bytes({0xFF, 0xFF, 0x01, 0x00}) + U16(static_cast<int>(class_name.size())) + class_name;
}

std::string Str(const std::string& s) { return std::string(1, static_cast<char>(s.size())) + s; }

std::string U32(uint32_t v) {
  return U16(static_cast<int>(v & 0xFFFF)) + U16(static_cast<int>(v >> 16));
}

std::string EmptyPools(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += Bytes({0, 0, 0, 0});
  return s;
}

CActionPhrase Record(int16_t target) {
  CActionPhrase r;
  r.Target = target;
  return r;
}

// A table with a text in pool 1 and one entry "DE" holding one rule of one
// TYPE(NC) item and two ACTION records.
void FillSmallTable(CCompiledRuleTable& table) {
  const int nc = table.StringPools[kTypeLists].Intern("NC");
  auto rule = std::make_unique<CMatchItem>();
  CItemKeyWord& item = rule->Items.emplace_back();
  item.Kinds = {kMatchType};
  item.Values = {static_cast<int16_t>(nc)};
  rule->Actions.push_back(Record(1));
  rule->Actions.push_back(Record(2));
  rule->ComputeAnchorItem();
  auto entry = std::make_unique<CKeyWordEntry>();
  entry->Text = "DE";
  entry->Rules.push_back(std::move(rule));
  table.KeywordEntries.InsertSorted(std::move(entry));
}

std::string RecordBytes(int target) {
  std::string s = U16(target);
  for (int i = 1; i < CActionPhrase::kFieldCount; ++i) s += U16(0xFFFF);
  return s;
}

const std::string kMark = "QRT\x02";
const std::string kReserved = Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});

// The pools of FillSmallTable's table: pool 1 holds "NC".
std::string SmallPools() {
  return EmptyPools(1) + U16(1) + Name("CStringWordArrayEntry") + Str("NC") + U16(0) + U16(0) +
         U16(1) + Str("NC") + EmptyPools(20);
}

// One item: its test count, then three kinds and three values (-1 unused).
std::string ItemBytes(std::vector<int> kinds, std::vector<int> values) {
  std::string s = Bytes({static_cast<int>(kinds.size()), 0});
  kinds.resize(3, 0xFFFF);
  values.resize(3, 0xFFFF);
  for (int k : kinds) s += U16(k);
  for (int v : values) s += U16(v);
  return s;
}

// The stored form of FillSmallTable's table, with its parts given.
struct SmallParts {
  std::string mark = kMark;
  std::string counts = U32(1) + U32(1) + U32(1) + U32(2) + U32(2);
  std::string entries = U32(2) + U32(1);
  std::string names = "DE";
  // Items 1; ACTION 2, PHRASE 0, EXECUTE 0; AnchorItem and CmdType -1.
  std::string rules = U32(1) + U32(2) + U32(0) + U32(0) + U16(0xFFFF) + U16(0xFFFF);
  std::string items = ItemBytes({kMatchType}, {0});
  std::string records = RecordBytes(1) + RecordBytes(2);
  std::string Bytes() const {
    return SmallPools() + mark + counts + entries + names + rules + items + records + kReserved;
  }
};

TEST(RuleTableArchive, EmptyTableIsTwentyTwoEmptyPoolsZeroCountsAndThreeMinusOnes) {
  CCompiledRuleTable table;
  const std::string expected = EmptyPools(22) + kMark + std::string(20, '\0') + kReserved;
  EXPECT_EQ(expected.size(), 118u);
  EXPECT_EQ(StoreBytes(table), expected);

  CCompiledRuleTable loaded;
  EXPECT_EQ(LoadBytes(loaded, expected), "");
  EXPECT_EQ(loaded.KeywordEntries.GetSize(), 0);
  EXPECT_EQ(loaded.Reserved[1], -1);
}

TEST(RuleTableArchive, PopulatedTableStoresItsEntriesAsFlatArrays) {
  CCompiledRuleTable table;
  FillSmallTable(table);
  EXPECT_EQ(StoreBytes(table), SmallParts().Bytes());
}

TEST(RuleTableArchive, RecordsTravelAsTheirFortyFieldsInDeclarationOrder) {
  CCompiledRuleTable table;
  FillSmallTable(table);
  CActionPhrase& record = table.EntryAt(0)->Rules[0]->PhraseActions.emplace_back();
  std::string expected;
  for (int i = 0; i < CActionPhrase::kFieldCount; ++i) {
    // Text fields stay unset: the table only holds the text "NC" of pool 1.
    const bool text = testing::PoolOfField(i) >= 0;
    record.*(CActionPhrase::kDeclarationOrder[i]) = static_cast<int16_t>(text ? -1 : i + 1);
    expected += U16(text ? 0xFFFF : i + 1);
  }
  const std::string stored = StoreBytes(table);
  ASSERT_EQ(stored.substr(stored.size() - kReserved.size() - expected.size(), expected.size()),
            expected);

  CCompiledRuleTable loaded;
  ASSERT_EQ(LoadBytes(loaded, stored), "");
  ASSERT_EQ(loaded.EntryAt(0)->Rules[0]->PhraseActions.size(), 1u);
  EXPECT_TRUE(loaded.EntryAt(0)->Rules[0]->PhraseActions[0] == record);
  EXPECT_EQ(testing::DescribeTable(loaded), testing::DescribeTable(table));
}

TEST(RuleTableArchive, CompiledTableRoundTripsEqual) {
  CDccComodin dic;
  ASSERT_TRUE(dic.CompileText(
      "DEFINE(CASA, \"house\")\n"
      "KEYWORD(de, \"del\") { MATCH(TYPE(NC) + KWRD(DE) + TYPE(NC;AJ) | FUPR(X)) {\n"
      "  ACTION { #1 { GENDER = FEMALE NUMBER = 3 INSERT = 2 INSERT = \"x\" } }\n"
      "  PHRASE { #0 { TRANSLATION = CASA GRAMTYPE = nc } #2 { ADDKEY = \"k\" ADDDATA = \"d\" } } "
      "} }\n"
      "WILDCARD(\"ART\") { CMDTYPE(XX) EXECUTE { #0 { DELETE = TRUE ADDBACK = \"b\" KEY = \"q\" } "
      "} }\n"
      "KEYWORD(\"a\") { MATCH(SUFFIX(\"ando\") + PREFFIX(re) + FIND(x) + FIELD(y) + AUPR(z) + "
      "WORD(w)) {"
      " ACTION { #1 { CATEGORY = \"sem\" } } } }\n"));
  const CCompiledRuleTable& table = dic.GetRuleTable();
  const std::string stored = StoreBytes(const_cast<CCompiledRuleTable&>(table));

  CCompiledRuleTable loaded;
  ASSERT_EQ(LoadBytes(loaded, stored), "");
  EXPECT_EQ(testing::DescribeTable(loaded), testing::DescribeTable(table));
  for (int p = 0; p < kRulePoolCount; ++p)
    EXPECT_EQ(loaded.StringPools[p].Texts, table.StringPools[p].Texts);
  EXPECT_EQ(StoreBytes(loaded), stored);
}

TEST(RuleTableArchive, EveryTruncationFailsCleanlyAndLeavesTheTableEmpty) {
  CCompiledRuleTable table;
  FillSmallTable(table);
  const std::string stored = StoreBytes(table);
  for (size_t n = 0; n < stored.size(); ++n) {
    CCompiledRuleTable loaded;
    loaded.StringPools[3].Intern("old");
    EXPECT_NE(LoadBytes(loaded, stored.substr(0, n)), "") << n;
    EXPECT_EQ(loaded.KeywordEntries.GetSize(), 0);
    EXPECT_EQ(loaded.StringPools[3].GetSize(), 0);
  }
}

TEST(RuleTableArchive, RefusesTablesWhoseIndicesAreWrong) {
  CCompiledRuleTable good;
  FillSmallTable(good);
  const std::string stored = StoreBytes(good);

  struct Case {
    const char* what;
    std::function<void(CCompiledRuleTable&)> spoil;
  };
  const Case cases[] = {
      {"test text outside its pool",
       [](CCompiledRuleTable& t) { t.EntryAt(0)->Rules[0]->Items[0].Values[0] = 5; }},
      {"test text none",
       [](CCompiledRuleTable& t) { t.EntryAt(0)->Rules[0]->Items[0].Values[0] = -1; }},
      {"record text outside its pool",
       [](CCompiledRuleTable& t) { t.EntryAt(0)->Rules[0]->Actions[0].Translation = 0; }},
      {"command type outside its pool",
       [](CCompiledRuleTable& t) { t.EntryAt(0)->Rules[0]->CmdType = 3; }},
      {"pool index list out of step",
       [](CCompiledRuleTable& t) { t.StringPools[kTypeLists].Texts.push_back("AJ"); }},
      {"pool entry naming another text",
       [](CCompiledRuleTable& t) { t.StringPools[kTypeLists].Texts[0] = "AJ"; }},
  };
  for (const Case& c : cases) {
    CCompiledRuleTable bad;
    ASSERT_EQ(LoadBytes(bad, stored), "");
    c.spoil(bad);
    const std::string spoiled = StoreBytes(bad);
    CCompiledRuleTable loaded;
    EXPECT_NE(LoadBytes(loaded, spoiled), "") << c.what;
    EXPECT_EQ(loaded.KeywordEntries.GetSize(), 0) << c.what;
  }
}

// What the reader of the flat form takes and what it refuses: each case
// changes one part of the small table's stored bytes.
TEST(RuleTableArchive, FlatFormLoadsWhatAddsUpAndRefusesTheRest) {
  struct Case {
    const char* what;
    std::function<void(SmallParts&)> change;
    const char* error;  // a part of the error; null: loads
  };
  // Two entries of two-letter names, the rule with the first or the second.
  auto two_entries = [](std::string names, bool rule_first) {
    return [names, rule_first](SmallParts& p) {
      p.counts = U32(2) + U32(1) + U32(1) + U32(2) + U32(4);
      p.entries = U32(2) + U32(rule_first ? 1 : 0) + U32(2) + U32(rule_first ? 0 : 1);
      p.names = names;
    };
  };
  // The rule's item, ACTION and PHRASE counts.
  auto rule_counts = [](uint32_t items, uint32_t actions, uint32_t phrases) {
    return [=](SmallParts& p) {
      p.rules = U32(items) + U32(actions) + U32(phrases) + U32(0) + U16(0xFFFF) + U16(0xFFFF);
    };
  };
  const Case cases[] = {
      {"as stored", [](SmallParts&) {}, nullptr},
      {"a second entry after the first", two_entries("ABDE", false), nullptr},
      {"entries in descending order", two_entries("DEAB", true), "out of order"},
      {"the same name twice", two_entries("DEDE", false), "out of order"},
      {"the former form: object arrays",
       [](SmallParts& p) {
         p.mark = U16(1) + Name("CKeyWordEntry") + Str("DE") + U16(0xFFFF) + U16(0);
         p.counts = p.entries = p.names = p.rules = p.items = p.records = "";
       },
       "older data format"},
      {"another mark", [](SmallParts& p) { p.mark = "QRT\x01"; }, "older data format"},
      {"more entries than a table holds",
       [](SmallParts& p) { p.counts = U32(0x10000) + p.counts.substr(4); }, "too many"},
      {"more records than the archive holds",
       [](SmallParts& p) { p.counts = p.counts.substr(0, 12) + U32(3) + U32(2); },
       "larger than its archive"},
      {"counts beyond every archive",
       [](SmallParts& p) {
         p.counts = U32(1) + U32(0xFFFFFFFF) + U32(0xFFFFFFFF) + U32(2) + U32(2);
       },
       "larger than its archive"},
      {"an entry claiming more rules than there are",
       [](SmallParts& p) { p.entries = U32(2) + U32(2); }, "out of step"},
      {"a name longer than the names", [](SmallParts& p) { p.entries = U32(3) + U32(1); },
       "out of step"},
      {"a rule claiming more records than there are", rule_counts(1, 2, 1), "out of step"},
      {"a rule claiming fewer records than there are", rule_counts(1, 1, 0), "out of step"},
      {"a rule claiming more items than there are", rule_counts(2, 2, 0), "out of step"},
      {"an item with four tests",
       [](SmallParts& p) {
         p.items = Bytes({4, 0}) + p.items.substr(2);
       },
       "more tests"},
      {"an item whose count is wider than a byte",
       [](SmallParts& p) {
         p.items = Bytes({1, 1}) + p.items.substr(2);
       },
       "more tests"},
  };
  for (const Case& c : cases) {
    SmallParts parts;
    c.change(parts);
    CCompiledRuleTable loaded;
    const std::string error = LoadBytes(loaded, parts.Bytes());
    if (!c.error) {
      EXPECT_EQ(error, "") << c.what;
      EXPECT_EQ(StoreBytes(loaded), parts.Bytes()) << c.what;
      continue;
    }
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(loaded.KeywordEntries.GetSize(), 0) << c.what;
    EXPECT_EQ(loaded.StringPools[kTypeLists].GetSize(), 0) << c.what;
  }
}

// An item holds up to three tests, as many as the compiler joins.
TEST(RuleTableArchive, ItemsLoadUpToThreeTests) {
  for (int n = 0; n <= 3; ++n) {
    SmallParts parts;
    parts.items = ItemBytes(std::vector<int>(static_cast<size_t>(n), kMatchType),
                            std::vector<int>(static_cast<size_t>(n), 0));
    CCompiledRuleTable loaded;
    ASSERT_EQ(LoadBytes(loaded, parts.Bytes()), "") << n;
    const CItemKeyWord& item = loaded.EntryAt(0)->Rules[0]->Items[0];
    EXPECT_EQ(item.Kinds, std::vector<int16_t>(static_cast<size_t>(n), kMatchType)) << n;
    EXPECT_EQ(item.Values, std::vector<int16_t>(static_cast<size_t>(n), 0)) << n;
    EXPECT_EQ(StoreBytes(loaded), parts.Bytes()) << n;
  }
}

TEST(RuleTableArchive, StoringANullRuleFails) {
  CCompiledRuleTable table;
  FillSmallTable(table);
  table.EntryAt(0)->Rules.push_back(nullptr);
  EXPECT_EQ(StoreBytes(table), "<store failed>");
}

TEST(RuleTable, FindEntryIndexAgreesWithTheSortedArray) {
  // Keys that share first bytes, differ only in length, are empty, or start
  // with bytes above 0x7F (ordered as unsigned bytes): each entry is found
  // at the position the array gives it, and every other key is absent.
  CCompiledRuleTable table;
  const std::vector<std::string> names = {"",    "$NC$", "A",  "AB", "ABC",          "DE",
                                          "DEL", "a",    "ab", "z",  "\xC3\xA1rbol", "\xC3\xB1",
                                          "\xFF"};
  for (const std::string& name : names) {
    auto entry = std::make_unique<CKeyWordEntry>();
    entry->Text = name;
    table.KeywordEntries.InsertSorted(std::move(entry));
  }
  ASSERT_EQ(table.KeywordEntries.GetSize(), static_cast<int>(names.size()));
  for (const std::string& name : names) {
    int position = -1;
    ASSERT_EQ(table.KeywordEntries.Find(name, position), 0) << name;
    EXPECT_EQ(table.FindEntryIndex(name), position) << name;
    EXPECT_EQ(table.FindEntry(name)->Text, name);
  }
  for (const char* absent : {"$", "AA", "ABCD", "B", "D", "DEM", "Z", "aa", "zz", "\xC3",
                             "\xC3\xA1", "\xC3\xB2", "\x80", "\xFF\xFF"}) {
    EXPECT_EQ(table.FindEntryIndex(absent), CCompiledRuleTable::kAbsent) << absent;
  }
}

TEST(RuleTable, ClearFindAndTake) {
  CCompiledRuleTable table;
  EXPECT_EQ(table.FindEntryIndex("DE"), 0xFFFF);
  EXPECT_EQ(table.FindEntry("DE"), nullptr);
  FillSmallTable(table);
  EXPECT_EQ(table.FindEntryIndex("DE"), 0);
  EXPECT_EQ(table.FindEntryIndex("de"), 0xFFFF);
  EXPECT_EQ(table.EntryAt(1), nullptr);
  ASSERT_NE(table.PoolText(kTypeLists, 0), nullptr);
  EXPECT_EQ(table.PoolText(kTypeLists, -1), nullptr);
  EXPECT_EQ(table.PoolText(kRulePoolCount, 0), nullptr);

  CCompiledRuleTable other;
  other.StringPools[0].Intern("gone");
  other.TakeFrom(table);
  EXPECT_EQ(other.FindEntryIndex("DE"), 0);
  EXPECT_EQ(other.StringPools[0].GetSize(), 0);
  EXPECT_EQ(table.KeywordEntries.GetSize(), 0);

  other.Reserved[0] = 5;
  other.Clear();
  EXPECT_EQ(other.KeywordEntries.GetSize(), 0);
  EXPECT_EQ(other.StringPools[kTypeLists].GetSize(), 0);
  EXPECT_EQ(other.Reserved[0], -1);
}

TEST(MatchItem, AnchorIsTheFirstItemStartingWithKwrd) {
  struct Case {
    std::vector<std::vector<int16_t>> kinds;
    int anchor;
  };
  const Case cases[] = {
      {{{kMatchType}, {kMatchKwrd}, {kMatchType}}, 1},
      {{{kMatchKwrd}}, 0},
      {{{kMatchType, kMatchKwrd}, {}, {kMatchKwrd}}, 2},  // KWRD second in an item does not count
      {{{kMatchType}}, -1},
      {{}, -1},  // a WILDCARD rule
  };
  for (const Case& c : cases) {
    CMatchItem rule;
    for (const auto& k : c.kinds) {
      CItemKeyWord& item = rule.Items.emplace_back();
      item.Kinds = k;
      item.Values.assign(k.size(), 0);
    }
    rule.ComputeAnchorItem();
    EXPECT_EQ(rule.GetAnchorItem(), c.anchor);
  }
}

TEST(MatchItem, CopiesAreDeepAndClearResets) {
  CCompiledRuleTable table;
  FillSmallTable(table);
  const CMatchItem& original = *table.EntryAt(0)->Rules[0];
  CMatchItem copy;
  copy.CopyFrom(original);
  ASSERT_EQ(copy.Actions.size(), 2u);
  EXPECT_TRUE(copy.Actions[1] == original.Actions[1]);
  copy.Actions[0].Gender = 1;
  copy.Items[0].Values[0] = 9;
  EXPECT_EQ(original.Actions[0].Gender, -1);
  EXPECT_EQ(original.Items[0].Values[0], 0);

  CKeyWordEntry entry;
  entry.CopyFrom(*table.EntryAt(0));
  entry.AppendRules(entry);
  EXPECT_EQ(entry.Text, "DE");
  EXPECT_EQ(entry.Rules.size(), 2u);
  entry.Clear();
  EXPECT_TRUE(entry.Text.empty());
  EXPECT_EQ(entry.Value, -1);
  EXPECT_TRUE(entry.Rules.empty());

  copy.Clear();
  EXPECT_TRUE(copy.Items.empty() && copy.Actions.empty());
  EXPECT_EQ(copy.AnchorItem, -1);
  EXPECT_EQ(copy.CmdType, -1);

  CActionPhrase record;
  record.Key = 4;
  record.Reset();
  EXPECT_TRUE(record == CActionPhrase());
}

}  // namespace
}  // namespace qob
