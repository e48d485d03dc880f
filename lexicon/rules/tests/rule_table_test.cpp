#include "qob/rules/rule_table.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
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

// Changes record `i` of a list in place (a list keeps its records as their
// set fields, so a change rewrites it).
void EditRecord(CActionList& list, size_t i, const std::function<void(CActionPhrase&)>& edit) {
  std::vector<CActionPhrase> records(list.begin(), list.end());
  edit(records[i]);
  list.assign(records);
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

uint32_t U32At(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (int b = 3; b >= 0; --b)
    v = v << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(b)]);
  return v;
}

// A checksum as stored: its two sums, each a 64-bit number.
std::string SumBytes(const RuleBlocksSum& sum) {
  std::string bytes;
  for (const uint64_t v : {sum.words, sum.weighted})
    bytes += U32(static_cast<uint32_t>(v)) + U32(static_cast<uint32_t>(v >> 32));
  return bytes;
}

// Where the blocks of a stored table start, given that the entry `last`
// holds the last of them.
size_t BlocksAt(const std::string& table, const std::string& last) {
  const size_t entry = table.find(Str(last));
  EXPECT_NE(entry, std::string::npos) << last;
  const size_t place = entry + 1 + last.size();
  return table.size() - 6 - (U32At(table, place) + U32At(table, place + 4));
}

// The blocks' checksum of a stored table made to fit its (changed) blocks
// again, as a builder that wrote a wrong block would have stored it.
std::string Reseal(std::string table, size_t blocks_at) {
  const auto blocks = std::string_view(table).substr(blocks_at, table.size() - 6 - blocks_at);
  table.replace(blocks_at - 16, 16, SumBytes(RuleBlocksChecksum(blocks)));
  return table;
}

// The bytes of a table whose only entry is "DE" (as FillSmallTable's), with
// `n` bytes of the entry's block at `at` replaced by `with`: the block's
// length, the blocks' size and their checksum before it follow the change.
std::string ReplaceInBlock(std::string table, size_t at, size_t n, const std::string& with) {
  const std::string head = Str("DE") + U32(0);
  const size_t entry = table.find(head);
  EXPECT_NE(entry, std::string::npos);
  if (entry == std::string::npos) return table;
  const size_t length_at = entry + head.size();
  const auto length = static_cast<uint32_t>(U32At(table, length_at) - n + with.size());
  table.replace(length_at, 8, U32(length) + U32(length));
  table.replace(at, n, with);
  return Reseal(table, length_at + 24);
}

// Loads `bytes` into `table`: true when they load; a load that fails says
// why and leaves the table empty.
bool LoadsWhole(CCompiledRuleTable& table, const std::string& bytes, const char* what) {
  const std::string error = LoadBytes(table, bytes);
  if (error.empty()) return true;
  EXPECT_EQ(table.KeywordEntries.GetSize(), 0) << what;
  return false;
}

std::string RecordBytes(int target) {
  std::string s = U16(target);
  for (int i = 1; i < CActionPhrase::kFieldCount; ++i) s += U16(0xFFFF);
  return s;
}

TEST(RuleTableArchive, EmptyTableIsTwentyTwoEmptyPoolsAZeroCountAndThreeMinusOnes) {
  CCompiledRuleTable table;
  const std::string expected =
      EmptyPools(22) + U16(0) + U32(0) + SumBytes({}) + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_EQ(expected.size(), 116u);
  EXPECT_EQ(StoreBytes(table), expected);

  CCompiledRuleTable loaded;
  EXPECT_EQ(LoadBytes(loaded, expected), "");
  EXPECT_EQ(loaded.KeywordEntries.GetSize(), 0);
  EXPECT_EQ(loaded.Reserved[1], -1);
}

