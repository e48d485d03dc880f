// Whole entry texts and the combination test of the server's entry model.

#include "glosshub/dict_entry.h"

#include "qob/types/word_type_set.h"
#include "qob/types/word_types.h"

namespace glosshub {

namespace {
constexpr std::string_view kEntryMark = "#E";
// "#T" leads the types text.
constexpr size_t kTypesStart = 2;
}  // namespace

int CDatDic::ParseText(std::string_view text) {
  Reset();
  const size_t mark = text.find(kEntryMark);
  // "#E" inside the two leading characters leaves no types text at all.
  if (mark == std::string_view::npos || mark < kTypesStart) return 0;
  const std::string_view types = text.substr(kTypesStart, mark - kTypesStart);
  return Parse(text.substr(mark + kEntryMark.size()), types);
}

std::string CDatDic::WriteText() const {
  std::string entry, types;
  if (!BuildTexts(&entry, &types)) return {};
  return "#T" + types + "#E" + entry;
}

int CDatDic::FindGroup(std::string_view code) const {
  for (int g = 0; g < GroupCount(); ++g) {
    if (Group(g).type == code) return g;
  }
  return -1;
}

bool CDatDic::CombinationAccepts(std::span<const std::string_view> codes) {
  qob::WordTypeSet set(qob::WordTypeSet::kCombinationSetCapacity);
  if (!set.AddDistinct(codes)) return false;
  const int n = set.CodeCount();
  for (const qob::WordTypeRow& row : qob::WordTypeCombinations) {
    if (row.count != n - 1 && set.MatchesComponents(row.components)) return true;
  }
  return false;
}

}  // namespace glosshub
