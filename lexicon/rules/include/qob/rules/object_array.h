// Archive form of an owned object array: a count, then one object
// reference per element (each a new object with its class reference).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/archive/archive.h"

namespace qob {

// Stores `items`, or loads them after deleting the current ones. A null
// element or one of another class fails the archive; a failed load leaves
// the array empty.
template <class T>
void TransferObjectArray(platform::archive::Archive& ar, std::vector<std::unique_ptr<T>>& items) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(items.size()));
    for (const auto& item : items) ar.WriteObject(item.get());
    return;
  }
  items.clear();
  const uint32_t n = ar.ReadCount(2);
  // Every element takes at least its two-byte class reference.
  items.reserve(std::min<size_t>(n, ar.stream().Remaining() / 2));
  for (uint32_t i = 0; i < n && ar.ok(); ++i) {
    std::unique_ptr<T> item = ar.ReadOwnedObjectAs<T>();
    if (!item) {
      ar.Fail("missing element in an object array");
      break;
    }
    items.push_back(std::move(item));
  }
  if (!ar.ok()) items.clear();
}

// Deep copies of every element of `from`, appended to `to`.
// The copies are made on the heap.
template <class T, class Deleter>
void AppendCopies(const std::vector<std::unique_ptr<T, Deleter>>& from,
                  std::vector<std::unique_ptr<T, Deleter>>& to) {
  to.reserve(to.size() + from.size());
  for (const auto& item : from) {
    auto copy = std::make_unique<T>();
    copy->CopyFrom(*item);
    to.push_back(std::move(copy));
  }
}

}  // namespace qob