TEST(RuleTableArchive, PopulatedTableBytesNumberClassesAndObjectsTogether) {
  CCompiledRuleTable table;
  FillSmallTable(table);
  std::string expected = EmptyPools(1);
  // Pool 1: the entry {NC, 0} (class 1, object 2), then the text list.
  expected += U16(1) + Name("CStringWordArrayEntry") + Str("NC") + U16(0) + U16(0);
  expected += U16(1) + Str("NC");
  expected += EmptyPools(20);
  // Entry DE's block, an archive of its own: one rule (class 1, object 2),
  // one item (3, 4) and two records (class 5, objects 6 and 7).
  std::string block = U16(1) + Name("CMatchItem");
  block += U16(1) + Name("CItemKeyWord") + U16(1) + U16(kMatchType) + U16(1) + U16(0);
  block += U16(2) + Name("CActionPhrase") + RecordBytes(1) + U16(0x8000 | 5) + RecordBytes(2);
  block += U16(0) + U16(0) + U16(0xFFFF) + U16(0xFFFF);
  const auto length = static_cast<uint32_t>(block.size());
  // The entries (name, offset, length), then the blocks after their size
  // and their checksum.
  expected += U16(1) + Str("DE") + U32(0) + U32(length) + U32(length) +
              SumBytes(RuleBlocksChecksum(block)) + block;
  expected += Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  EXPECT_EQ(StoreBytes(table), expected);
}

TEST(RuleTableArchive, ActionRecordTravelsWithInsertFieldsAfterGramTypeAndTranslation) {
  CActionPhrase record;
  for (int i = 0; i < CActionPhrase::kFieldCount; ++i) {
    record.*(CActionPhrase::kDeclarationOrder[i]) = static_cast<int16_t>(i + 1);
  }
  std::string expected;
  for (int f = 1; f <= 29; ++f) expected += U16(f);
  for (int f : {32, 33, 30, 31})
    expected += U16(f);  // GramType, Translation, InsertNumber, InsertText
  for (int f = 34; f <= 40; ++f) expected += U16(f);
  EXPECT_EQ(StoreBytes(record), expected);

  CActionPhrase loaded;
  EXPECT_EQ(LoadBytes(loaded, expected), "");
  EXPECT_TRUE(loaded == record);
  EXPECT_EQ(loaded.InsertNumber, 30);
  EXPECT_EQ(loaded.InsertText, 31);
  EXPECT_EQ(loaded.GramType, 32);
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
  for (int i = 0; i < table.KeywordEntries.GetSize(); ++i) {
    EXPECT_EQ(loaded.FindEntryIndex(table.KeywordEntries.KeyAt(i)), i);
  }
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

TEST(RuleTableArchive, RefusesTablesWhoseIndicesOrStructureAreWrong) {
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
      {"record text outside its pool",
       [](CCompiledRuleTable& t) {
         EditRecord(t.EntryAt(0)->Rules[0]->Actions, 0,
                    [](CActionPhrase& r) { r.Translation = 0; });
       }},
      {"command type outside its pool",
       [](CCompiledRuleTable& t) { t.EntryAt(0)->Rules[0]->CmdType = 3; }},
      {"kinds and values of different length",
       [](CCompiledRuleTable& t) { t.EntryAt(0)->Rules[0]->Items[0].Kinds.push_back(1); }},
      {"pool index list out of step",
       [](CCompiledRuleTable& t) { t.StringPools[kTypeLists].Texts.push_back("AJ"); }},
      {"pool entry naming another text",
       [](CCompiledRuleTable& t) { t.StringPools[kTypeLists].Texts[0] = "AJ"; }},
  };
  // From memory and from a file, whose bytes at hand the rules are read
  // and checked from.
  const std::string path =
      ::testing::TempDir() + "rule_table_refused_" + std::to_string(getpid()) + ".dat";
  for (const Case& c : cases) {
    CCompiledRuleTable bad;
    ASSERT_EQ(LoadBytes(bad, stored), "");
    c.spoil(bad);
    std::string why;
    EXPECT_FALSE(bad.Validate(&why)) << c.what;
    const std::string spoiled = StoreBytes(bad);
    CCompiledRuleTable loaded;
    EXPECT_EQ(LoadBytes(loaded, spoiled), why) << c.what;
    EXPECT_EQ(loaded.KeywordEntries.GetSize(), 0) << c.what;
    CCompiledRuleTable from_file;
    EXPECT_EQ(testing::LoadFileBytes(from_file, spoiled, path), why) << c.what;
    EXPECT_EQ(from_file.KeywordEntries.GetSize(), 0) << c.what;
  }
  std::remove(path.c_str());

  // A null element in an object array, and a class that is not expected.
  std::string null_rule = stored;
  const std::string match_item = Name("CMatchItem");
  const size_t at = null_rule.find(match_item);
  ASSERT_NE(at, std::string::npos);
  CCompiledRuleTable loaded;
  EXPECT_EQ(LoadBytes(loaded, ReplaceInBlock(null_rule, at, null_rule.size() - 6 - at, U16(0))),
            "missing element in an object array");
  EXPECT_NE(LoadBytes(loaded, ReplaceInBlock(stored, at, match_item.size(), Name("CItemKeyWord"))),
            "");
}

