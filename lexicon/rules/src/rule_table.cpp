#include "qob/rules/rule_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "load_checks.h"

namespace qob {
namespace {

// The bounds of the values a table's rules may hold: its pools' sizes.
rules_internal::LoadChecks ChecksOf(const CCompiledRuleTable& table) {
  auto size = [&table](int pool) {
    return static_cast<uint32_t>(table.StringPools[static_cast<size_t>(pool)].GetSize());
  };
  rules_internal::LoadChecks checks;
  for (size_t kind = 0; kind < checks.value_bounds.size(); ++kind) {
    const int pool = PoolOfMatchKind(static_cast<int>(kind));
    checks.value_bounds[kind] = pool >= 0 ? size(pool) : rules_internal::LoadChecks::kAnyValue;
  }
  checks.cmd_types = size(kCmdTypeNames);
  checks.insert_texts = size(kInsertTexts);
  checks.gram_types = size(kGramTypeTexts);
  checks.translations = size(kTranslationTexts);
  checks.sem_fields = size(kSemFieldTexts);
  checks.add_keys = size(kAddKeyTexts);
  checks.add_data = size(kAddDataTexts);
  checks.keys = size(kKeyTexts);
  checks.add_backs = size(kAddBackTexts);
  return checks;
}

// The checks of Validate before the rules: each pool consistent, and at
// most kMaxEntries entries.
bool PoolsAndEntriesHold(const CCompiledRuleTable& table, std::string* reason) {
  for (const CFixedAndOrderStrArray& pool : table.StringPools) {
    if (!pool.IsConsistent()) {
      if (reason) *reason = "inconsistent string pool in a rule table";
      return false;
    }
  }
  if (table.KeywordEntries.GetSize() > CCompiledRuleTable::kMaxEntries) {
    if (reason) *reason = "too many keyword entries in a rule table";
    return false;
  }
  return true;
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
  // probes are decided by the first byte. Most keys are absent: the filter
  // tells most of those in a few steps.
  if (!KeywordEntries.MayHold(name)) return kAbsent;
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
  if (!PoolsAndEntriesHold(*this, reason)) return false;
  auto fail = [reason](const char* why) {
    if (reason) *reason = why;
    return false;
  };
  const rules_internal::LoadChecks checks = ChecksOf(*this);
  for (int e = 0; e < KeywordEntries.GetSize(); ++e) {
    for (const auto& rule : KeywordEntries.GetAt(e)->Rules) {
      if (!rules_internal::LoadChecks::InPool(rule->CmdType, checks.cmd_types))
        return fail(rules_internal::kBadCommandType);
      for (const auto& item : rule->Items) {
        if (item.Kinds.size() != item.Values.size()) return fail(rules_internal::kUnequalItem);
        if (!checks.ItemFits(item)) return fail(rules_internal::kBadTestText);
      }
      for (const auto* records : {&rule->Actions, &rule->PhraseActions, &rule->ExecuteActions}) {
        for (const CActionPhrase& r : *records) {
          if (!checks.RecordFits(r)) return fail(rules_internal::kBadRecordText);
        }
      }
    }
  }
  return true;
}

void CCompiledRuleTable::Serialize(platform::archive::Archive& ar) {
  if (ar.IsLoading()) Clear();
  for (CFixedAndOrderStrArray& pool : StringPools) pool.Serialize(ar);
  if (!ar.IsLoading()) {
    rules_internal::StoredRules stored;
    {
      const rules_internal::StoredRulesScope scope(&stored);
      KeywordEntries.Serialize(ar);
    }
    for (int16_t& r : Reserved) ar.Transfer(r);
    return;
  }
  // The pools come first: the rules are checked against them as they are
  // read, rather than in a second walk over tens of thousands of them.
  rules_internal::LoadChecks checks = ChecksOf(*this);
  checks.first_object = ar.ObjectCount();
  {
    const rules_internal::LoadChecksScope scope(&checks);
    KeywordEntries.Serialize(ar);
  }
  for (int16_t& r : Reserved) ar.Transfer(r);
  size_t rules = 0;
  for (int e = 0; e < KeywordEntries.GetSize(); ++e) rules += KeywordEntries.GetAt(e)->Rules.size();
  std::string reason;
  if (ar.ok()) {
    const bool held =
        checks.rules_checked == rules ? PoolsAndEntriesHold(*this, &reason) : Validate(&reason);
    if (!held) ar.Fail(reason);
  }
  if (!ar.ok()) Clear();
}

}  // namespace qob
