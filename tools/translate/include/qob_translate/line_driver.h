// The driver's loop over its input: each line translated sentence by
// sentence (see sentences.h), converted at
// the edges (UTF-8 outside, Windows-1252 inside), translated by a session,
// and written as one line of output; faults are reported with the line's
// number on the message stream.
//
// A line that cannot be handed to the engine as it stands is refused: one
// longer than kMaxLineBytes ends the run (a sentence, not a document); one
// holding a NUL byte, which the engine's text interface would take as the
// end of the sentence and so drop the rest, gives an empty output line and
// the run goes on. Invalid UTF-8 is only reported (it passes on as U+FFFD).
//
// Not thread-safe (the session is not).
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>

#include "qob_translate/session.h"

namespace qob::tools {

inline constexpr size_t kMaxLineBytes = size_t{1} << 20;

struct LineRun {
  size_t lines = 0;    // lines read
  size_t words = 0;    // words of the lines translated
  size_t refused = 0;  // lines not translated (a NUL byte)
  bool complete = true;  // false: a line too long ended the run
};

// Translates every line of `in` with `session`, each translation and a line
// break appended to `out`; messages go to `messages`.
LineRun TranslateLines(std::istream& in, TranslationSession& session, std::ostream& out,
                       std::ostream& messages);

}  // namespace qob::tools
