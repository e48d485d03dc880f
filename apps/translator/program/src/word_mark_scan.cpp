/*
 * Holds the scanning rules for the marking page. The scanner finds the next word or phrase with a
 * byte that is not lower case, passing over separators, spans already inside markers, list
 * numbering at a line start, and ignored phrases; marked phrases met on the way are wrapped in
 * place through the target. Positions in the state are the target's, which are copy positions plus
 * state.shift, and each wrap increases the shift. The separator set is a table built at compile
 * time.
 */
#include "translator/word_mark_scan.h"

#include <algorithm>
#include <array>

#include "platform/text/ascii.h"
#include "platform/text/case_table.h"

namespace translator {

namespace {

// Space, full stop, comma, semicolon, colon, newline, carriage return, tab, square brackets,
// double quote, parentheses, and the bytes 0xAB and 0xBB.
constexpr std::array<bool, 256> MakeSeparators() {
  std::array<bool, 256> table{};
  for (const unsigned char c : std::string_view(" .,;:\n\r\t[]\"()")) table[c] = true;
  for (const unsigned char c : {0xAB, 0xBB}) table[c] = true;
  return table;
}
constexpr std::array<bool, 256> kSeparators = MakeSeparators();

// The byte at `i`, 0 past the end.
unsigned char At(std::string_view text, size_t i) {
  return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
}
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
using platform::text::IsBlank;
// A byte that goes on a word: neither the end nor a separator.
bool InWord(unsigned char c) { return c != 0 && !IsMarkSeparator(c); }

bool Contains(const std::vector<std::string>& list, std::string_view text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

bool IsMarkSeparator(unsigned char c) { return kSeparators[c]; }

// Hyphen, apostrophe and backtick count as lower case, so "well-known" is never proposed, while
// "Well" is.
bool IsMarkLowerCase(unsigned char c) {
  return platform::text::IsLower(c) || c == '-' || c == '\'' || c == '`';
}

// Reads from first: leading spaces, then up to four digits or, with none, up to two letters, then
// an optional space. It then needs '-', '.' or ')' followed by a blank, or ')' then '-' or '.' and
// a blank. "12. Item", "a) x" and "- item" give true; "Hello world" gives false because the third
// letter ends the test.
bool IsListNumbering(std::string_view text, size_t first) {
  size_t p = first;
  while (At(text, p) == ' ') ++p;
  size_t number = p;
  while (IsDigit(At(text, p)) && p - number < 4) ++p;
  if (p == number) {
    while (platform::text::IsLetter(At(text, p)) && p - number < 2) ++p;
  }
  const bool has_number = p > number;
  if (At(text, p) == ' ' && p + 1 < text.size()) ++p;
  // A ')' with no number or letters before it, as in ") x", is not numbering.
  if (!has_number && At(text, p) == ')') return false;
  while (p + 1 < text.size()) {
    const unsigned char c = At(text, p);
    if ((c == '-' || c == '.' || c == ')') && IsBlank(At(text, p + 1))) return true;
    if (c == ')' && (At(text, p + 1) == '-' || At(text, p + 1) == '.') && IsBlank(At(text, p + 2)))
      return true;
    if (c != '.') return false;
    // "1.2 ", "1.2.3 ": digits close to the number, then a blank or a
    // further full stop, from which the test starts again.
    size_t q = p + 1;
    while (IsDigit(At(text, q)) && q < number + 3) ++q;
    if (IsBlank(At(text, q))) return true;
    if (At(text, q) != '.') return false;
    number = p + 1;
    p = q;
  }
  return false;
}

std::string FindNextProposal(std::string_view copy, WordMarkState& state,
                             const NotTranslateMarkers& markers, const WordMarkMemory& memory,
                             WordMarkTarget& target) {
  // The copy is cut at its first NUL, and a start outside the text returns empty.
  const std::string_view text = copy.substr(0, copy.find('\0'));
  const size_t length = text.size();
  const long from = state.start - state.shift;
  if (from < 0 || static_cast<size_t>(from) >= length) return {};
  size_t pos = static_cast<size_t>(from);
  bool line_start = false;
  while (pos > 0 && !IsMarkSeparator(At(text, pos))) --pos;
  if (pos == 0) line_start = true;

  while (pos < length) {
    while (pos < length && (IsMarkSeparator(At(text, pos)) || MarkerAt(text, pos, markers.begin) ||
                            MarkerAt(text, pos, markers.end))) {
      // Only a CRLF pair makes the next word a line start; a lone newline does not.
      if (At(text, pos) == '\n' && pos > 0 && At(text, pos - 1) == '\r') line_start = true;
      // A begin marker jumps over the whole marked span, while an end marker or a separator is
      // passed one byte at a time.
      pos = MarkerAt(text, pos, markers.begin) ? SkipMarkedSpan(text, pos, markers) : pos + 1;
    }
    if (pos >= length) break;
    // One word, with an abbreviation's full stops and a drive letter's colon.
    const size_t first = pos;
    bool proposal = false;
    while (pos < length && pos - first < kMarkPhraseBytes) {
      const unsigned char c = At(text, pos);
      const unsigned char next = At(text, pos + 1);
      // A full stop stays when a word byte follows, so "U.S.A" holds together but a final stop
      // does not. A colon stays before a word byte, within the first two bytes, or two bytes after
      // a separator, as in "C:".
      const bool keep = !IsMarkSeparator(c) || (c == '.' && InWord(next)) ||
                        (c == ':' && (InWord(next) || pos <= 1 || IsMarkSeparator(At(text, pos - 2))));
      if (!keep) break;
      if (!IsMarkLowerCase(c)) proposal = true;
      ++pos;
    }
    if (line_start) {
      line_start = false;
      // List numbering cancels the proposal only for the first word of the line.
      if (IsListNumbering(text, first)) proposal = false;
    }
    if (proposal) {
      // Grown over single spaces while the next word qualifies too.
      size_t end = pos;
      // A marked span never joins a phrase: wrapping the phrase would cut
      // the span's markers apart.
      while (At(text, end) == ' ' && InWord(At(text, end + 1)) &&
             !MarkerAt(text, end + 1, markers.begin) && !MarkerAt(text, end + 1, markers.end)) {
        size_t word_end = end + 1;
        bool qualifies = false;
        while (InWord(At(text, word_end)) || (At(text, word_end) == '.' && InWord(At(text, word_end + 1)))) {
          if (!IsMarkLowerCase(At(text, word_end))) qualifies = true;
          ++word_end;
        }
        if (!qualifies) break;
        end = word_end;
      }
      end = std::min(end, first + kMarkPhraseBytes);
      const std::string phrase(text.substr(first, end - first));
      pos = end;
      // A phrase already marked is wrapped at its shifted positions and the shift grows; the scan
      // then goes on without returning.
      if (Contains(memory.marked, phrase)) {
        const std::string framed = FrameWithMarkers(phrase, markers);
        target.ReplaceInPane(static_cast<long>(first) + state.shift, static_cast<long>(end) + state.shift,
                             framed);
        state.shift += static_cast<long>(framed.size() - phrase.size());
      } else if (!Contains(memory.ignored, phrase)) {
        // The first phrase that is neither marked nor ignored is returned, with start and end in
        // target positions.
        state.start = static_cast<long>(first) + state.shift;
        state.end = static_cast<long>(end) + state.shift;
        return phrase;
      }
    }
    // The byte that ended the word or phrase is passed over unseen.
    if (pos < length) ++pos;
  }
  return {};
}

}  // namespace translator
