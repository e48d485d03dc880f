#include "qob/rules/rule_records.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <new>
#include <vector>

#include "load_checks.h"
#include "qob/rules/object_array.h"

namespace qob {

namespace rules_internal {
namespace {
thread_local const LoadChecks* active_load_checks = nullptr;
thread_local StoredRules* active_stored_rules = nullptr;

// The contents of a rule, as bytes: two rules with the same bytes store
// the same data.
std::string ContentsOf(const CMatchItem& rule) {
  std::string bytes(rule.GetClass().name);
  bytes.push_back('\0');
  auto put = [&bytes](int value) {
    const auto v = static_cast<uint16_t>(value);
    bytes.push_back(static_cast<char>(v & 0xFF));
    bytes.push_back(static_cast<char>(v >> 8));
  };
  put(rule.AnchorItem);
  put(rule.CmdType);
  put(static_cast<int>(rule.Items.size()));
  for (const CItemKeyWord& item : rule.Items) {
    put(static_cast<int>(item.Kinds.size()));
    for (const int16_t kind : item.Kinds) put(kind);
    put(static_cast<int>(item.Values.size()));
    for (const int16_t value : item.Values) put(value);
  }
  for (const auto* records : {&rule.Actions, &rule.PhraseActions, &rule.ExecuteActions}) {
    put(static_cast<int>(records->size()));
    for (const CActionPhrase& r : *records) {
      put(r.Present ? 1 : 0);
      for (const CActionPhrase::Field field : CActionPhrase::kDeclarationOrder) put(r.*field);
    }
  }
  return bytes;
}

}  // namespace

const LoadChecks* ActiveLoadChecks() { return active_load_checks; }

const CMatchItem* StoredRules::SameAs(const CMatchItem& rule) {
  return by_contents_.try_emplace(ContentsOf(rule), &rule).first->second;
}

StoredRules* ActiveStoredRules() { return active_stored_rules; }

StoredRulesScope::StoredRulesScope(StoredRules* rules) : previous_(active_stored_rules) {
  active_stored_rules = rules;
}

StoredRulesScope::~StoredRulesScope() { active_stored_rules = previous_; }

LoadChecksScope::LoadChecksScope(const LoadChecks* checks) : previous_(active_load_checks) {
  active_load_checks = checks;
}

LoadChecksScope::~LoadChecksScope() { active_load_checks = previous_; }

}  // namespace rules_internal

// --------------------------------------------------------- CItemTestValues

void CItemTestValues::Serialize(platform::archive::Archive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(size_));
    for (size_t i = 0; i < size_; ++i) ar.WriteI16(values_[i]);
    return;
  }
  size_ = 0;
  // The common case at once: the count and the values at hand in the
  // stream (a pair's tables hold tens of thousands of items, two arrays
  // each).
  platform::archive::Stream& stream = ar.stream();
  if (ar.ok() && stream.ReadyBytes() >= 2 + kCapacity * 2) {
    const uint8_t* at = stream.PeekReady();
    const size_t count = static_cast<size_t>(at[0] | (at[1] << 8));
    if (count <= kCapacity) {
      for (size_t i = 0; i < count; ++i) {
        values_[i] =
            static_cast<int16_t>(static_cast<uint16_t>(at[2 + 2 * i] | (at[3 + 2 * i] << 8)));
      }
      size_ = static_cast<uint8_t>(count);
      stream.SkipReady(2 + 2 * count);
      return;
    }
  }
  const uint32_t n = ar.ReadCount(2);
  if (!ar.ok()) return;
  if (n > kCapacity) return ar.Fail("item with more tests than an item holds");
  uint8_t block[kCapacity * 2];
  if (!ar.ReadBytes(block, size_t{n} * 2)) return;
  for (size_t i = 0; i < n; ++i) {
    values_[i] =
        static_cast<int16_t>(static_cast<uint16_t>(block[2 * i] | (block[2 * i + 1] << 8)));
  }
  size_ = static_cast<uint8_t>(n);
}

// ------------------------------------------------------------ CItemKeyWord

const platform::archive::ClassInfo& CItemKeyWord::StaticClass() {
  // Not registered and never created by an archive: items are read into
  // the rule that holds them.
  static const platform::archive::ClassInfo info{"CItemKeyWord", 1, nullptr};
  return info;
}

void CItemKeyWord::Clear() {
  Kinds.clear();
  Values.clear();
}

