#include "qob/analysis/not_translate_marks.h"

#include <algorithm>

#include "platform/text/case_table.h"

namespace qob {

bool IsAcceptableNotTranslateMark(std::string_view mark) {
  for (char c : mark) {
    const auto byte = static_cast<unsigned char>(c);
    if (platform::text::IsLetter(byte) || platform::text::IsDigit(byte)) return false;
  }
  return true;
}

namespace {

constexpr size_t npos = std::string_view::npos;

// Offsets of the non-overlapping occurrences of `mark`, left to right.
std::vector<size_t> Occurrences(std::string_view text, std::string_view mark) {
  std::vector<size_t> found;
  if (mark.empty()) return found;
  for (size_t at = text.find(mark); at != npos; at = text.find(mark, at + mark.size())) {
    found.push_back(at);
  }
  return found;
}

}  // namespace

std::vector<NotTranslateSpan> FindNotTranslateSpans(std::string_view text, std::string_view begin,
                                                    std::string_view end) {
  std::vector<NotTranslateSpan> spans;
  const std::vector<size_t> begins = Occurrences(text, begin);
  if (begin == end) {
    for (size_t i = 0; i < begins.size(); i += 2) {
      spans.push_back({begins[i], i + 1 < begins.size() ? begins[i + 1] : npos});
    }
    return spans;
  }
  // An end mark never overlaps a begin mark (the begin marks are taken
  // first).
  auto overlaps_begin = [&](size_t at) {
    // The last begin mark that starts before this end mark would end.
    auto it = std::upper_bound(begins.begin(), begins.end(), at + end.size() - 1);
    return it != begins.begin() && *(it - 1) + begin.size() > at;
  };
  size_t from = 0;
  for (size_t b : begins) {
    if (b < from) continue;
    size_t e = end.empty() ? npos : text.find(end, b + begin.size());
    while (e != npos && overlaps_begin(e)) e = text.find(end, e + 1);
    spans.push_back({b, e});
    if (e == npos) break;
    from = e + end.size();
  }
  return spans;
}

}  // namespace qob
