// Splitting a text in a test and showing the items it gives.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "translator/sentence_splitter.h"

namespace translator::test {

// What a test expects of one item.
struct ItemView {
  std::string raw;
  std::string sentence;
  int32_t start = 0;
  int32_t end = 0;
  bool operator==(const ItemView&) const = default;
};

inline void PrintTo(const ItemView& item, std::ostream* os) {
  *os << "{raw \"" << item.raw << "\", sentence \"" << item.sentence << "\", " << item.start
      << ".." << item.end << "}";
}

inline std::vector<ItemView> Views(const ItemList& items) {
  std::vector<ItemView> views;
  for (const auto& item : items) {
    views.push_back({item->RawPart(), item->Sentence(), item->StartPosition(),
                     item->EndPosition()});
  }
  return views;
}

// Splits `text`; the RTF messages go to `log` when given.
inline std::vector<ItemView> Split(std::string_view text,
                                   std::vector<std::string>* log = nullptr) {
  ItemList items;
  SplitOptions options;
  options.log = [log](std::string_view message) {
    if (log) log->emplace_back(message);
  };
  SplitTextIntoItems(text, items, options);
  return Views(items);
}

}  // namespace translator::test
