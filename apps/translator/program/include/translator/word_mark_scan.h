// The word marking page's scan: from a position of the source pane it finds
// the next word or phrase that holds a byte other than a lower-case letter
// (capitals, digits, symbols), over a copy of the pane's text taken at
// Search. Phrases grow over single spaces while the next word qualifies
// too. List numbering at a line's start, text between the not-translate
// markers and ignored texts are passed over; texts marked before are
// wrapped in the pane on the way, so pane position = copy position + shift
// and every wrap grows the shift.
//
// Lower-case letters are those of the project's case table in every
// language (so "più", "très" and "schön" are ordinary words), with the
// hyphen, the apostrophe and the grave accent. The scan reads only inside
// the copy; a proposal is at most kMarkPhraseBytes bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "translator/marked_spans.h"

namespace translator {

// The longest phrase the scan proposes, in bytes.
inline constexpr size_t kMarkPhraseBytes = 1023;

// The scan's separators.
bool IsMarkSeparator(unsigned char c);
// A byte that never makes a word a proposal.
bool IsMarkLowerCase(unsigned char c);
// True when the word at `first` opens a numbered list item ("1. ", "a) ",
// "IV. ", "12- ", "1.2 ").
bool IsListNumbering(std::string_view text, size_t first);

// What the scan remembers and where it wraps.
struct WordMarkMemory {
  std::vector<std::string> ignored;  // passed over from now on
  std::vector<std::string> marked;   // wrapped at once from now on
};

class WordMarkTarget {
 public:
  virtual ~WordMarkTarget() = default;
  // Replaces the pane's text from `start` to `end` by `text`, undoable.
  virtual void ReplaceInPane(long start, long end, const std::string& text) = 0;
};

struct WordMarkState {
  long start = 0;  // in: where to begin (pane); out: the proposal's first byte
  long end = 0;    // out: just after its last byte
  long shift = 0;  // pane position minus copy position
};

// Scans `copy` (up to its first zero byte) from state.start; returns the
// next proposal (state.start and state.end frame it in the pane) or an
// empty text at the end. A start at or past the text's end finds nothing.
std::string FindNextProposal(std::string_view copy, WordMarkState& state,
                             const NotTranslateMarkers& markers, const WordMarkMemory& memory,
                             WordMarkTarget& target);

}  // namespace translator