// What stands where a rule's second record is expected: a null reference
// loads as a record not Present (and stores back as one); anything but a
// new record is refused.
TEST(RuleTableArchive, RecordArraysTakeNewRecordsOrNullReferences) {
  CCompiledRuleTable good;
  FillSmallTable(good);
  const std::string stored = StoreBytes(good);
  const std::string second = U16(0x8000 | 5) + RecordBytes(2);
  const size_t at = stored.find(second);
  ASSERT_NE(at, std::string::npos);
  struct Case {
    const char* what;
    std::string bytes;
    bool loads;
  };
  const Case cases[] = {
      {"a null reference", U16(0), true},
      {"a reference back to the first record", U16(6), false},
      {"a reference back to the rule", U16(2), false},
      {"an item", U16(0x8000 | 3) + U16(0) + U16(0), false},
      {"a record of another schema",
       Bytes({0xFF, 0xFF, 0x02, 0x00}) + U16(13) + "CActionPhrase" + RecordBytes(2), false},
  };
  for (const Case& c : cases) {
    const std::string changed = ReplaceInBlock(stored, at, second.size(), c.bytes);
    CCompiledRuleTable loaded;
    ASSERT_EQ(LoadsWhole(loaded, changed, c.what), c.loads) << c.what;
    if (!c.loads) continue;
    const CMatchItem& rule = *loaded.EntryAt(0)->Rules[0];
    ASSERT_EQ(rule.Actions.size(), 2u) << c.what;
    EXPECT_TRUE(rule.Actions[0] == Record(1)) << c.what;
    EXPECT_FALSE(rule.Actions[1].Present) << c.what;
    EXPECT_EQ(StoreBytes(loaded), changed) << c.what;
  }
}

// An item holds up to three tests, as many as the compiler joins; a stored
// item with more is refused, whatever its texts.
TEST(RuleTableArchive, ItemsLoadUpToThreeTestsAndRefuseMore) {
  CCompiledRuleTable good;
  FillSmallTable(good);
  const std::string stored = StoreBytes(good);
  // The item's data: one TYPE test of text 0.
  const std::string item_class = Name("CItemKeyWord");
  const std::string one_test = U16(1) + U16(kMatchType) + U16(1) + U16(0);
  const size_t at = stored.find(item_class + one_test);
  ASSERT_NE(at, std::string::npos);

  for (int n = 0; n <= 4; ++n) {
    std::string kinds = U16(n), values = U16(n);
    for (int t = 0; t < n; ++t) {
      kinds += U16(kMatchType);
      values += U16(0);
    }
    const std::string changed =
        ReplaceInBlock(stored, at + item_class.size(), one_test.size(), kinds + values);
    CCompiledRuleTable loaded;
    const std::string error = LoadBytes(loaded, changed);
    if (n > 3) {
      EXPECT_NE(error, "") << n;
      EXPECT_EQ(loaded.KeywordEntries.GetSize(), 0) << n;
      continue;
    }
    ASSERT_EQ(error, "") << n;
    const CItemKeyWord& item = loaded.EntryAt(0)->Rules[0]->Items[0];
    EXPECT_EQ(item.Kinds, std::vector<int16_t>(static_cast<size_t>(n), kMatchType)) << n;
    EXPECT_EQ(item.Values, std::vector<int16_t>(static_cast<size_t>(n), 0)) << n;
    EXPECT_EQ(StoreBytes(loaded), changed) << n;
  }
}

