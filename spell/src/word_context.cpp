/*
 * Case tests on a word's first two characters, the case pattern that answers copy from them, and
 * the split of a homophone entry into its type list and its meaning.
 */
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

void CWordContext::ParseEntry() {
  std::string meaning;
  type_text.clear();
  const std::string_view entry = entry_text;
  // An entry that does not start with "#" skips the loop and ends with an empty meaning:
  // "llano#Tplane#Ex" gives no type and no meaning.
  size_t at = entry.empty() || entry[0] != '#' ? entry.size() : 0;
  while (at < entry.size()) {
    // `at` stands on a "#"; the letter follows unless the field is cut off.
    const size_t content = at + 2 <= entry.size() ? at + 2 : entry.size();
    const char letter = at + 1 < entry.size() ? entry[at + 1] : '\0';
    size_t end = entry.find('#', content);
    if (end == std::string_view::npos) end = entry.size();
    const std::string_view text = entry.substr(content, end - content);
    // Later fields overwrite earlier ones: "#Eone#Mm#Etwo" leaves the meaning "two".
    if (letter == 'T')
      type_text = text;
    else if (letter != 'L' && letter != 'M' && letter != 'F')
      meaning = text;
    at = end;
  }
  entry_text = std::move(meaning);
}

std::string ApplyCasePattern(std::string_view word, std::string text) {
  // The all-capitals test comes first, so "THere" makes the whole text upper case.
  if (IsAllCapsStart(word)) return text::ToUpper(text);
  if (IsCapitalized(word)) qob::CapitalizeFirst(text);
  return text;
}

}  // namespace orthokit