void CItemKeyWord::Serialize(platform::archive::Archive& ar) {
  Kinds.Serialize(ar);
  Values.Serialize(ar);
  if (ar.IsLoading() && ar.ok() && Kinds.size() != Values.size()) {
    ar.Fail("item with unequal kinds and values");
  }
}

// -------------------------------------------------------------- CMatchItem

PLATFORM_IMPLEMENT_SERIAL(CMatchItem, "CMatchItem", 1)

CMatchItem::~CMatchItem() = default;

void CMatchItem::Clear() {
  Items.clear();
  Actions.clear();
  PhraseActions.clear();
  ExecuteActions.clear();
  AnchorItem = -1;
  CmdType = -1;
}

void CMatchItem::CopyFrom(const CMatchItem& other) {
  if (&other == this) return;
  Clear();
  AnchorItem = other.AnchorItem;
  CmdType = other.CmdType;
  Items = other.Items;
  Actions = other.Actions;
  PhraseActions = other.PhraseActions;
  ExecuteActions = other.ExecuteActions;
}

void CMatchItem::ComputeAnchorItem() {
  AnchorItem = -1;
  for (size_t i = 0; i < Items.size(); ++i) {
    const CItemKeyWord& item = Items[i];
    if (!item.Kinds.empty() && item.Kinds.front() == kMatchKwrd) {
      // A rule never holds more items than a 16-bit index can name; the
      // compiler refuses longer ones.
      AnchorItem = static_cast<int16_t>(i);
      return;
    }
  }
}

namespace {

uint16_t Le16(const uint8_t* at) { return static_cast<uint16_t>(at[0] | (at[1] << 8)); }

// Archive::ReadCount, with its common case written here: a 16-bit count
// whose least items lie at hand. A pair's tables read four counts for each
// of their tens of thousands of rules, and the archive's own reading is a
// call away from this library.
uint32_t ReadCountAtHand(platform::archive::Archive& ar, size_t min_item_bytes) {
  platform::archive::Stream& stream = ar.stream();
  const size_t ready = stream.ReadyBytes();
  if (ready >= 2 && ar.ok()) {
    const uint32_t n = Le16(stream.PeekReady());
    if (n != 0xFFFF && static_cast<uint64_t>(n) * min_item_bytes <= ready - 2) {
      stream.SkipReady(2);
      return n;
    }
  }
  return ar.ReadCount(min_item_bytes);
}

// ar.ShortClassTag(cls), kept in `*known` once the archive knows it (a
// class's tag never changes); asked of the archive each time without one.
uint16_t ClassTag(const platform::archive::Archive& ar, const platform::archive::ClassInfo& cls,
                  uint16_t* known) {
  if (known == nullptr) return ar.ShortClassTag(cls);
  if (*known == 0) *known = ar.ShortClassTag(cls);
  return *known;
}

// Reads the items from `first` on straight from the bytes at hand while
// each is a new object of the item class (`tag`) with as many values as
// kinds, at most CItemTestValues::kCapacity: all of them, in a table as
// built. Each item is checked as it is taken when `checks` is given; one
// that fails them fails the archive. Answers the position of the first
// item it left to the checked reading.
size_t ReadItemsAtHand(platform::archive::Archive& ar, uint16_t tag,
                       std::pmr::vector<CItemKeyWord>& items, size_t first,
                       const rules_internal::LoadChecks* checks) {
  platform::archive::Stream& stream = ar.stream();
  const uint8_t* const begin = stream.PeekReady();
  const uint8_t* const end = begin + stream.ReadyBytes();
  const uint8_t* at = begin;
  size_t i = first;
  bool fits = true;
  for (; i < items.size(); ++i) {
    // The tag, the kinds with their count, the values with theirs.
    if (end - at < 4 || Le16(at) != tag) break;
    const size_t kinds = Le16(at + 2);
    // Most items hold one test: its kind and value are taken at once.
    if (kinds == 1 && end - at >= 10 && Le16(at + 6) == 1) {
      CItemKeyWord& item = items[i];
      item.Kinds.AssignLittleEndian(at + 4, 1);
      item.Values.AssignLittleEndian(at + 8, 1);
      at += 10;
      if (checks && !checks->ValueFits(item.Kinds[0], item.Values[0])) {
        fits = false;
        ++i;
        break;
      }
      continue;
    }
    if (kinds > CItemTestValues::kCapacity || static_cast<size_t>(end - at) < 6 + 4 * kinds) break;
    const uint8_t* const values = at + 4 + 2 * kinds;
    if (Le16(values) != kinds) break;
    CItemKeyWord& item = items[i];
    item.Kinds.AssignLittleEndian(at + 4, kinds);
    item.Values.AssignLittleEndian(values + 2, kinds);
    at = values + 2 + 2 * kinds;
    if (checks && !checks->ItemFits(item)) {
      fits = false;
      ++i;
      break;
    }
  }
  stream.SkipReady(static_cast<size_t>(at - begin));
  ar.CountNewObjects(i - first);
  if (!fits) ar.Fail(rules_internal::kBadTestText);
  return i;
}

// A rule's items, an object array of CItemKeyWord held by value: each a new
// object, read into place (items hold no objects of their own, so nothing
// nests). A null or any other reference fails the archive; a failed load
// leaves the array empty.
void TransferItems(platform::archive::Archive& ar, std::pmr::vector<CItemKeyWord>& items,
                   const rules_internal::LoadChecks* checks) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(items.size()));
    for (CItemKeyWord& item : items) {
      ar.WriteNewObjectTag(CItemKeyWord::StaticClass());
      item.Serialize(ar);
    }
    return;
  }
  const platform::archive::ClassInfo& cls = CItemKeyWord::StaticClass();
  // The count is checked against the bytes left for its least items.
  items.clear();
  const uint32_t n = ReadCountAtHand(ar, CItemKeyWord::kMinArchiveBytes);
  if (n == 0) return;
  items.resize(n);
  // A pair's tables hold a hundred thousand items and more: once the
  // archive knows their class, the plain ones are taken from the bytes at
  // hand, and only the others go through the archive's checked reading.
  size_t i = 0;
  while (i < items.size() && ar.ok()) {
    const uint16_t tag = ClassTag(ar, cls, checks != nullptr ? &checks->item_tag : nullptr);
    if (tag != 0) i = ReadItemsAtHand(ar, tag, items, i, checks);
    if (i == items.size() || !ar.ok()) break;
    if (!ar.ReadNewObjectTag(cls)) {
      ar.Fail("missing element in an object array");
      break;
    }
    items[i].Serialize(ar);
    if (checks && ar.ok() && !checks->ItemFits(items[i])) ar.Fail(rules_internal::kBadTestText);
    ++i;
  }
  if (!ar.ok()) items.clear();
}

