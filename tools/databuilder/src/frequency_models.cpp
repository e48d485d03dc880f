/*
 * Builds the word and syllable frequency models from one word list. The list is read, checked as a
 * dictionary text, and each entry is checked again as a single word with a positive frequency;
 * syllable counts are gathered only when neither check added a fault. The counts are written as a
 * dictionary text, and then the word list and that text are each imported through
 * ImportDictionary. Both dictionaries are closed afterwards, whether or not the imports succeeded.
 */
#include "frequency_models.h"

#include <map>

#include "lingoport/get_language.h"
#include "lingoport/syllables.h"
#include "member_sources.h"
#include "platform/system/files.h"

namespace databuilder {
namespace {

// A word as the identifier finds it: a non-empty run without separators,
// already in small letters; its frequency: digits, above 0.
bool CheckEntry(const std::string& source, const SourceEntry& entry,
                std::vector<SourceError>& errors) {
  // The key passes only when the identifier's splitter gives it back unchanged as its single word,
  // so a key the splitter would cut or alter is refused.
  const auto words = lingoport::CGetLanguage::SplitWords(entry.key);
  if (words.size() != 1 || words[0] != entry.key) {
    errors.push_back(SourceError{source, entry.line, "not one word in small letters"});
    return false;
  }
  // The data must be all digits and not all zeros: "007" passes, while "000" and "" fail.
  const bool digits = !entry.data.empty() &&
                      entry.data.find_first_not_of("0123456789") == std::string::npos &&
                      entry.data.find_first_not_of('0') != std::string::npos;
  // Nine digits at most keeps the value under one billion; the fault is placed at entry.line + 1
  // because the frequency sits on the data line after the key.
  if (!digits || entry.data.size() > 9) {
    errors.push_back(SourceError{source, entry.line + 1, "the frequency is not a number above 0"});
    return false;
  }
  return true;
}

}  // namespace

bool BuildFrequencyModels(const std::string& source, const std::string& word_file,
                          const std::string& syllable_text, const std::string& syllable_file,
                          std::vector<SourceError>& errors) {
  std::string bytes;
  if (!ReadSource(source, bytes, errors)) return false;
  // `errors` may already hold faults from earlier steps, so only growth past `before` counts; both
  // checks run first, so every fault of the list is reported in one pass.
  const size_t before = errors.size();
  std::vector<SourceEntry> entries;
  CheckDictionaryText(source, bytes, DataKind::kAny, errors, &entries);
  for (const SourceEntry& entry : entries) CheckEntry(source, entry, errors);
  if (errors.size() != before) return false;

  // syllable -> position -> number of words.
  std::map<std::string, std::map<size_t, unsigned>> counts;
  for (const SourceEntry& entry : entries) {
    const lingoport::CSyllables syllables(entry.key);
    const auto& list = syllables.Syllables();
    // Positions count from the end of the word: for three syllables, i = 0 gives 3 and i = 2 gives
    // 1.
    for (size_t i = 0; i < list.size(); ++i) ++counts[list[i]][list.size() - i];
  }
  std::string text;
  // std::map walks syllables and positions in ascending order, so the same list always gives the
  // same text.
  for (const auto& [syllable, positions] : counts) {
    text += syllable;
    text += '\n';
    bool first = true;
    for (const auto& [position, count] : positions) {
      if (!first) text += ',';
      first = false;
      text += std::to_string(position) + ":" + std::to_string(count);
    }
    text += '\n';
  }
  std::string why;
  if (!platform::system::WriteFileAtomic(syllable_text, text, 0644, &why)) {
    errors.push_back(SourceError{syllable_text, 0, "cannot be written: " + why});
    return false;
  }
  qob::CHugeDic words, syllables;
  const bool ok = ImportDictionary(source, DataKind::kAny, word_file, words, errors) &&
                  ImportDictionary(syllable_text, DataKind::kAny, syllable_file, syllables, errors);
  // Both are closed even when the first import failed and the second, cut off by &&, never ran.
  words.Close();
  syllables.Close();
  return ok;
}

}  // namespace databuilder
