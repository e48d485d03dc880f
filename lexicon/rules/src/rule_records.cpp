#include "qob/rules/rule_records.h"

#include "qob/rules/object_array.h"

namespace qob {

// --------------------------------------------------------- CItemTestValues

void CItemTestValues::Serialize(platform::archive::Archive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(size_));
    for (size_t i = 0; i < size_; ++i) ar.WriteI16(values_[i]);
    return;
  }
  size_ = 0;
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

PLATFORM_IMPLEMENT_SERIAL(CItemKeyWord, "CItemKeyWord", 1)

CItemKeyWord::~CItemKeyWord() = default;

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

// An object array of records, in place: each element a new object of the
// record class, or a null reference for a record not Present.
void TransferRecords(platform::archive::Archive& ar, std::vector<CActionPhrase>& records) {
  const platform::archive::ClassInfo& cls = CActionPhrase::StaticClass();
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(records.size()));
    for (CActionPhrase& record : records) {
      if (!record.Present) {
        ar.WriteObject(nullptr);
        continue;
      }
      ar.WriteNewObjectTag(cls);
      record.Serialize(ar);
    }
    return;
  }
  // Every element takes at least its two-byte reference, which bounds
  // what the count can make this allocate.
  records.assign(ar.ReadCount(2), CActionPhrase());
  for (CActionPhrase& record : records) {
    if (ar.ReadNewObjectTag(cls)) {
      record.Serialize(ar);
    } else if (ar.ok()) {
      record.Present = false;
    } else {
      break;
    }
  }
  if (!ar.ok()) records.clear();
}

}  // namespace

void CMatchItem::Serialize(platform::archive::Archive& ar) {
  TransferObjectValues(ar, Items, CItemKeyWord::kMinArchiveBytes);
  TransferRecords(ar, Actions);
  TransferRecords(ar, PhraseActions);
  TransferRecords(ar, ExecuteActions);
  ar.Transfer(AnchorItem);
  ar.Transfer(CmdType);
}

// ----------------------------------------------------------- CKeyWordEntry

PLATFORM_IMPLEMENT_SERIAL(CKeyWordEntry, "CKeyWordEntry", 1)

CKeyWordEntry::~CKeyWordEntry() = default;

void CKeyWordEntry::Clear() {
  CStringWordArrayEntry::Clear();
  Rules.clear();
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
    std::vector<std::unique_ptr<CMatchItem>> copies;
    AppendCopies(other.Rules, copies);
    for (auto& rule : copies) Rules.push_back(std::move(rule));
    return;
  }
  AppendCopies(other.Rules, Rules);
}

void CKeyWordEntry::Serialize(platform::archive::Archive& ar) {
  CStringWordArrayEntry::Serialize(ar);
  TransferObjectArray(ar, Rules);
}

}  // namespace qob
