#include "sort_string_array.h"

#include <algorithm>

namespace orthokit {

// std::string_view compares through char_traits<char>, which orders bytes as
// unsigned char, so 'z' < 0xE9 ('é') as the lists expect.

int CSortStringArray::Add(std::string_view text) {
  const auto at = std::upper_bound(items_.begin(), items_.end(), text,
                                   [](std::string_view a, const std::string& b) { return a < b; });
  // The index is taken before inserting: the insertion may move the storage.
  const auto index = at - items_.begin();
  items_.emplace(at, text);
  return static_cast<int>(index);
}

int CSortStringArray::Find(std::string_view text) const {
  const auto at = std::lower_bound(items_.begin(), items_.end(), text,
                                   [](const std::string& a, std::string_view b) { return a < b; });
  if (at == items_.end() || *at != text) return -1;
  return static_cast<int>(at - items_.begin());
}

}  // namespace orthokit
