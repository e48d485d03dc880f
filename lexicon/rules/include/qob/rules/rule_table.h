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
// the data with no class reference): pools 0 to 21; the keyword entries as
// a count, then per entry its name and the offset and length of its block;
// the blocks, one run of bytes after its length and its checksum
// (RuleBlocksChecksum); then the three Reserved values. A block is an
// archive of its own holding one entry's rules (a rule equal to one stored
// before in the block as a reference back to it); entries with equal rules
// share one block.
//
// Loading reads the names, takes the blocks as one run of the file (mapped:
// the pages are shared with every process that opens the pair, and a file
// is replaced, never cut in place) and checks their checksum (a damaged
// file fails there, as a whole), then hands the checked pages back (they
// are read from the file again where touched, and so is a block's once its
// entry has read it): an entry's rules are
// read and checked the first time the entry is asked for (EntryAt, FindEntry),
// since a pair's tables hold some twenty thousand rules and a sentence
// asks for a few dozen of its entries. That first read happens under the
// table's lock, so several threads may ask at once. A block that passes the
// checksum yet fails its checks (a builder's fault) leaves its entry absent
// and sets BlockError.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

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

// The damage check of a table's blocks, stored by the builder and checked
// at loading (not a defence against forgery; it reads megabytes at every
// opening, so it must cost little per byte): two wrapping sums over the
// bytes as little-endian 64-bit words, the last padded with zeros. `words`
// changes with any change within one word; `weighted`, the sum of the
// first's running values, weighs each word by its place, so words moved or
// swapped change it too.
struct RuleBlocksSum {
  uint64_t words = 0;
  uint64_t weighted = 0;
  bool operator==(const RuleBlocksSum&) const = default;
};
QOB_RULES_API RuleBlocksSum RuleBlocksChecksum(std::string_view bytes);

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
  // The entry at a position, its rules read; null outside the table and
  // for an entry whose block failed its checks.
  CKeyWordEntry* EntryAt(int position) const {
    if (blocks_.empty()) return KnownEntryAt(position);
    if (position < 0 || position >= KeywordEntries.GetSize()) return nullptr;
    if (block_states_[static_cast<size_t>(position)].load(std::memory_order_acquire) == kBlockRead)
      return KeywordEntries.GetAt(position);
    return ReadBlock(position);
  }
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
  // The checks of Serialize; false with a reason when one fails. Reads
  // every block first.
  bool Validate(std::string* reason) const;
  // Reads the rules of every entry not read yet (for code that walks all
  // the entries). False when a block failed its checks.
  bool ReadAllBlocks() const;
  // Why the first block that failed its checks failed; empty when none did.
  std::string BlockError() const;

  std::array<CFixedAndOrderStrArray, kRulePoolCount> StringPools;
  std::array<int16_t, 3> Reserved{-1, -1, -1};  // always -1, kept through archives
  // Owned, sorted by name. An entry loaded from an archive holds its rules
  // only once EntryAt has read them: ask through EntryAt or FindEntry, or
  // run ReadAllBlocks before walking the entries' rules.
  CObOrderStrArray KeywordEntries;

 private:
  enum : uint8_t { kBlockUnread = 0, kBlockRead = 1, kBlockFailed = 2 };
  struct Block {
    uint32_t offset = 0;
    uint32_t length = 0;
  };
  // EntryAt of a table with no blocks (as compiled, or read whole).
  CKeyWordEntry* KnownEntryAt(int position) const;
  // The first look-up of an entry of a loaded table: reads and checks its
  // block under the lock; null when it fails.
  CKeyWordEntry* ReadBlock(int position) const;
  // Drops the blocks and their states.
  void ForgetBlocks();

  // Where each entry's rules lie in block_bytes_ (one per entry, by
  // position); empty for a table that was not loaded.
  std::vector<Block> blocks_;
  // The blocks' bytes, checked whole at loading.
  std::shared_ptr<const platform::archive::ByteRun> block_bytes_;
  // kBlockUnread until ReadBlock settles an entry; written under the lock.
  mutable std::unique_ptr<std::atomic<uint8_t>[]> block_states_;
  mutable std::mutex block_mutex_;
  mutable std::string block_error_;  // under the lock
};

}  // namespace qob
