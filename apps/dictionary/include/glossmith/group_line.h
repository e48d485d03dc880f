// How the editor's group list shows one group's line (label "#" meanings):
// the label in a left column of its own, the meanings word-wrapped beside
// it. A line without "#" (a group with a composite or no type) has no label
// column and its meanings start at the left edge.
#pragma once

#include <string>
#include <string_view>

namespace glossmith {

// Pixels from an item's left edge to its meanings when it has a label.
inline constexpr int kLabelColumnWidth = 60;
// Pixels added to the wrapped meanings' height of every item.
inline constexpr int kItemExtraHeight = 2;

struct GroupLineParts {
  std::string label;     // the text before the first "#"; empty without one
  std::string meanings;  // the text after it, or the whole line
  bool has_label = false;
  // Where the meanings start, from the item's left edge.
  int meanings_left() const { return has_label ? kLabelColumnWidth : 0; }
};

GroupLineParts SplitGroupLine(std::string_view line);

}  // namespace glossmith
