// KeyOrderList: the (key, part index) pairs of one navigation step of a
// CHugeDic, kept sorted by key. Lives for one step only.
//
// Keys compare byte by byte as unsigned bytes (the order Lexibase keeps).
// An empty key is not listed; an element whose key equals listed ones goes
// after them, so the first part listed wins the first place among equals.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qob::dictionary_internal {

class KeyOrderList {
 public:
  // Lists (key, part); ignores an empty key.
  void Insert(std::string key, int part);
  bool Empty() const { return items_.empty(); }
  // Part of the smallest (first) and of the largest (last) key; -1 when
  // the list is empty.
  int FirstPart() const { return items_.empty() ? -1 : items_.front().second; }
  int LastPart() const { return items_.empty() ? -1 : items_.back().second; }
  const std::vector<std::pair<std::string, int>>& Items() const { return items_; }

 private:
  std::vector<std::pair<std::string, int>> items_;
};

}  // namespace qob::dictionary_internal