// Appends to `records`, up to `n` of them, the records straight from the
// bytes at hand while each is a new object of the record class (`tag`) or
// a null reference (a record not Present), and numbers the new ones. Each
// is checked as it is taken when `checks` is given; one that fails them
// fails the archive.
void ReadRecordsAtHand(platform::archive::Archive& ar, uint16_t tag, CActionList::Builder& records,
                       size_t n, const rules_internal::LoadChecks* checks) {
  constexpr size_t kRecordBytes = 2 + CActionPhrase::kArchiveBytes;
  platform::archive::Stream& stream = ar.stream();
  const uint8_t* const begin = stream.PeekReady();
  const uint8_t* const end = begin + stream.ReadyBytes();
  const uint8_t* at = begin;
  size_t taken = 0;
  bool fits = true;
  for (size_t left = n - records.size(); left > 0 && end - at >= 2; --left) {
    const uint16_t at_hand = Le16(at);
    if (at_hand == 0) {
      records.AddNotPresent();
      at += 2;
      continue;
    }
    if (at_hand != tag || static_cast<size_t>(end - at) < kRecordBytes) break;
    const uint8_t* const block = at + 2;
    const uint64_t set = records.AddArchived(block);
    at += kRecordBytes;
    ++taken;
    if (checks && !checks->ArchivedRecordFits(block, set)) {
      fits = false;
      break;
    }
  }
  stream.SkipReady(static_cast<size_t>(at - begin));
  ar.CountNewObjects(taken);
  if (!fits) ar.Fail(rules_internal::kBadRecordText);
}

