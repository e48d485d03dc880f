/*
 * Clearing, copying and archiving for the rule records. CItemKeyWord holds parallel Kinds and
 * Values arrays. CMatchItem holds a rule's items, three action lists, an anchor index and a
 * command type. CKeyWordEntry adds a list of CMatchItem rules to its base entry. Serialize writes
 * and reads the members in one fixed order.
 */
#include "qob/rules/rule_records.h"

#include "qob/rules/object_array.h"

namespace qob {

// ------------------------------------------------------------ CItemKeyWord

PLATFORM_IMPLEMENT_SERIAL(CItemKeyWord, "CItemKeyWord", 1)

CItemKeyWord::~CItemKeyWord() = default;

void CItemKeyWord::Clear() {
  Kinds.clear();
  Values.clear();
}

void CItemKeyWord::Serialize(platform::archive::Archive& ar) {
  TransferWordArray(ar, Kinds);
  TransferWordArray(ar, Values);
  // Kinds and Values are read as parallel arrays, so differing lengths fail the load. The check is
  // made only when both reads succeeded.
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
  // -1 means the rule has no anchor item; the same value is used when nothing is set.
  AnchorItem = -1;
  CmdType = -1;
}

void CMatchItem::CopyFrom(const CMatchItem& other) {
  // Without this guard, Clear would empty the source before it was read.
  if (&other == this) return;
  Clear();
  AnchorItem = other.AnchorItem;
  CmdType = other.CmdType;
  Items.reserve(other.Items.size());
  // Each item is rebuilt as a new object holding its Kinds and Values, so the copy shares no item
  // with the source.
  for (const auto& item : other.Items) {
    auto copy = std::make_unique<CItemKeyWord>();
    copy->Kinds = item->Kinds;
    copy->Values = item->Values;
    Items.push_back(std::move(copy));
  }
  AppendCopies(other.Actions, Actions);
  AppendCopies(other.PhraseActions, PhraseActions);
  AppendCopies(other.ExecuteActions, ExecuteActions);
}

// The anchor is the index of the first item whose first kind is kMatchKwrd. Items with no kinds
// are skipped, and the result is -1 when no item matches.
void CMatchItem::ComputeAnchorItem() {
  AnchorItem = -1;
  for (size_t i = 0; i < Items.size(); ++i) {
    const CItemKeyWord& item = *Items[i];
    if (!item.Kinds.empty() && item.Kinds.front() == kMatchKwrd) {
      // A rule never holds more items than a 16-bit index can name; the
      // compiler refuses longer ones.
      AnchorItem = static_cast<int16_t>(i);
      return;
    }
  }
}

// This order is the archive layout; reordering these calls would misread archives written in the
// current order.
void CMatchItem::Serialize(platform::archive::Archive& ar) {
  TransferObjectArray(ar, Items);
  TransferObjectArray(ar, Actions);
  TransferObjectArray(ar, PhraseActions);
  TransferObjectArray(ar, ExecuteActions);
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

// The base fields are assigned one by one after Clear, so Rules holds only the copies made below.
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
  // The base part goes first and the rules after it, in the same order for storing and loading.
  CStringWordArrayEntry::Serialize(ar);
  TransferObjectArray(ar, Rules);
}

}  // namespace qob
