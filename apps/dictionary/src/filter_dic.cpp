#include "glossmith/filter_dic.h"

#include "platform/text/case_table.h"

namespace glossmith {
namespace {

// The list's items 1 to 9; the texts of items 5 to 8 name intransitive and
// reflexive verbs, proper nouns and prepositions, and the filter follows
// the texts.
constexpr std::string_view kItemCodes[kFilterTypeItems] = {"",   "SS", "AA", "DD", "VT",
                                                           "VI", "VR", "NP", "PP", "CC"};

}  // namespace

std::string_view FilterTypeCode(int index) {
  if (index <= 0 || index >= kFilterTypeItems) return {};
  return kItemCodes[index];
}

PixelRect PlaceFilterPanel(const PixelRect& filter_button, const PixelRect& editor, int width,
                           int height) {
  return PixelRect{editor.right() - 1 - width, filter_button.bottom(), width, height};
}

void CFilterDic::SetBegins(std::string_view text) { begins_ = platform::text::ToLower(text); }
void CFilterDic::SetEnds(std::string_view text) { ends_ = platform::text::ToLower(text); }

}  // namespace glossmith