// An object array of records: each element a new object of the record
// class, or a null reference for a record not Present.
void TransferRecordsInFull(platform::archive::Archive& ar, CActionList& list,
                           const rules_internal::LoadChecks* checks) {
  const platform::archive::ClassInfo& cls = CActionPhrase::StaticClass();
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(list.size()));
    for (CActionPhrase record : list) {
      if (!record.Present) {
        ar.WriteObject(nullptr);
        continue;
      }
      ar.WriteNewObjectTag(cls);
      record.Serialize(ar);
    }
    return;
  }
  list.clear();
  // Every element takes at least its two-byte reference (a null one); what
  // is reserved ahead is bounded by the whole records the bytes at hand
  // can hold, so a count the input cannot back allocates nothing big.
  const uint32_t n = ReadCountAtHand(ar, 2);
  if (n == 0) return;
  // The records are gathered in the list's form as they are read, then
  // joined to the rule's list at once (its block is sized once).
  CActionList::Builder own;
  CActionList::Builder& records = checks != nullptr ? checks->records : own;
  records.clear();
  // As with items: new records of a class the archive knows, and null
  // ones, are taken by their tag at hand and numbered together.
  uint16_t* const known_tag = checks != nullptr ? &checks->record_tag : nullptr;
  while (records.size() < n && ar.ok()) {
    const uint16_t tag = ClassTag(ar, cls, known_tag);
    if (tag != 0) ReadRecordsAtHand(ar, tag, records, n, checks);
    if (records.size() == n || !ar.ok()) break;
    if (ar.ReadNewObjectTag(cls)) {
      CActionPhrase record;
      record.Serialize(ar);
      if (checks && ar.ok() && !checks->RecordFits(record)) {
        ar.Fail(rules_internal::kBadRecordText);
      }
      records.Add(record);
    } else if (ar.ok()) {
      records.AddNotPresent();
    }
  }
  if (ar.ok()) list.assign(records);
}

// TransferRecordsInFull, but an empty array at hand read into an empty
// list is taken here: most rules leave some of their three blocks empty,
// and a pair's tables read tens of thousands of rules.
inline void TransferRecords(platform::archive::Archive& ar, CActionList& list,
                            const rules_internal::LoadChecks* checks) {
  platform::archive::Stream& at_hand = ar.stream();
  if (ar.IsLoading() && list.empty() && ar.ok() && at_hand.ReadyBytes() >= 2 &&
      Le16(at_hand.PeekReady()) == 0) {
    at_hand.SkipReady(2);
    return;
  }
  TransferRecordsInFull(ar, list, checks);
}

}  // namespace

void CMatchItem::Serialize(platform::archive::Archive& ar) {
  // The checks of a table being loaded; none when storing.
  const rules_internal::LoadChecks* checks =
      ar.IsLoading() ? rules_internal::ActiveLoadChecks() : nullptr;
  TransferItems(ar, Items, checks);
  TransferRecords(ar, Actions, checks);
  TransferRecords(ar, PhraseActions, checks);
  TransferRecords(ar, ExecuteActions, checks);
  // The two numbers that end every rule, at hand in a table as built.
  platform::archive::Stream& stream = ar.stream();
  if (ar.IsLoading() && ar.ok() && stream.ReadyBytes() >= 4) {
    const uint8_t* at = stream.PeekReady();
    AnchorItem = static_cast<int16_t>(Le16(at));
    CmdType = static_cast<int16_t>(Le16(at + 2));
    stream.SkipReady(4);
  } else {
    ar.Transfer(AnchorItem);
    ar.Transfer(CmdType);
  }
  if (!checks || !ar.ok()) return;
  if (!rules_internal::LoadChecks::InPool(CmdType, checks->cmd_types)) {
    ar.Fail(rules_internal::kBadCommandType);
    return;
  }
  ++checks->rules_checked;
}

// ------------------------------------------------------------ CRuleStorage

CRuleStorage::~CRuleStorage() {
  while (last_ != nullptr) {
    Block* const previous = last_->previous;
    ::operator delete(last_);
    last_ = previous;
  }
}

void* CRuleStorage::do_allocate(size_t bytes, size_t alignment) {
  // Alignments are powers of two; a block's room starts at the largest
  // fundamental alignment.
  const auto aligned = [alignment](char* at) {
    const auto address = reinterpret_cast<uintptr_t>(at);
    return reinterpret_cast<char*>((address + alignment - 1) & ~(uintptr_t{alignment} - 1));
  };
  char* place = at_ == nullptr ? nullptr : aligned(at_);
  if (place == nullptr || place > end_ || static_cast<size_t>(end_ - place) < bytes) {
    constexpr size_t kHeader = alignof(std::max_align_t);
    static_assert(sizeof(Block) <= kHeader);
    const size_t room = std::max(next_block_, bytes + alignment);
    auto* block = static_cast<Block*>(::operator new(kHeader + room));
    block->previous = last_;
    last_ = block;
    at_ = reinterpret_cast<char*>(block) + kHeader;
    end_ = at_ + room;
    place = aligned(at_);
  }
  at_ = place + bytes;
  used_ += bytes;
  return place;
}

// ----------------------------------------------------------- CKeyWordEntry

