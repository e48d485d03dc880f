// The spell check page's word scan: from a position of the source pane it
// finds the next word the checker does not know, over a copy of the pane's
// text taken when the check started. Words the checker's change list knows
// are replaced in the pane on the way; the copy stays as it was, so pane
// position = copy position + shift, and every replacement grows the shift.
//
// What is never checked: separators (digits among them, so numbers are
// never words), text between the not-translate markers (nested, any case),
// and one-letter words. A full stop followed by a letter stays inside the
// word ("e.g"); a word longer than kSpellWordBytes is checked as its first
// kSpellWordBytes bytes, the byte after them passed over and the rest
// checked as a further word. The scan reads only inside the copy.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "translator/marked_spans.h"

namespace translator {

// The longest word the scan hands the checker, in bytes.
inline constexpr size_t kSpellWordBytes = 255;

// The scan's separators.
bool IsSpellSeparator(unsigned char c);

// What the scan asks of the checker and the pane.
class SpellScanTarget {
 public:
  virtual ~SpellScanTarget() = default;
  // The checker's verdict: 0 the word is unknown, 2 it is in the change
  // list, anything else it is correct (also when the checker cannot check).
  virtual int CheckWord(const std::string& word) = 0;
  // The change list's replacement of the word just checked; none when the
  // checker gives none (the word is then left as it is).
  virtual std::optional<std::string> Replacement() = 0;
  // Replaces the pane's text from `start` to `end` by `text`, undoable.
  virtual void ReplaceInPane(long start, long end, const std::string& text) = 0;
};

// The scan's position: the pane's selection and the shift.
struct SpellScanState {
  long start = 0;  // in: where to begin (pane); out: the word's first byte
  long end = 0;    // out: just after the word's last byte (pane)
  long shift = 0;  // pane position minus copy position
};

// Scans `copy` (up to its first zero byte) from state.start; returns the
// unknown word (state.start and state.end then frame it in the pane), or an
// empty word at the text's end. A start at or past the text's end finds
// nothing: the last word is never checked twice.
std::string FindNextError(std::string_view copy, SpellScanState& state,
                          const NotTranslateMarkers& markers, SpellScanTarget& target);

}  // namespace translator
