#include "qob/rules/rule_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qob {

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
  auto fail = [reason](const char* why) {
    if (reason) *reason = why;
    return false;
  };
  std::array<uint32_t, kRulePoolCount> sizes{};
  for (size_t p = 0; p < StringPools.size(); ++p) {
    if (!StringPools[p].IsConsistent()) return fail("inconsistent string pool in a rule table");
    sizes[p] = static_cast<uint32_t>(StringPools[p].GetSize());
  }
  if (KeywordEntries.GetSize() > kMaxEntries)
    return fail("too many keyword entries in a rule table");
  // A pair's tables hold tens of thousands of rules, each checked here at
  // every open, most with a list of records or two left empty: the checks
  // are written out in one loop, with the pool of a test's kind looked up
  // by table.
  //
  // A record field is "not set" (-1) or an index inside its pool.
  auto in_pool = [&sizes](int16_t field, int pool) {
    return field == -1 || static_cast<uint16_t>(field) < sizes[static_cast<size_t>(pool)];
  };
  auto record_in_pools = [&in_pool](const CActionPhrase& r) {
    return in_pool(r.InsertText, kInsertTexts) && in_pool(r.GramType, kGramTypeTexts) &&
           in_pool(r.Translation, kTranslationTexts) && in_pool(r.SemField, kSemFieldTexts) &&
           in_pool(r.AddKey, kAddKeyTexts) && in_pool(r.AddData, kAddDataTexts) &&
           in_pool(r.Key, kKeyTexts) && in_pool(r.AddBack, kAddBackTexts);
  };
  // The bound of a test's value by its kind: the size of the kind's pool
  // (a test's text is never "none", which is 0xFFFF as a 16-bit value); a
  // test of an unknown kind always holds and never reads its text, so any
  // value passes.
  constexpr uint32_t kAnyValue = 0x10000;
  constexpr size_t kKindSlots = 16;
  std::array<uint32_t, kKindSlots> value_bounds{};
  for (size_t kind = 0; kind < kKindSlots; ++kind) {
    const int pool = PoolOfMatchKind(static_cast<int>(kind));
    value_bounds[kind] = pool >= 0 ? sizes[static_cast<size_t>(pool)] : kAnyValue;
  }
  auto value_bound = [&value_bounds](int16_t kind) {
    const auto k = static_cast<uint16_t>(kind);
    return k < kKindSlots ? value_bounds[k] : kAnyValue;
  };
  for (int e = 0; e < KeywordEntries.GetSize(); ++e) {
    for (const auto& rule : KeywordEntries.GetAt(e)->Rules) {
      if (!in_pool(rule->CmdType, kCmdTypeNames)) return fail("bad command type in a rule table");
      for (const auto& item : rule->Items) {
        if (item.Kinds.size() != item.Values.size())
          return fail("item with unequal kinds and values");
        for (size_t t = 0; t < item.Kinds.size(); ++t) {
          if (static_cast<uint16_t>(item.Values[t]) >= value_bound(item.Kinds[t]))
            return fail("bad test text in a rule table");
        }
      }
      for (const auto* records : {&rule->Actions, &rule->PhraseActions, &rule->ExecuteActions}) {
        for (const CActionPhrase& r : *records) {
          if (!record_in_pools(r)) return fail("bad record text in a rule table");
        }
      }
    }
  }
  return true;
}

void CCompiledRuleTable::Serialize(platform::archive::Archive& ar) {
  if (ar.IsLoading()) Clear();
  for (CFixedAndOrderStrArray& pool : StringPools) pool.Serialize(ar);
  KeywordEntries.Serialize(ar);
  for (int16_t& r : Reserved) ar.Transfer(r);
  if (!ar.IsLoading()) return;
  std::string reason;
  if (ar.ok() && !Validate(&reason)) ar.Fail(reason);
  if (!ar.ok()) Clear();
}

}  // namespace qob
