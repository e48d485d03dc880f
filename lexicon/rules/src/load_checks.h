// LoadChecks: the pool bounds a rule table checks the rules it loads
// against, applied while each rule is read instead of in a walk over the
// whole table afterwards.
//
// A pair's tables hold tens of thousands of rules with hundreds of
// thousands of tests and records; each value is checked where the reader
// has it at hand. A table sets the checks for its thread while it reads its
// entries (LoadChecksScope); the rule readers ask ActiveLoadChecks and
// check nothing when there are none. The failures are those of
// CCompiledRuleTable::Validate, with its messages.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "qob/rules/rule_records.h"

namespace qob::rules_internal {

struct LoadChecks {
  // The bound of a test's value by its kind: the size of the kind's pool.
  // A test of an unknown kind (kKindSlots or more included) never reads
  // its text, so any value passes.
  static constexpr size_t kKindSlots = 16;
  static constexpr uint32_t kAnyValue = 0x10000;
  std::array<uint32_t, kKindSlots> value_bounds{};
  uint32_t cmd_types = 0;
  // The sizes of the pools a record's text fields name.
  uint32_t insert_texts = 0;
  uint32_t gram_types = 0;
  uint32_t translations = 0;
  uint32_t sem_fields = 0;
  uint32_t add_keys = 0;
  uint32_t add_data = 0;
  uint32_t keys = 0;
  uint32_t add_backs = 0;
  // The rules read under these checks. The table compares it with the
  // rules it holds, and walks them itself when a rule went unchecked.
  mutable size_t rules_checked = 0;
  // The archive's number of the table's first object: a rule may name one
  // read before it in its own table (and checked there), from here on.
  uint32_t first_object = 0;
  // The short tags of the item and record classes in the archive being
  // read, once it knows them (0 until then): a class's number never
  // changes, and a table asks for them for each of its rules.
  mutable uint16_t item_tag = 0;
  mutable uint16_t record_tag = 0;
  // Where a rule's list of records is gathered before it is joined to the
  // rule (its block sized once); kept for the table's reading.
  mutable CActionList::Builder records;

  // A field that is "not set" (-1) or an index inside a pool of `size`.
  static bool InPool(int16_t field, uint32_t size) {
    return field == -1 || static_cast<uint16_t>(field) < size;
  }
  bool ValueFits(int16_t kind, int16_t value) const {
    const auto k = static_cast<uint16_t>(kind);
    const uint32_t bound = k < kKindSlots ? value_bounds[k] : kAnyValue;
    return static_cast<uint16_t>(value) < bound;
  }
  bool ItemFits(const CItemKeyWord& item) const {
    if (item.Kinds.size() != item.Values.size()) return false;
    for (size_t t = 0; t < item.Kinds.size(); ++t) {
      if (!ValueFits(item.Kinds[t], item.Values[t])) return false;
    }
    return true;
  }
  bool RecordFits(const CActionPhrase& r) const {
    return InPool(r.InsertText, insert_texts) && InPool(r.GramType, gram_types) &&
           InPool(r.Translation, translations) && InPool(r.SemField, sem_fields) &&
           InPool(r.AddKey, add_keys) && InPool(r.AddData, add_data) && InPool(r.Key, keys) &&
           InPool(r.AddBack, add_backs);
  }
  // RecordFits for a record still in its archive block (the layout
  // CActionPhrase::ReadFields reads): forty little-endian values in
  // declaration order but for InsertNumber and InsertText, which travel
  // after GramType and Translation.
  // `set` is the record's set-field mask (bit i for the i-th field in
  // declaration order): a record with none of the pooled fields set fits.
  bool ArchivedRecordFits(const uint8_t* block, uint64_t set) const {
    // InsertText to Key (fields 30 to 36) and AddBack (39).
    constexpr uint64_t kPooled = uint64_t{0x7F} << 30 | uint64_t{1} << 39;
    if ((set & kPooled) == 0) return true;
    const auto field = [block](size_t slot) {
      return static_cast<int16_t>(block[2 * slot] | block[2 * slot + 1] << 8);
    };
    return InPool(field(32), insert_texts) && InPool(field(29), gram_types) &&
           InPool(field(30), translations) && InPool(field(33), sem_fields) &&
           InPool(field(34), add_keys) && InPool(field(35), add_data) && InPool(field(36), keys) &&
           InPool(field(39), add_backs);
  }
};

// The messages of a failed check, as Validate gives them.
inline constexpr const char* kBadTestText = "bad test text in a rule table";
inline constexpr const char* kBadRecordText = "bad record text in a rule table";
inline constexpr const char* kBadCommandType = "bad command type in a rule table";
inline constexpr const char* kUnequalItem = "item with unequal kinds and values";

// While a table is stored: its rules stored so far, by their contents, so
// that a rule equal to one stored before is stored as a reference to it
// (a keyword list gives each of its keywords the same rules).
class StoredRules {
 public:
  // The rule stored before with the contents of `rule`, or `rule` itself
  // (now known) when there is none.
  const CMatchItem* SameAs(const CMatchItem& rule);

 private:
  std::unordered_map<std::string, const CMatchItem*> by_contents_;
};

// The stored rules of the table this thread is storing, or null.
StoredRules* ActiveStoredRules();

// Makes `rules` the thread's active stored rules for its lifetime, then
// puts back those active before.
class StoredRulesScope {
 public:
  explicit StoredRulesScope(StoredRules* rules);
  ~StoredRulesScope();
  StoredRulesScope(const StoredRulesScope&) = delete;
  StoredRulesScope& operator=(const StoredRulesScope&) = delete;

 private:
  StoredRules* previous_;
};

// The checks of the table this thread is loading, or null.
const LoadChecks* ActiveLoadChecks();

// Makes `checks` the thread's active checks for its lifetime, then puts
// back those active before.
class LoadChecksScope {
 public:
  explicit LoadChecksScope(const LoadChecks* checks);
  ~LoadChecksScope();
  LoadChecksScope(const LoadChecksScope&) = delete;
  LoadChecksScope& operator=(const LoadChecksScope&) = delete;

 private:
  const LoadChecks* previous_;
};

}  // namespace qob::rules_internal
