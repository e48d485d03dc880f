// CCompiledRuleTable: the compiled rules of one rule file, grouped by
// keyword, with every text the rules use kept once in numbered pools.
//
// The table owns its pools and keyword entries. A compile fills it, an
// archive loads it, the matcher reads it. Pool indices are stable: a pool
// only grows during a compile and is emptied as a whole by Clear, so an
// index stored in a record stays valid as long as the table. Const members
// may be used from several threads at once; changes need one writer.
//
// Archive form (a file format inside the data archives; the owner writes
// the data with no class reference): pools 0 to 21, the keyword entries as
// an object array, then the three Reserved values. A rule equal to one
// stored before in the table is stored as a reference back to it, and
// loads as that rule, shared by the entries that hold it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/archive/archive.h"
#include "qob/rules/api.h"
#include "qob/rules/ordered_array.h"
#include "qob/rules/rule_records.h"
#include "qob/rules/string_pool.h"

namespace qob {

// The pools of a table and the texts each holds.
enum RulePool : int {
  kKeywordTexts = 0,       // KWRD tests
  kTypeLists = 1,          // TYPE tests
  kWordLists = 2,          // WORD tests
  kFirstUpperLists = 3,    // FUPR tests
  kAllUpperLists = 4,      // AUPR tests
  kSuffixLists = 5,        // SUFFIX tests
  kPrefixLists = 6,        // PREFFIX tests
  kFindLists = 7,          // FIND tests
  kFieldLists = 10,        // FIELD tests (8, 9 and 11 stay empty)
  kTranslationTexts = 12,  // TRANSLATION settings
  kGramTypeTexts = 13,     // GRAMTYPE settings
  kInsertTexts = 14,       // INSERT settings with a text
  kSemFieldTexts = 15,     // CATEGORY settings
  kAddKeyTexts = 16,       // ADDKEY settings
  kAddDataTexts = 17,      // ADDDATA settings
  kCmdTypeNames = 18,      // CMDTYPE clauses
  kKeyTexts = 19,          // KEY settings
  kAddBackTexts = 20,      // ADDBACK settings
  kRulePoolCount = 22,     // pool 21 stays empty
};

// The keyword entries of a table, sorted by name. Find answers positions.
class QOB_RULES_API CObOrderStrArray final : public CObOrderArray<CKeyWordEntry> {
 public:
  // The position itself.
  int ValueAt(int i) const override { return i; }
};

class QOB_RULES_API CCompiledRuleTable : public platform::archive::Serializable {
  PLATFORM_DECLARE_SERIAL(CCompiledRuleTable)

 public:
  // Entry positions are 16-bit and 0xFFFF means "absent".
  static constexpr int kMaxEntries = 0xFFFF;
  static constexpr int kAbsent = 0xFFFF;

  // An empty table (runs Clear).
  CCompiledRuleTable();
  ~CCompiledRuleTable() override;

  // Empties every pool and deletes every keyword entry; Reserved := -1.
  void Clear();
  // Position of the entry named `name` (byte-wise, case-sensitive);
  // kAbsent when there is none.
  int FindEntryIndex(std::string_view name) const;
  // The entry at a position; null outside the table.
  CKeyWordEntry* EntryAt(int position) const;
  // The entry named `name`, or null.
  CKeyWordEntry* FindEntry(std::string_view name) const { return EntryAt(FindEntryIndex(name)); }
  // The text of a record field's index in pool `pool`. The index is read
  // as an unsigned 16-bit value (so -1 and 0xFFFF mean "none"); null for
  // "none", an unknown pool or an index outside the pool.
  const std::string* PoolText(int pool, int index) const;
  // Moves the contents of `other` into this table (this table's contents
  // are deleted); `other` is left empty.
  void TakeFrom(CCompiledRuleTable& other);

  // Loading replaces the contents; a table that fails the checks below
  // fails the archive and is left empty: each pool consistent, at most
  // kMaxEntries entries, items with as many values as kinds, and every pool
  // index held by an item or a record inside its pool.
  void Serialize(platform::archive::Archive& ar) override;
  // The checks of Serialize; false with a reason when one fails.
  bool Validate(std::string* reason) const;

  std::array<CFixedAndOrderStrArray, kRulePoolCount> StringPools;
  std::array<int16_t, 3> Reserved{-1, -1, -1};  // always -1, kept through archives
  CObOrderStrArray KeywordEntries;              // owned, sorted by name
};

}  // namespace qob
