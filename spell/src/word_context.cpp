#include "word_context.h"

#include "platform/text/case_table.h"
#include "qob/pattern/text_utils.h"

namespace orthokit {

namespace text = platform::text;

bool IsAllCapsStart(std::string_view word) {
  const size_t count = word.size() < 2 ? word.size() : 2;
  for (size_t i = 0; i < count; ++i) {
    const auto c = static_cast<unsigned char>(word[i]);
    if (text::ToUpper(c) != c) return false;
  }
  return true;
}

bool IsCapitalized(std::string_view word) {
  if (word.empty()) return true;
  const auto first = static_cast<unsigned char>(word[0]);
  if (text::ToUpper(first) != first) return false;
  if (word.size() == 1) return true;
  const auto second = static_cast<unsigned char>(word[1]);
  return text::ToLower(second) == second;
}

std::string ApplyCasePattern(std::string_view word, std::string text) {
  if (IsAllCapsStart(word)) return text::ToUpper(text);
  if (IsCapitalized(word)) qob::CapitalizeFirst(text);
  return text;
}

}  // namespace orthokit
