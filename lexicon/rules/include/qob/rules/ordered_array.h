// CObOrderArray: an owning object array kept sorted by the key text of its
// elements (CompareKeys order), searched by binary search.
//
// Entry is CStringWordArrayEntry or a class derived from it. The array owns
// its elements; replacing or removing one deletes it. Look-ups are const and
// keep no state, so several threads may search one array at once; changes
// need a single writer. An element's text stays as it was put in (the order
// and the key filter are built from it).
//
// Archive form: a count, then one object reference per element (each
// element with its class reference), in the stored order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/archive/archive.h"
#include "qob/rules/key_filter.h"
#include "qob/rules/object_array.h"
#include "qob/rules/string_word_entry.h"

namespace qob {

template <class Entry>
class CObOrderArray {
 public:
  // What Find reports for a key that is not present in an empty array.
  static constexpr int kNone = 0xFFFF;

  CObOrderArray() = default;
  CObOrderArray(const CObOrderArray&) = delete;
  CObOrderArray& operator=(const CObOrderArray&) = delete;
  virtual ~CObOrderArray() = default;

  // -1, 0 or 1 (CompareKeys).
  static int Compare(std::string_view a, std::string_view b) { return CompareKeys(a, b); }

  // Binary search for `key` between positions `low` and `high` (inclusive).
  // Found: returns 0 and `result` = ValueAt(position). Not found: returns the
  // comparison of the key with the last element probed (-1 or 1) and
  // `result` = that element's position. An empty range returns -1 with
  // `result` = kNone. `last_probe`, when given, receives the last position
  // probed (kNone when none).
  int Find(std::string_view key, int low, int high, int& result, int* last_probe = nullptr) const {
    int probe = kNone;
    int cmp = -1;
    result = kNone;
    if (low < 0) low = 0;
    if (high >= GetSize()) high = GetSize() - 1;
    while (low <= high) {
      const int mid = low + (high - low) / 2;
      probe = mid;
      cmp = Compare(key, KeyAt(mid));
      if (cmp == 0) {
        result = ValueAt(mid);
        if (last_probe) *last_probe = probe;
        return 0;
      }
      if (cmp < 0) {
        high = mid - 1;
      } else {
        low = mid + 1;
      }
    }
    if (probe != kNone) result = probe;
    if (last_probe) *last_probe = probe;
    return cmp;
  }
  // Find over the whole array.
  int Find(std::string_view key, int& result) const { return Find(key, 0, GetSize() - 1, result); }
  // False when no element's key is `key`; true for every present key and
  // for a few absent ones.
  bool MayHold(std::string_view key) const { return filter_.MayHold(key); }
  // MayHold for the key `open` + `body` + `close`.
  bool MayHold(char open, std::string_view body, char close) const {
    return filter_.MayHold(open, body, close);
  }

  // The key text of element i (GetText).
  const std::string& KeyAt(int i) const { return elements_[static_cast<size_t>(i)]->GetText(); }
  // The Value of element i, read as an unsigned 16-bit index (pool indices
  // run up to 65534); CObOrderStrArray answers the position itself.
  virtual int ValueAt(int i) const {
    return static_cast<uint16_t>(elements_[static_cast<size_t>(i)]->Value);
  }

  // Puts `entry` at its sorted place; an element with the same key is
  // deleted and the entry takes its place. Returns the entry's position.
  int InsertSorted(std::unique_ptr<Entry> entry) {
    if (elements_.size() >= filter_.Capacity()) {
      RefilterFor(elements_.size() * 2 + 1);
    }
    filter_.Add(entry->GetText());
    if (elements_.empty()) {
      elements_.push_back(std::move(entry));
      return 0;
    }
    int result = 0;
    int probe = 0;
    const int cmp = Find(entry->GetText(), 0, GetSize() - 1, result, &probe);
    size_t at = static_cast<size_t>(probe);
    if (cmp == 0) {
      elements_[at] = std::move(entry);  // the old element is deleted
      return static_cast<int>(at);
    }
    if (cmp > 0) ++at;  // after the probed element (at the end when it was the last)
    elements_.insert(elements_.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
    return static_cast<int>(at);
  }

  int GetSize() const { return static_cast<int>(elements_.size()); }
  bool IsEmpty() const { return elements_.empty(); }
  // Element i, still owned by the array.
  Entry* GetAt(int i) const { return elements_[static_cast<size_t>(i)].get(); }
  // Deletes every element.
  void RemoveAll() {
    elements_.clear();
    filter_.Reset(0);
  }
  // Replaces the elements with `elements`, which the caller has put in
  // order (strictly increasing keys).
  void AssignSorted(std::vector<std::unique_ptr<Entry>> elements) {
    elements_ = std::move(elements);
    RefilterFor(elements_.size());
  }
  // Exchanges the elements of two arrays.
  void Swap(CObOrderArray& other) {
    elements_.swap(other.elements_);
    filter_.Swap(other.filter_);
  }

  // Stores the elements, or loads them (after deleting the current ones).
  // A null or foreign element fails the archive.
  void Serialize(platform::archive::Archive& ar) {
    TransferObjectArray(ar, elements_);
    if (ar.IsLoading()) RefilterFor(elements_.size());
  }

 private:
  // The filter sized for `count` keys, holding those of the elements.
  void RefilterFor(size_t count) {
    filter_.Reset(count);
    for (const auto& element : elements_) {
      if (element) filter_.Add(element->GetText());
    }
  }

  std::vector<std::unique_ptr<Entry>> elements_;
  KeyFilter filter_;  // the keys of the elements
};

}  // namespace qob
