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

void ApplyCapitalsFix(std::string& text) {
  text = platform::text::ToUpper(text);
  ReplaceEvery(text, "\\B0", "\\b0");
  ReplaceEvery(text, "\\FS", "\\fs");
  ReplaceEvery(text, "\\F0 ", "\\f0");
}

}  // namespace qob
