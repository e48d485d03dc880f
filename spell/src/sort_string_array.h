// CSortStringArray: texts kept in ascending order of their unsigned bytes.
//
// Holds the spell object's ignore list and change keys. Equal texts may
// stand side by side; a text added stands after the texts equal to it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orthokit {

class CSortStringArray {
 public:
  // Inserts `text` in order; returns its index.
  int Add(std::string_view text);
  // The index of an element equal to `text` (the first of them), or -1.
  int Find(std::string_view text) const;

  void RemoveAll() { items_.clear(); }
  int GetSize() const { return static_cast<int>(items_.size()); }
  const std::string& operator[](int index) const { return items_[static_cast<size_t>(index)]; }

 private:
  std::vector<std::string> items_;
};

}  // namespace orthokit
