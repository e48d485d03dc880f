#include "qob/stages/stage_rules.h"

#include <string_view>

#include "platform/text/case_table.h"

namespace qob {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  size_t start = 0;
  for (size_t p = text.find(from); p != std::string::npos; p = text.find(from, start)) {
    out.append(text, start, p - start);
    out.append(to);
    start = p + from.size();
  }
  out.append(text, start, std::string::npos);
  text = std::move(out);
}

}  // namespace

bool IsSentenceUntranslatable(uint16_t words_seen, uint16_t words_not_found) {
  if (words_seen == 0) return false;
  const uint32_t seen = words_seen;
  const auto u = static_cast<uint16_t>(uint32_t{words_not_found} * 100u / seen);
  return (u > 50 && seen > 6) || (u >= 60 && seen >= 5) || (u >= 65 && seen >= 3 && seen <= 5) ||
         u == 100;
}

void ApplyCapitalsFix(std::string& text) {
  text = platform::text::ToUpper(text);
  ReplaceAll(text, "\\B0", "\\b0");
  ReplaceAll(text, "\\FS", "\\fs");
  ReplaceAll(text, "\\F0 ", "\\f0");
}

}  // namespace qob
