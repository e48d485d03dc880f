// The fixed name-to-word tables of the converter (border styles, underline
// styles, highlight colours, tab leaders). Names compare with case.
#pragma once

#include <span>
#include <string_view>

namespace papyrin {

struct WordRow {
  std::string_view name;
  std::string_view word;
};

// The word of `name`, or `missing` when the table lacks it.
inline std::string_view LookupWord(std::span<const WordRow> table, std::string_view name,
                                   std::string_view missing) {
  for (const WordRow& row : table) {
    if (row.name == name) return row.word;
  }
  return missing;
}

}  // namespace papyrin
