#include "qob/rules/rule_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qob {
namespace {

using platform::archive::Archive;

// Opens the flat form of the keyword entries: "QRT" and the form's number.
// An older table holds an entry count and a class reference there, whose
// first four bytes never read as the mark, so it is refused rather than
// misread.
constexpr uint32_t kFlatFormMark = 0x02545251;
// Stored bytes per entry (name length, rule count), per rule (item count,
// the three record counts, AnchorItem, CmdType) and per item (test count,
// three kinds, three values).
constexpr size_t kEntryBytes = 8;
constexpr size_t kRuleBytes = 20;
constexpr size_t kItemBytes = 14;

uint32_t U32At(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
         static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}

int16_t I16At(const uint8_t* at) {
  return static_cast<int16_t>(static_cast<uint16_t>(at[0] | (at[1] << 8)));
}

void WriteItem(Archive& ar, const CItemKeyWord& item) {
  // The compiler joins at most three tests; unused places travel as -1.
  uint8_t block[kItemBytes];
  const size_t n = std::min(item.Kinds.size(), item.Values.size());
  block[0] = static_cast<uint8_t>(n);
  block[1] = 0;
  for (size_t t = 0; t < CItemTestValues::kCapacity; ++t) {
    const auto kind = static_cast<uint16_t>(t < n ? item.Kinds[t] : -1);
    const auto value = static_cast<uint16_t>(t < n ? item.Values[t] : -1);
    block[2 + 2 * t] = static_cast<uint8_t>(kind);
    block[3 + 2 * t] = static_cast<uint8_t>(kind >> 8);
    block[8 + 2 * t] = static_cast<uint8_t>(value);
    block[9 + 2 * t] = static_cast<uint8_t>(value >> 8);
  }
  ar.WriteBytes(block, sizeof block);
}

// Stores the keyword entries in their flat form: the mark; the counts of
// entries, rules, items and records and the bytes of the entry names; then
// one array each: entries, names, rules, items, records (every rule's
// ACTION, PHRASE and EXECUTE records in turn), in entry and rule order.
void StoreEntries(Archive& ar, const CObOrderStrArray& entries) {
  uint64_t counts[5] = {static_cast<uint64_t>(entries.GetSize()), 0, 0, 0, 0};
  for (int e = 0; e < entries.GetSize(); ++e) {
    const CKeyWordEntry& entry = *entries.GetAt(e);
    counts[1] += entry.Rules.size();
    counts[4] += entry.Text.size();
    for (const auto& rule : entry.Rules) {
      if (!rule) return ar.Fail("null rule in a rule table");
      counts[2] += rule->Items.size();
      counts[3] += rule->Actions.size() + rule->PhraseActions.size() + rule->ExecuteActions.size();
    }
  }
  for (uint64_t count : counts) {
    if (count > UINT32_MAX) return ar.Fail("rule table too large to store");
  }
  ar.WriteU32(kFlatFormMark);
  for (uint64_t count : counts) ar.WriteU32(static_cast<uint32_t>(count));
  for (int e = 0; e < entries.GetSize(); ++e) {
    const CKeyWordEntry& entry = *entries.GetAt(e);
    ar.WriteU32(static_cast<uint32_t>(entry.Text.size()));
    ar.WriteU32(static_cast<uint32_t>(entry.Rules.size()));
  }
  for (int e = 0; e < entries.GetSize(); ++e) {
    const std::string& name = entries.GetAt(e)->Text;
    ar.WriteBytes(name.data(), name.size());
  }
  for (int e = 0; e < entries.GetSize(); ++e) {
    for (const auto& rule : entries.GetAt(e)->Rules) {
      ar.WriteU32(static_cast<uint32_t>(rule->Items.size()));
      ar.WriteU32(static_cast<uint32_t>(rule->Actions.size()));
      ar.WriteU32(static_cast<uint32_t>(rule->PhraseActions.size()));
      ar.WriteU32(static_cast<uint32_t>(rule->ExecuteActions.size()));
      ar.WriteI16(rule->AnchorItem);
      ar.WriteI16(rule->CmdType);
    }
  }
  for (int e = 0; e < entries.GetSize(); ++e) {
    for (const auto& rule : entries.GetAt(e)->Rules) {
      for (const CItemKeyWord& item : rule->Items) WriteItem(ar, item);
    }
  }
  for (int e = 0; e < entries.GetSize(); ++e) {
    for (const auto& rule : entries.GetAt(e)->Rules) {
      for (auto* block : {&rule->Actions, &rule->PhraseActions, &rule->ExecuteActions}) {
        TransferRecordBlock(ar, const_cast<CActionPhrase*>(block->data()), block->size());
      }
    }
  }
}

// Loads what StoreEntries wrote into `entries` (empty). Every count is
// checked against what the archive holds before anything is allocated for
// it, the arrays' counts must add up, and the names must stand in strictly
// ascending order (the look-ups search them by halves).
void LoadEntries(Archive& ar, CObOrderStrArray& entries) {
  const uint32_t mark = ar.ReadU32();
  if (!ar.ok()) return;
  if (mark != kFlatFormMark) return ar.Fail("rule table in an older data format; rebuild the data");
  uint32_t counts[5];
  for (uint32_t& count : counts) count = ar.ReadU32();
  if (!ar.ok()) return;
  const auto [entry_count, rule_count, item_count, record_count, name_bytes] = counts;
  if (entry_count > CCompiledRuleTable::kMaxEntries)
    return ar.Fail("too many keyword entries in a rule table");
  const uint64_t head_bytes =
      uint64_t{entry_count} * kEntryBytes + name_bytes + uint64_t{rule_count} * kRuleBytes;
  const uint64_t all_bytes = head_bytes + uint64_t{item_count} * kItemBytes +
                             uint64_t{record_count} * CActionPhrase::kStoredBytes;
  if (all_bytes > ar.stream().Remaining()) return ar.Fail("rule table larger than its archive");

  // One byte more than the arrays take, so that the buffer is never null.
  std::vector<uint8_t> head(static_cast<size_t>(head_bytes) + 1);
  if (!ar.ReadBytes(head.data(), head.size() - 1)) return;
  const uint8_t* entry_at = head.data();
  const char* name_at = reinterpret_cast<const char*>(head.data()) + entry_count * kEntryBytes;
  const uint8_t* rule_at = head.data() + entry_count * kEntryBytes + name_bytes;

  // The entries and their rules, sized from the rule headers.
  std::vector<CMatchItem*> rules;
  rules.reserve(rule_count);
  uint64_t names_seen = 0;
  uint64_t items_seen = 0;
  uint64_t records_seen = 0;
  entries.Reserve(entry_count);
  for (uint32_t e = 0; e < entry_count; ++e, entry_at += kEntryBytes) {
    const uint32_t name_length = U32At(entry_at);
    const uint32_t rules_here = U32At(entry_at + 4);
    if (name_length > name_bytes - names_seen || rules_here > rule_count - rules.size())
      return ar.Fail("keyword entries of a rule table out of step with its counts");
    auto entry = std::make_unique<CKeyWordEntry>();
    entry->Text.assign(name_at + names_seen, name_length);
    names_seen += name_length;
    if (e > 0 && CompareKeys(entries.KeyAt(static_cast<int>(e) - 1), entry->Text) >= 0)
      return ar.Fail("keyword entries of a rule table out of order");
    entry->Rules.reserve(rules_here);
    for (uint32_t r = 0; r < rules_here; ++r, rule_at += kRuleBytes) {
      auto rule = std::make_unique<CMatchItem>();
      const uint32_t items = U32At(rule_at);
      const uint32_t sizes[3] = {U32At(rule_at + 4), U32At(rule_at + 8), U32At(rule_at + 12)};
      if (items > item_count - items_seen)
        return ar.Fail("rules of a rule table out of step with its counts");
      items_seen += items;
      for (uint32_t size : sizes) {
        if (size > record_count - records_seen)
          return ar.Fail("rules of a rule table out of step with its counts");
        records_seen += size;
      }
      rule->Items.resize(items);
      if (sizes[0]) rule->Actions.resize(sizes[0]);
      if (sizes[1]) rule->PhraseActions.resize(sizes[1]);
      if (sizes[2]) rule->ExecuteActions.resize(sizes[2]);
      rule->AnchorItem = I16At(rule_at + 16);
      rule->CmdType = I16At(rule_at + 18);
      rules.push_back(rule.get());
      entry->Rules.push_back(std::move(rule));
    }
    entries.AppendInOrder(std::move(entry));
  }
  if (names_seen != name_bytes || rules.size() != rule_count || items_seen != item_count ||
      records_seen != record_count) {
    return ar.Fail("arrays of a rule table out of step with its counts");
  }

  // A rule's items, then every rule's records, each read as one block.
  std::vector<uint8_t> block;
  for (CMatchItem* rule : rules) {
    if (rule->Items.empty()) continue;
    block.resize(rule->Items.size() * kItemBytes);
    if (!ar.ReadBytes(block.data(), block.size())) return;
    const uint8_t* at = block.data();
    for (CItemKeyWord& item : rule->Items) {
      const size_t n = at[0];
      if (n > CItemTestValues::kCapacity || at[1] != 0)
        return ar.Fail("item with more tests than an item holds");
      int16_t kinds[CItemTestValues::kCapacity];
      int16_t values[CItemTestValues::kCapacity];
      for (size_t t = 0; t < n; ++t) {
        kinds[t] = I16At(at + 2 + 2 * t);
        values[t] = I16At(at + 8 + 2 * t);
      }
      item.Kinds.assign(kinds, kinds + n);
      item.Values.assign(values, values + n);
      at += kItemBytes;
    }
  }
  for (CMatchItem* rule : rules) {
    for (auto* records : {&rule->Actions, &rule->PhraseActions, &rule->ExecuteActions}) {
      if (!records->empty()) TransferRecordBlock(ar, records->data(), records->size());
    }
  }
}

}  // namespace

