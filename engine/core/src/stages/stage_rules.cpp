#include "qob/stages/stage_rules.h"

#include <string_view>

#include "platform/text/case_table.h"
#include "qob/pattern/text_utils.h"

namespace qob {

bool IsSentenceUntranslatable(uint16_t words_seen, uint16_t words_not_found) {
  if (words_seen == 0) return false;
  const uint32_t seen = words_seen;
  const auto u = static_cast<uint16_t>(uint32_t{words_not_found} * 100u / seen);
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
