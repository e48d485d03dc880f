#include "key_order_list.h"

#include <algorithm>

namespace qob::dictionary_internal {

void KeyOrderList::Insert(std::string key, int part) {
  if (key.empty()) return;
  // std::string compares through char_traits<char>, which orders bytes as
  // unsigned values. Before the first greater key: after equal ones.
  auto at = std::upper_bound(
      items_.begin(), items_.end(), key,
      [](const std::string& k, const std::pair<std::string, int>& item) { return k < item.first; });
  items_.emplace(at, std::move(key), part);
}

}  // namespace qob::dictionary_internal
