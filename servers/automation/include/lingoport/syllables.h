// CSyllables: cuts one word into syllables by the rules for vowel groups and
// consonant clusters of Spanish orthography, applied to words of every
// language (the language identifier scores unknown words by their
// syllables).
//
// Text is Windows-1252 bytes; every character test compares bytes of that
// code page, and lower case comes from the one case table of platform/text.
// The word is cut before the first blank, "/", "\", ":", ";", "." or ","
// that is not its first character. Syllables are cut off from the right;
// each cut removes at least one letter, so splitting ends after at most as
// many cuts as the word has letters. Pure value object; not shared between
// threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lingoport {

class CSyllables {
 public:
  // The only mode that splits; other modes only prepare the word.
  static constexpr uint16_t kModeSplit = 0;

  // Prepares `word` and, with mode 0, splits it.
  explicit CSyllables(std::string_view word, uint16_t mode = kModeSplit);

  // The number of syllables, at least 1 (an empty word counts one empty
  // syllable).
  size_t SyllableCount() const { return syllables_.empty() ? 1 : syllables_.size(); }
  // The syllable at `index` in reading order; empty outside the list.
  std::string Syllable(size_t index) const;
  // All syllables in reading order (empty for an empty word).
  const std::vector<std::string>& Syllables() const { return syllables_; }
  // The prepared word: cut and lowered.
  const std::string& Word() const { return word_; }

  // Character classes of the splitter (Windows-1252 bytes).
  static bool IsVowel(unsigned char c);
  static bool IsStrongVowel(unsigned char c);
  static bool IsWeakVowel(unsigned char c);
  static bool IsAccentedVowel(unsigned char c);

 private:
  // Cuts the last syllable off the first `rest_length` letters of the word
  // and returns where it begins (below `rest_length`).
  size_t CutLast(size_t rest_length);

  // The word, cut and lowered.
  std::string word_;
  // Set by the rule for a strong, a weak and a strong vowel; consumed by
  // the next cut.
  bool pending_break_ = false;
  // The syllables in reading order.
  std::vector<std::string> syllables_;
};

}  // namespace lingoport