PLATFORM_IMPLEMENT_SERIAL(CCompiledRuleTable, "CCompiledRuleTable", 1)

CCompiledRuleTable::CCompiledRuleTable() { Clear(); }

CCompiledRuleTable::~CCompiledRuleTable() = default;

void CCompiledRuleTable::Clear() {
  for (CFixedAndOrderStrArray& pool : StringPools) pool.Clear();
  KeywordEntries.RemoveAll();
  Reserved = {-1, -1, -1};
}

int CCompiledRuleTable::FindEntryIndex(std::string_view name) const {
  // The array's own binary search, probe for probe, with the comparison
  // written out: the rule passes look up every key of every word, and most
  // probes are decided by the first byte.
  int low = 0;
  int high = KeywordEntries.GetSize() - 1;
  const auto* key = reinterpret_cast<const unsigned char*>(name.data());
  while (low <= high) {
    const int mid = low + (high - low) / 2;
    const std::string& text = KeywordEntries.KeyAt(mid);
    int cmp;
    if (!name.empty() && !text.empty() && key[0] != static_cast<unsigned char>(text[0])) {
      cmp = key[0] < static_cast<unsigned char>(text[0]) ? -1 : 1;
    } else {
      cmp = CompareKeys(name, text);
    }
    if (cmp == 0) return mid;
    if (cmp < 0) {
      high = mid - 1;
    } else {
      low = mid + 1;
    }
  }
  return kAbsent;
}