PLATFORM_IMPLEMENT_SERIAL(CKeyWordEntry, "CKeyWordEntry", 1)

void CRuleDeleter::operator()(CMatchItem* rule) const {
  if (borrowed) return;
  if (in_entry_storage) {
    rule->~CMatchItem();
  } else {
    delete rule;
  }
}

CKeyWordEntry::~CKeyWordEntry() {
  // The rules go before the storage some of them lie in.
  Rules.clear();
}

void CKeyWordEntry::Clear() {
  CStringWordArrayEntry::Clear();
  Rules.clear();
  storage_.reset();
}

void CKeyWordEntry::CopyFrom(const CKeyWordEntry& other) {
  if (&other == this) return;
  Clear();
  Text = other.Text;
  Value = other.Value;
  Words = other.Words;
  AppendCopies(other.Rules, Rules);
}

void CKeyWordEntry::AppendRules(const CKeyWordEntry& other) {
  if (&other == this) {
    // Copy first: appending to the list being read would never end.
    std::vector<CMatchItemPtr> copies;
    AppendCopies(other.Rules, copies);
    for (auto& rule : copies) Rules.push_back(std::move(rule));
    return;
  }
  AppendCopies(other.Rules, Rules);
}

void CKeyWordEntry::Serialize(platform::archive::Archive& ar) {
  CStringWordArrayEntry::Serialize(ar);
  SerializeRules(ar);
}

void CKeyWordEntry::SerializeRules(platform::archive::Archive& ar) {
  if (ar.IsStoring()) {
    rules_internal::StoredRules* stored = rules_internal::ActiveStoredRules();
    ar.WriteCount(static_cast<uint32_t>(Rules.size()));
    for (const auto& rule : Rules) {
      ar.WriteObject(stored != nullptr && rule ? stored->SameAs(*rule) : rule.get());
    }
    return;
  }
  // An object array of rules, each a new object of the rule class or a
  // reference back to a rule read before in the table (in this entry when
  // it is read outside a table); a null or any other reference fails the
  // archive, and a failed load leaves the entry without rules. The new
  // rules are made in the entry's storage.
  Rules.clear();
  storage_.reset();
  const rules_internal::LoadChecks* checks = rules_internal::ActiveLoadChecks();
  const uint32_t first = checks != nullptr ? checks->first_object : ar.ObjectCount();
  const uint32_t n = ar.ReadCount(2);
  if (n == 0 || !ar.ok()) return;
  // The first block holds about what a rule of a table as built takes
  // with its items and records; the next ones are sized from what the
  // rules read so far took, for the rules still to come. No block is
  // sized past kMaxBlock (a larger request still gets its room).
  constexpr size_t kBytesPerRule = 384;
  constexpr size_t kSlack = 256;
  constexpr size_t kMaxBlock = size_t{1} << 20;
  const size_t backed = std::min<size_t>(n, ar.stream().Remaining() / 2);
  storage_ = std::make_unique<CRuleStorage>(
      std::min(std::max<size_t>(backed, 1) * kBytesPerRule, kMaxBlock));
  Rules.reserve(backed);
  const platform::archive::ClassInfo& cls = CMatchItem::StaticClass();
  for (uint32_t i = 0; i < n && ar.ok(); ++i) {
    platform::archive::Serializable* earlier = nullptr;
    if (!ar.ReadNewOrEarlierObject(cls, first, earlier)) break;
    if (earlier != nullptr) {
      // Checked where it was read.
      CMatchItemPtr rule(static_cast<CMatchItem*>(earlier), CRuleDeleter{});
      rule.get_deleter().borrowed = true;
      Rules.push_back(std::move(rule));
      if (checks != nullptr) ++checks->rules_checked;
      continue;
    }
    if (i > 0) {
      const size_t left = std::min<size_t>(n - i, backed);
      const size_t average = storage_->used() / i;
      const bool small = average == 0 || left <= kMaxBlock / average;
      storage_->SetNextBlock(small ? std::min(average * left + kSlack, kMaxBlock) : kMaxBlock);
    }
    void* place = storage_->allocate(sizeof(CMatchItem), alignof(CMatchItem));
    CMatchItemPtr rule(new (place) CMatchItem(storage_.get()), CRuleDeleter{});
    rule.get_deleter().in_entry_storage = true;
    ar.NoteObjectRead(rule.get());
    rule->CMatchItem::Serialize(ar);
    Rules.push_back(std::move(rule));
  }
  if (!ar.ok()) {
    Rules.clear();
    storage_.reset();
  }
}

}  // namespace qob
