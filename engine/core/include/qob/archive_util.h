// Small archive helpers shared by the engine's persistent classes.
//
// All of them are symmetric: the same call reads when the archive loads and
// writes when it stores, so a record cannot drift between its two
// directions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/archive/archive.h"

namespace qob {

// A flag kept in a 16-bit field: stored as 0 or 1, any non-zero value loads
// as set.
inline void TransferFlag16(platform::archive::Archive& ar, bool& flag) {
  if (ar.IsLoading()) {
    flag = ar.ReadU16() != 0;
  } else {
    ar.WriteU16(flag ? 1 : 0);
  }
}

// A character kept in a 16-bit field: stored sign-extended, loaded as the
// low byte.
inline void TransferChar16(platform::archive::Archive& ar, char& c) {
  if (ar.IsLoading()) {
    c = static_cast<char>(ar.ReadU16() & 0xFF);
  } else {
    ar.WriteI16(static_cast<int16_t>(static_cast<signed char>(c)));
  }
}

// An object array whose elements the container owns: a count, then each
// element with its class reference. Loading appends to `items`; a null
// element, an element of another class or a back reference fails the
// archive (an owned array never holds one object twice), and what was read
// before the failure stays owned by `items`.
template <class T>
void TransferOwnedArray(platform::archive::Archive& ar, std::vector<std::unique_ptr<T>>& items) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(items.size()));
    for (const auto& item : items) ar.WriteObject(item.get());
    return;
  }
  // Every element takes at least its 2-byte tag.
  const uint32_t count = ar.ReadCount(2);
  for (uint32_t i = 0; i < count && ar.ok(); ++i) {
    std::unique_ptr<T> item(ar.template ReadObjectAs<T>());
    if (!item) {
      if (ar.ok()) ar.Fail(std::string("null element in an array of ") + T::StaticClass().name);
      return;
    }
    items.push_back(std::move(item));
  }
}

// A list of texts in the framework's string-array form: a count, then each
// text. Loading replaces `texts`; every text takes at least its 1-byte
// length, so the count is bounded by what the archive holds.
inline void TransferTextList(platform::archive::Archive& ar, std::vector<std::string>& texts) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(texts.size()));
    for (const std::string& text : texts) ar.WriteString(text);
    return;
  }
  texts.clear();
  const uint32_t count = ar.ReadCount(1);
  for (uint32_t i = 0; i < count && ar.ok(); ++i) texts.push_back(ar.ReadString());
}

}  // namespace qob