CKeyWordEntry* CCompiledRuleTable::EntryAt(int position) const {
  if (position < 0 || position >= KeywordEntries.GetSize()) return nullptr;
  return KeywordEntries.GetAt(position);
}

const std::string* CCompiledRuleTable::PoolText(int pool, int index) const {
  if (pool < 0 || pool >= kRulePoolCount) return nullptr;
  const int i = static_cast<uint16_t>(index);
  if (i == 0xFFFF) return nullptr;
  return StringPools[static_cast<size_t>(pool)].TextAt(i);
}

void CCompiledRuleTable::TakeFrom(CCompiledRuleTable& other) {
  if (&other == this) return;
  Clear();
  for (size_t p = 0; p < StringPools.size(); ++p) {
    StringPools[p].Sorted.Swap(other.StringPools[p].Sorted);
    StringPools[p].Texts.swap(other.StringPools[p].Texts);
  }
  KeywordEntries.Swap(other.KeywordEntries);
  Reserved = other.Reserved;
  other.Clear();
}

bool CCompiledRuleTable::Validate(std::string* reason) const {
  auto fail = [reason](const char* why) {
    if (reason) *reason = why;
    return false;
  };
  std::array<uint32_t, kRulePoolCount> sizes{};
  for (size_t p = 0; p < StringPools.size(); ++p) {
    if (!StringPools[p].IsConsistent()) return fail("inconsistent string pool in a rule table");
    sizes[p] = static_cast<uint32_t>(StringPools[p].GetSize());
  }
  // A field is "not set" (-1) or an index inside its pool.
  auto in_pool = [&sizes](int16_t field, int pool) {
    return field == -1 || static_cast<uint16_t>(field) < sizes[static_cast<size_t>(pool)];
  };
  auto records_in_pools = [&in_pool](const std::vector<CActionPhrase>& records) {
    for (const CActionPhrase& r : records) {
      if (!in_pool(r.InsertText, kInsertTexts) || !in_pool(r.GramType, kGramTypeTexts) ||
          !in_pool(r.Translation, kTranslationTexts) || !in_pool(r.SemField, kSemFieldTexts) ||
          !in_pool(r.AddKey, kAddKeyTexts) || !in_pool(r.AddData, kAddDataTexts) ||
          !in_pool(r.Key, kKeyTexts) || !in_pool(r.AddBack, kAddBackTexts)) {
        return false;
      }
    }
    return true;
  };
  if (KeywordEntries.GetSize() > kMaxEntries)
    return fail("too many keyword entries in a rule table");
  for (int e = 0; e < KeywordEntries.GetSize(); ++e) {
    for (const auto& rule : KeywordEntries.GetAt(e)->Rules) {
      if (!in_pool(rule->CmdType, kCmdTypeNames)) return fail("bad command type in a rule table");
      for (const auto& item : rule->Items) {
        if (item.Kinds.size() != item.Values.size())
          return fail("item with unequal kinds and values");
        for (size_t t = 0; t < item.Kinds.size(); ++t) {
          const int pool = PoolOfMatchKind(item.Kinds[t]);
          // Tests of unknown kinds always hold and never read their text;
          // a test's text is never "none".
          if (pool >= 0 && (item.Values[t] == -1 || !in_pool(item.Values[t], pool)))
            return fail("bad test text in a rule table");
        }
      }
      if (!records_in_pools(rule->Actions) || !records_in_pools(rule->PhraseActions) ||
          !records_in_pools(rule->ExecuteActions)) {
        return fail("bad record text in a rule table");
      }
    }
  }
  return true;
}

void CCompiledRuleTable::Serialize(platform::archive::Archive& ar) {
  if (ar.IsLoading()) Clear();
  for (CFixedAndOrderStrArray& pool : StringPools) pool.Serialize(ar);
  if (ar.IsStoring()) {
    StoreEntries(ar, KeywordEntries);
  } else if (ar.ok()) {
    LoadEntries(ar, KeywordEntries);
  }
  for (int16_t& r : Reserved) ar.Transfer(r);
  if (!ar.IsLoading()) return;
  std::string reason;
  if (ar.ok() && !Validate(&reason)) ar.Fail(reason);
  if (!ar.ok()) Clear();
}

}  // namespace qob