// Items after the first of their class are read by their short class tag
// straight from the bytes at hand: what stands where the second item is
// expected loads or fails as the first item's checked reading does, and a
// table cut anywhere fails whole.
TEST(RuleTableArchive, LaterItemsLoadAsTheFirstAndRefuseTheSame) {
  CCompiledRuleTable good;
  FillSmallTable(good);
  CMatchItem& rule = *good.EntryAt(0)->Rules[0];
  rule.Items.push_back(rule.Items[0]);
  const std::string stored = StoreBytes(good);
  const std::string one_test = U16(1) + U16(kMatchType) + U16(1) + U16(0);
  const std::string second = U16(0x8000 | 3) + one_test;
  const size_t at = stored.find(second);
  ASSERT_NE(at, std::string::npos);

  const std::string tag = U16(0x8000 | 3);
  const std::string three = U16(3) + U16(kMatchType) + U16(kMatchType) + U16(kMatchType);
  struct Case {
    const char* what;
    std::string bytes;
    bool loads;
    std::vector<int16_t> kinds;  // when it loads
  };
  const Case cases[] = {
      {"no tests", tag + U16(0) + U16(0), true, {}},
      {"three tests",
       tag + three + U16(3) + U16(0) + U16(0) + U16(0),
       true,
       {kMatchType, kMatchType, kMatchType}},
      {"a test without its text", tag + three + U16(3) + U16(0) + U16(0xFFFF) + U16(0), false, {}},
      {"four tests",
       tag + U16(4) + three.substr(2) + U16(kMatchType) + U16(4) + U16(0) + U16(0) + U16(0) +
           U16(0),
       false,
       {}},
      {"more values than kinds",
       tag + U16(1) + U16(kMatchType) + U16(2) + U16(0) + U16(0),
       false,
       {}},
      {"one test without a value", tag + U16(1) + U16(kMatchType) + U16(0), false, {}},
      {"one test without its text",
       tag + U16(1) + U16(kMatchType) + U16(1) + U16(0xFFFF),
       false,
       {}},
      {"one test of an unknown kind", tag + U16(1) + U16(9) + U16(1) + U16(0x7FFF), true, {9}},
      {"a null reference", U16(0), false, {}},
      {"a reference back to the first item", U16(4), false, {}},
      {"a new rule", U16(0x8000 | 1), false, {}},
  };
  for (const Case& c : cases) {
    const std::string changed = ReplaceInBlock(stored, at, second.size(), c.bytes);
    CCompiledRuleTable loaded;
    ASSERT_EQ(LoadsWhole(loaded, changed, c.what), c.loads) << c.what;
    if (c.loads) {
      const auto& items = loaded.EntryAt(0)->Rules[0]->Items;
      ASSERT_EQ(items.size(), 2u) << c.what;
      EXPECT_EQ(items[1].Kinds, c.kinds) << c.what;
      EXPECT_TRUE(loaded.EntryAt(0)->Rules[0]->Actions[1] == Record(2)) << c.what;
      EXPECT_EQ(StoreBytes(loaded), changed) << c.what;
    }
  }

  CCompiledRuleTable whole;
  ASSERT_EQ(LoadBytes(whole, stored), "");
  EXPECT_EQ(testing::DescribeTable(whole), testing::DescribeTable(good));
  for (size_t n = 0; n < stored.size(); ++n) {
    CCompiledRuleTable cut;
    EXPECT_NE(LoadBytes(cut, stored.substr(0, n)), "") << n;
    EXPECT_EQ(cut.KeywordEntries.GetSize(), 0) << n;
  }
}

// A table read from a file takes its rules' counts, items, records and
// closing numbers from the bytes at hand: whole, cut or changed, it loads
// or fails as the same bytes read from memory do.
TEST(RuleTableArchive, FileLoadsAsMemoryDoes) {
  CCompiledRuleTable table;
  FillSmallTable(table);
  CMatchItem& rule = *table.EntryAt(0)->Rules[0];
  rule.Items.push_back(rule.Items[0]);
  rule.ExecuteActions.push_back(Record(3));
  auto second = std::make_unique<CMatchItem>();
  second->Items.emplace_back().Kinds = {kMatchKwrd};
  second->Items.back().Values = {
      static_cast<int16_t>(table.StringPools[kKeywordTexts].Intern("de"))};
  second->ComputeAnchorItem();
  second->CmdType = static_cast<int16_t>(table.StringPools[kCmdTypeNames].Intern("XX"));
  second->PhraseActions.push_back(Record(1));
  table.EntryAt(0)->Rules.push_back(std::move(second));
  const std::string stored = StoreBytes(table);

  std::vector<std::pair<std::string, std::string>> cases = {{"whole", stored}};
  for (size_t n = 0; n < stored.size(); n += 7)
    cases.emplace_back("cut at " + std::to_string(n), stored.substr(0, n));
  // A byte changed to 0xFF: counts, tags, kinds and pool indices out of
  // range; to 0x00: empty arrays and null references.
  for (size_t at = 0; at < stored.size(); ++at) {
    for (const char to : {'\xFF', '\x00'}) {
      std::string changed = stored;
      if (changed[at] == to) continue;
      changed[at] = to;
      cases.emplace_back("byte " + std::to_string(at) + " to " + std::to_string(to & 0xFF),
                         changed);
    }
  }
  const std::string path =
      ::testing::TempDir() + "rule_table_file_" + std::to_string(getpid()) + ".dat";
  for (const auto& [what, bytes] : cases) {
    CCompiledRuleTable from_memory;
    CCompiledRuleTable from_file;
    const std::string memory_error = LoadBytes(from_memory, bytes);
    EXPECT_EQ(testing::LoadFileBytes(from_file, bytes, path), memory_error) << what;
    EXPECT_EQ(testing::DescribeTable(from_file), testing::DescribeTable(from_memory)) << what;
    if (what == "whole") {
      EXPECT_EQ(memory_error, "");
      EXPECT_EQ(testing::DescribeTable(from_file), testing::DescribeTable(table));
    }
  }
  std::remove(path.c_str());
}

