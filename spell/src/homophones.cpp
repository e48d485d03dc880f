#include "homophones.h"

#include <string_view>

#include "language_settings.h"
#include "platform/text/case_table.h"
#include "word_context.h"

namespace orthokit {

int CHomophones::Open(const std::string& key_path, int32_t open_value) {
  LanguageSettings settings(key_path);
  std::string dict;
  if (!settings.Read("Dict", dict)) return 0;
  // Opening through the dictionary object applies its plain test to the
  // handle: the spell checker's dictionaries store their data complemented
  // unless marked plain, and entries must be read in clear text.
  dictionary_.Name = dict;
  return dictionary_.Open(5, open_value) == 1 ? 1 : 0;
}

bool CHomophones::FindEntry(const std::string& lower_word, std::string& data) {
  return dictionary_.FindInParts(lower_word, data) == 1;
}

int CHomophones::IsHomof(const std::string& word) {
  Clear();
  CWordContext context;
  context.word = word;
  context.lower_word = platform::text::ToLower(word);
  if (!FindEntry(context.lower_word, context.entry_text)) return 0;
  context.ParseEntry();

  homophones_.push_back(ApplyCasePattern(word, word));
  const std::string_view list = context.type_text;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find_first_of(",;:", start);
    if (end == std::string_view::npos) end = list.size();
    if (end > start) homophones_.push_back(ApplyCasePattern(word, std::string(list.substr(start, end - start))));
    start = end + 1;
  }

  meanings_.emplace_back(std::move(context.entry_text));
  for (size_t i = 1; i < homophones_.size(); ++i) {
    CWordContext other;
    if (FindEntry(platform::text::ToLower(homophones_[i]), other.entry_text)) {
      other.ParseEntry();
      meanings_.emplace_back(std::move(other.entry_text));
    } else {
      meanings_.emplace_back(std::nullopt);
    }
  }
  return 1;
}

}  // namespace orthokit
