/*
 * Finds the next misspelled word in a text snapshot for the spell page. Each word goes through a
 * SpellScanTarget, and the scan tracks how replacements made in the pane shift positions between
 * the snapshot and the pane.
 */
#include "translator/spell_scan.h"

#include <array>

namespace translator {

namespace {

// Separators are the listed punctuation and whitespace, all digits and four further high bytes.
// Every other byte, including other high bytes, is part of a word.
constexpr std::array<bool, 256> MakeSeparators() {
  std::array<bool, 256> table{};
  for (const unsigned char c : std::string_view(" .,;:\"'()<>{}[]\n\r\t-/#$%!?+_=*~|@"))
    table[c] = true;
  for (unsigned char c = '0'; c <= '9'; ++c) table[c] = true;
  for (const unsigned char c : {0xA1, 0xBF, 0xAB, 0xBB}) table[c] = true;
  return table;
}
constexpr std::array<bool, 256> kSeparators = MakeSeparators();

}  // namespace

bool IsSpellSeparator(unsigned char c) { return kSeparators[c]; }

std::string FindNextError(std::string_view copy, SpellScanState& state,
                          const NotTranslateMarkers& markers, SpellScanTarget& target) {
  // The snapshot ends at its first zero byte, if it has one.
  const std::string_view text = copy.substr(0, copy.find('\0'));
  const size_t length = text.size();
  // The byte at `i`, 0 past the end.
  const auto at = [&](size_t i) -> unsigned char {
    return i < length ? static_cast<unsigned char>(text[i]) : 0;
  };
  // state.start is a pane offset, and subtracting shift maps it into the snapshot. A result
  // outside the snapshot ends the scan with no word.
  const long from = state.start - state.shift;
  if (from < 0 || static_cast<size_t>(from) >= length) return {};
  size_t pos = static_cast<size_t>(from);
  // A scan that begins inside a word checks it from its first byte.
  while (pos > 0 && !IsSpellSeparator(at(pos))) --pos;

  while (pos < length) {
    while (pos < length && (IsSpellSeparator(at(pos)) || MarkerAt(text, pos, markers.begin) ||
                            MarkerAt(text, pos, markers.end))) {
      pos = MarkerAt(text, pos, markers.begin) ? SkipMarkedSpan(text, pos, markers) : pos + 1;
    }
    const size_t first = pos;
    // A dot joins a word only when a non-separator follows it, so "e.g" stays one word while a
    // final dot ends it. Words are cut at kSpellWordBytes bytes.
    while (pos < length && pos - first < kSpellWordBytes &&
           (!IsSpellSeparator(at(pos)) ||
            (at(pos) == '.' && at(pos + 1) != 0 && !IsSpellSeparator(at(pos + 1))))) {
      ++pos;
    }
    // Single-byte words are never checked.
    if (pos - first > 1) {
      const std::string word(text.substr(first, pos - first));
      // Only the low 16 bits form the verdict. 0 stops on this word, 2 replaces the word when the
      // target offers a replacement, and any other value accepts it.
      const int verdict = target.CheckWord(word) & 0xFFFF;
      if (verdict == 0) {
        // Returned positions are pane offsets: the snapshot position plus shift.
        state.start = static_cast<long>(first) + state.shift;
        state.end = static_cast<long>(pos) + state.shift;
        return word;
      }
      if (verdict == 2) {
        if (const std::optional<std::string> replacement = target.Replacement()) {
          target.ReplaceInPane(static_cast<long>(first) + state.shift,
                               static_cast<long>(pos) + state.shift, *replacement);
          // The snapshot itself is not edited, so shift takes up the length change: a 4-byte word
          // replaced by 6 bytes adds 2.
          state.shift += static_cast<long>(replacement->size()) - static_cast<long>(word.size());
        }
      }
    }
    // The byte that ended the word is passed over unseen.
    if (pos < length) ++pos;
  }
  return {};
}

}  // namespace translator
