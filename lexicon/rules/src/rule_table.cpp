#include "qob/rules/rule_table.h"

#include <string>

namespace qob {
namespace {

// Is a record field either "not set" or an index inside `pool`?
bool FieldInPool(const CCompiledRuleTable& table, int16_t field, int pool) {
  return field == -1 || table.PoolText(pool, field) != nullptr;
}

bool ValidateRecords(const CCompiledRuleTable& table,
                     const std::vector<std::unique_ptr<CActionPhrase>>& records) {
  for (const auto& r : records) {
    if (!FieldInPool(table, r->InsertText, kInsertTexts) ||
        !FieldInPool(table, r->GramType, kGramTypeTexts) ||
        !FieldInPool(table, r->Translation, kTranslationTexts) ||
        !FieldInPool(table, r->SemField, kSemFieldTexts) ||
        !FieldInPool(table, r->AddKey, kAddKeyTexts) ||
        !FieldInPool(table, r->AddData, kAddDataTexts) || !FieldInPool(table, r->Key, kKeyTexts) ||
        !FieldInPool(table, r->AddBack, kAddBackTexts)) {
      return false;
    }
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
  for (const CFixedAndOrderStrArray& pool : StringPools) {
    if (!pool.IsConsistent()) return fail("inconsistent string pool in a rule table");
  }
  if (KeywordEntries.GetSize() > kMaxEntries)
    return fail("too many keyword entries in a rule table");
  for (int e = 0; e < KeywordEntries.GetSize(); ++e) {
    for (const auto& rule : KeywordEntries.GetAt(e)->Rules) {
      if (!FieldInPool(*this, rule->CmdType, kCmdTypeNames))
        return fail("bad command type in a rule table");
      for (const auto& item : rule->Items) {
        for (size_t t = 0; t < item.Kinds.size(); ++t) {
          const int pool = PoolOfMatchKind(item.Kinds[t]);
          // Tests of unknown kinds always hold and never read their text.
          if (pool >= 0 && !PoolText(pool, item.Values[t]))
            return fail("bad test text in a rule table");
        }
      }
      if (!ValidateRecords(*this, rule->Actions) || !ValidateRecords(*this, rule->PhraseActions) ||
          !ValidateRecords(*this, rule->ExecuteActions)) {
        return fail("bad record text in a rule table");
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
