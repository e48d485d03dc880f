#include "qob/stages/stage_rules.h"

#include <algorithm>
#include <string_view>

#include "platform/text/case_table.h"
#include "qob/pattern/text_utils.h"

namespace qob {

bool IsSentenceUntranslatable(size_t words_seen, size_t words_not_found) {
  if (words_seen == 0) return false;
  const size_t seen = words_seen;
  // Not found never exceeds seen; the share is taken without overflow.
  const size_t u = std::min(words_not_found, seen) * 100u / seen;
  return (u > 50 && seen > 6) || (u >= 60 && seen >= 5) || (u >= 65 && seen >= 3 && seen <= 5) ||
         u == 100;
}

namespace {

void UpperCaseWithRtf(std::string& text) {
  text = platform::text::ToUpper(text);
  ReplaceEvery(text, "\\B0", "\\b0");
  ReplaceEvery(text, "\\FS", "\\fs");
  ReplaceEvery(text, "\\F0 ", "\\f0");
}

}  // namespace

void ApplyCapitalsFix(std::string& text, const std::vector<std::string>& kept) {
  // The bytes covered by a kept text, marked per occurrence; an occurrence
  // that overlaps one already marked (a shorter text inside a longer one)
  // is the longer one's.
  std::vector<bool> as_written(text.size(), false);
  for (const std::string& k : kept) {
    if (k.empty()) continue;
    for (size_t at = text.find(k); at != std::string::npos; at = text.find(k, at + 1)) {
      if (std::any_of(as_written.begin() + at, as_written.begin() + at + k.size(),
                      [](bool b) { return b; })) {
        continue;
      }
      std::fill(as_written.begin() + at, as_written.begin() + at + k.size(), true);
    }
  }
  // Every run outside the kept texts is upper-cased on its own.
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && as_written[end] == as_written[start]) ++end;
    std::string run = text.substr(start, end - start);
    if (!as_written[start]) UpperCaseWithRtf(run);
    out += run;
    start = end;
  }
  text = std::move(out);
}

}  // namespace qob
