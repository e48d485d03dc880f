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
// A large input may be translated on several threads (LineThreads): the
// first lines go through the caller's session on the calling thread; once
// the input has shown itself large, the rest is read in batches that
// threads of their own translate, each with a session of its own (one more
// thread for each further kLinesBeforeThreads lines or kWordsBeforeThreads
// words, up to the count), while the calling thread writes the translations
// and messages strictly in input order. Output, messages and the LineRun
// are the same whatever the number of threads. Memory stays bounded: only a
// window of batches is in flight.
//
// The session is used by one thread at a time (it is not thread-safe): the
// caller's thread, or one translating thread, which has ended when the call
// returns. Each extra session is opened, used and closed on its own thread.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>

#include "qob_translate/session.h"

namespace qob::tools {

inline constexpr size_t kMaxLineBytes = size_t{1} << 20;

// The most translating threads a run takes, however many cores there are:
// past that each session's own copy of the pair's data costs more memory
// than the next thread saves time.
inline constexpr unsigned kMaxLineThreads = 8;

// An input turns to several threads only after this many lines or words
// went through the caller's session, and takes one more thread for each
// such share read after that: opening a session costs about as much as
// translating a thousand words, so a short input never pays for it.
inline constexpr size_t kLinesBeforeThreads = 128;
inline constexpr size_t kWordsBeforeThreads = 2000;

struct LineRun {
  size_t lines = 0;    // lines read
  size_t words = 0;    // words of the lines translated
  size_t refused = 0;  // lines not translated (a NUL byte)
  bool complete = true;  // false: a line too long ended the run
};

struct LineThreads {
  // The translating threads, the caller's session included (1: every line
  // on the calling thread; more than kMaxLineThreads counts as that many).
  unsigned count = 1;
  // Opens one more session, set up as the caller's; called on the thread
  // that will use it. Null (or a null result) leaves that thread out.
  std::function<std::unique_ptr<TranslationSession>()> open_session;
};

// Translates every line of `in` with `session` (and, for a large input, the
// sessions `threads` opens), each translation and a line break appended to
// `out`; messages go to `messages`.
LineRun TranslateLines(std::istream& in, TranslationSession& session, std::ostream& out,
                       std::ostream& messages, const LineThreads& threads = {});

// The number of translating threads the driver takes by default: the cores
// this process may run on (its CPU affinity), at most kMaxLineThreads, at
// least 1.
unsigned DefaultLineThreads();

}  // namespace qob::tools