// An entry's rules lie in blocks of storage sized as they are read: rules
// of any size, in any order, load whole and equal to those stored.
TEST(RuleTableArchive, EntriesLoadWholeHoweverLargeTheirRules) {
  struct Case {
    const char* what;
    std::vector<int> records;  // per rule, in order
  };
  const Case cases[] = {
      {"one rule without records", {0}},
      {"one rule of many records", {60}},
      {"many rules of many records", std::vector<int>(50, 20)},
      {"small rules, then large ones", {0, 0, 0, 40, 40, 40, 40}},
      {"large rules, then small ones", {40, 40, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    CCompiledRuleTable table;
    const int nc = table.StringPools[kTypeLists].Intern("NC");
    auto entry = std::make_unique<CKeyWordEntry>();
    entry->Text = "DE";
    int16_t target = 0;
    for (const int records : c.records) {
      auto rule = std::make_unique<CMatchItem>();
      CItemKeyWord& item = rule->Items.emplace_back();
      item.Kinds = {kMatchType};
      item.Values = {static_cast<int16_t>(nc)};
      for (int r = 0; r < records; ++r) rule->Actions.push_back(Record(++target));
      entry->Rules.push_back(std::move(rule));
    }
    table.KeywordEntries.InsertSorted(std::move(entry));
    const std::string stored = StoreBytes(table);
    CCompiledRuleTable loaded;
    ASSERT_EQ(LoadBytes(loaded, stored), "") << c.what;
    EXPECT_EQ(testing::DescribeTable(loaded), testing::DescribeTable(table)) << c.what;
    EXPECT_EQ(StoreBytes(loaded), stored) << c.what;
  }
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

// A keyword list gives each of its keywords the same rules: stored, the
// keywords share one block (the rule class is named once), and loaded each
// reads its rules from it, the table as compiled.
TEST(RuleTableArchive, EqualRulesAreStoredOnceAndLoadShared) {
  CDccComodin listed;
  ASSERT_TRUE(listed.CompileText(
      "KEYWORD(de, \"del\", \"dei\") {"
      " MATCH(KWRD(DE) + TYPE(NC)) { ACTION { #1 { GENDER = FEMALE } } }"
      " MATCH(TYPE(AJ) + KWRD(DE)) { PHRASE { #0 { TRANSLATION = \"x\" } } } }\n"));
  CCompiledRuleTable& table = listed.GetRuleTable();
  const std::string stored = StoreBytes(table);

  CCompiledRuleTable loaded;
  ASSERT_EQ(LoadBytes(loaded, stored), "");
  EXPECT_EQ(testing::DescribeTable(loaded), testing::DescribeTable(table));
  ASSERT_EQ(loaded.KeywordEntries.GetSize(), 3);
  const std::string rule_class = Name("CMatchItem");
  EXPECT_EQ(stored.find(rule_class), stored.rfind(rule_class));
  EXPECT_EQ(StoreBytes(loaded), stored);
}

// A loaded table reads an entry's rules on its first look-up: threads
// asking for the entries of a fresh table at once find what the compiled
// table holds, and absent keys stay absent.
TEST(RuleTableArchive, EntriesReadOnTheirFirstLookUpAnswerAsCompiled) {
  CDccComodin dic;
  ASSERT_TRUE(
      dic.CompileText("KEYWORD(de, \"del\", \"dei\") {"
                      " MATCH(KWRD(DE) + TYPE(NC)) { ACTION { #1 { GENDER = FEMALE } } }"
                      " MATCH(TYPE(AJ) + KWRD(DE)) { PHRASE { #0 { TRANSLATION = \"x\" } } } }\n"
                      "KEYWORD(\"a\") { MATCH(SUFFIX(\"ando\") + KWRD(A)) { ACTION { #1 { CATEGORY "
                      "= \"s\" } } } }\n"
                      "WILDCARD(\"ART\") { CMDTYPE(XX) EXECUTE { #0 { DELETE = TRUE } } }\n"));
  const CCompiledRuleTable& compiled = dic.GetRuleTable();
  const std::string stored = StoreBytes(const_cast<CCompiledRuleTable&>(compiled));
  const std::vector<std::string> keys = {"DE", "DEL", "DEI", "A", "ART", "DEN", "", "de"};
  auto describe = [](const CCompiledRuleTable& table, const std::string& key) {
    const CKeyWordEntry* entry = table.FindEntry(key);
    if (entry == nullptr) return std::string("<absent>");
    std::string text = entry->Text + ":";
    for (const auto& rule : entry->Rules) text += " " + testing::DescribeRule(table, *rule);
    return text;
  };
  std::vector<std::string> expected;
  for (const std::string& key : keys) expected.push_back(describe(compiled, key));

  CCompiledRuleTable loaded;
  ASSERT_EQ(testing::LoadBytes<CCompiledRuleTable>(loaded, stored), "");
  std::vector<std::vector<std::string>> found(4);
  std::vector<std::thread> threads;
  for (auto& answers : found) {
    threads.emplace_back([&answers, &loaded, &keys, &describe] {
      for (const std::string& key : keys) answers.push_back(describe(loaded, key));
    });
  }
  for (std::thread& t : threads) t.join();
  for (const auto& answers : found) EXPECT_EQ(answers, expected);
  EXPECT_EQ(loaded.BlockError(), "");
  EXPECT_EQ(StoreBytes(loaded), stored);
}

// A byte damaged anywhere in the blocks or their checksum fails the
// opening itself, from memory or a file, and leaves the table empty: no
// entry of a table that opened can be lost to damage later.
TEST(RuleTableArchive, ADamagedBlockFailsTheOpening) {
  CCompiledRuleTable table;
  FillSmallTable(table);
  const std::string stored = StoreBytes(table);
  const size_t blocks_at = BlocksAt(stored, "DE");
  const std::string path =
      ::testing::TempDir() + "rule_table_damaged_" + std::to_string(getpid()) + ".dat";
  for (size_t at = blocks_at - 16; at < stored.size() - 6; ++at) {
    for (const int flip : {0x01, 0x80, 0xFF}) {
      std::string damaged = stored;
      damaged[at] = static_cast<char>(damaged[at] ^ flip);
      CCompiledRuleTable loaded;
      EXPECT_EQ(testing::LoadBytes<CCompiledRuleTable>(loaded, damaged),
                "rule blocks damaged (checksum mismatch)")
          << at << " " << flip;
      EXPECT_EQ(loaded.KeywordEntries.GetSize(), 0);
      CCompiledRuleTable from_file;
      EXPECT_EQ(testing::LoadFileBytes<CCompiledRuleTable>(from_file, damaged, path),
                "rule blocks damaged (checksum mismatch)")
          << at << " " << flip;
    }
  }
  std::remove(path.c_str());
}

// A block that its checksum covers yet fails its checks (a builder's
// fault) fails only its own entry's look-up, with the reason the table
// gives; the other entries answer, and the table neither validates nor
// stores.
TEST(RuleTableArchive, AWrongBlockFailsItsEntryCleanly) {
  CCompiledRuleTable table;
  FillSmallTable(table);
  auto other = std::make_unique<CKeyWordEntry>();
  other->Text = "ZU";
  other->Rules.push_back(std::make_unique<CMatchItem>());
  table.KeywordEntries.InsertSorted(std::move(other));
  std::string stored = StoreBytes(table);
  // The last block is ZU's; its last two bytes are its rule's command type,
  // here one past an empty pool.
  stored.replace(stored.size() - 8, 2, U16(0));
  stored = Reseal(stored, BlocksAt(stored, "ZU"));

  CCompiledRuleTable loaded;
  ASSERT_EQ(testing::LoadBytes<CCompiledRuleTable>(loaded, stored), "");
  EXPECT_EQ(loaded.FindEntry("ZU"), nullptr);
  EXPECT_EQ(loaded.BlockError(), "bad command type in a rule table");
  EXPECT_EQ(loaded.FindEntry("ZU"), nullptr);
  ASSERT_NE(loaded.FindEntry("DE"), nullptr);
  EXPECT_EQ(testing::DescribeRule(loaded, *loaded.FindEntry("DE")->Rules[0]),
            testing::DescribeRule(table, *table.FindEntry("DE")->Rules[0]));
  std::string why;
  EXPECT_FALSE(loaded.Validate(&why));
  EXPECT_EQ(why, "bad command type in a rule table");
  EXPECT_EQ(StoreBytes(loaded), "<store failed>");
}

// A loaded entry keeps its rules in storage of its own: rules made on the
// heap join them, copies of them outlive the table, and a second load into
// a loaded table replaces them.
TEST(RuleTableArchive, LoadedRulesMixWithMadeOnesAndTheirCopiesOutliveThem) {
  CCompiledRuleTable good;
  FillSmallTable(good);
  const std::string stored = StoreBytes(good);
  auto loaded = std::make_unique<CCompiledRuleTable>();
  ASSERT_EQ(LoadBytes(*loaded, stored), "");
  ASSERT_EQ(LoadBytes(*loaded, stored), "");
  CKeyWordEntry& entry = *loaded->EntryAt(0);
  auto made = std::make_unique<CMatchItem>();
  made->CopyFrom(*entry.Rules[0]);
  entry.Rules.push_back(std::move(made));
  entry.AppendRules(entry);
  CKeyWordEntry copy;
  copy.CopyFrom(entry);
  loaded.reset();
  const std::string expected = testing::DescribeRule(good, *good.EntryAt(0)->Rules[0]);
  ASSERT_EQ(copy.Rules.size(), 4u);
  for (const auto& rule : copy.Rules) EXPECT_EQ(testing::DescribeRule(good, *rule), expected);
}

TEST(ActionList, HandsBackTheRecordsItWasGiven) {
  CActionPhrase every_field;
  int16_t value = -32768;
  for (const CActionPhrase::Field f : CActionPhrase::kDeclarationOrder) every_field.*f = value++;
  CActionPhrase missing = Record(3);
  missing.Present = false;
  CActionPhrase last_field;
  last_field.AddBack = 0x7FFF;
  const std::vector<CActionPhrase> cases[] = {
      {},
      {CActionPhrase()},
      {Record(0), every_field, missing, last_field, CActionPhrase()},
  };
  for (const auto& records : cases) {
    CActionList list;
    for (const CActionPhrase& r : records) list.push_back(r);
    const CActionList copy = list;
    // Gathered from the records, and from their archive blocks as a table
    // is read (a record not Present keeps no fields there).
    CActionList::Builder from_records;
    CActionList::Builder from_blocks;
    CActionList archived;
    for (CActionPhrase r : records) {
      from_records.Add(r);
      if (!r.Present) {
        from_blocks.AddNotPresent();
        CActionPhrase absent;
        absent.Present = false;
        archived.push_back(absent);
        continue;
      }
      archived.push_back(r);
      const std::string block = testing::StoreBytes(r);
      ASSERT_EQ(block.size(), CActionPhrase::kArchiveBytes);
      from_blocks.AddArchived(reinterpret_cast<const uint8_t*>(block.data()));
    }
    CActionList gathered;
    CActionList read;
    gathered.assign(from_records);
    read.assign(from_blocks);
    EXPECT_TRUE(read == archived);
    const CActionList* lists[] = {&list, &copy, &gathered};
    for (const CActionList* l : lists) {
      ASSERT_EQ(l->size(), records.size());
      EXPECT_TRUE(std::vector<CActionPhrase>(l->begin(), l->end()) == records);
      for (size_t i = 0; i < records.size(); ++i) EXPECT_TRUE(l->at(i) == records[i]) << i;
    }
  }
}

TEST(MatchItem, CopiesAreDeepAndClearResets) {
  CCompiledRuleTable table;
  FillSmallTable(table);
  const CMatchItem& original = *table.EntryAt(0)->Rules[0];
  CMatchItem copy;
  copy.CopyFrom(original);
  ASSERT_EQ(copy.Actions.size(), 2u);
  EditRecord(copy.Actions, 0, [](CActionPhrase& r) { r.Gender = 1; });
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
