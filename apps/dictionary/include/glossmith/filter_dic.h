// CFilterDic: the editor's filter panel, toolkit-free. It edits the three
// values stepping applies (a beginning, an ending and an item of the type
// list) and hands them back on OK; Cancel changes nothing. Its window is
// template offset + 1101, a caption-less pop-up placed under the editor's
// filter button.
#pragma once

#include <string>
#include <string_view>

namespace glossmith {

// Items of the panel's type list.
inline constexpr int kFilterTypeItems = 10;

// The type code item `index` of the list selects: none for item 0 or less
// (or past the list); items 1 to 4 noun, adjective, adverb, transitive
// verb; 5 to 8 the codes their texts name (intransitive and reflexive verb,
// proper noun, preposition); 9 conjunction.
std::string_view FilterTypeCode(int index);

// A rectangle in screen pixels; right() and bottom() are one past the last
// pixel.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  int right() const { return x + width; }
  int bottom() const { return y + height; }
};

// Where the panel of `size` goes: its top at the bottom of the editor's
// filter button, its right edge one pixel left of the editor's.
PixelRect PlaceFilterPanel(const PixelRect& filter_button, const PixelRect& editor, int width,
                           int height);

class CFilterDic {
 public:
  CFilterDic(std::string begins, std::string ends, int type_index)
      : begins_(std::move(begins)), ends_(std::move(ends)), type_index_(type_index) {}

  // Typed letters go in lower case, with the suite's one case table.
  void SetBegins(std::string_view text);
  void SetEnds(std::string_view text);
  void SetTypeIndex(int index) { type_index_ = index; }

  const std::string& begins() const { return begins_; }
  const std::string& ends() const { return ends_; }
  int type_index() const { return type_index_; }

 private:
  std::string begins_, ends_;
  int type_index_;
};

}  // namespace glossmith
