// The steps of the line loop that do not depend on which thread translates:
// reading a line into what the engine is handed, and writing its result.
// Shared by the loop on the calling thread and the one over several.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "qob_translate/edge_text.h"
#include "qob_translate/line_driver.h"

namespace qob::tools::internal {

// One input line on its way through the driver.
struct PreparedLine {
  std::string message;    // written before the line's output ("" none)
  bool translate = true;  // false: a refused line, whose output stays empty
  EngineText text;
  std::string output;  // the translation, in UTF-8
};

enum class ReadResult { kLine, kEnd, kTooLong };

// Reads the next line of `in` into `prepared`, counting it in `run`. At
// kTooLong the run is marked incomplete and `stop_message` says why; the
// line is not kept.
ReadResult ReadLine(std::istream& in, LineRun& run, PreparedLine& prepared,
                    std::string& stop_message);

// Fills `prepared.output` with `session`'s translation.
void TranslateLine(TranslationSession& session, PreparedLine& prepared);

// The line's message, then its output and a line break.
void WriteLine(const PreparedLine& prepared, std::ostream& out, std::ostream& messages);

// The rest of `in`, translated on up to `threads.count` threads, the first
// with `session`; `run` holds the counts so far and receives the rest.
// False, with nothing read, when no thread can be started.
bool TranslateRestOnThreads(std::istream& in, TranslationSession& session, std::ostream& out,
                            std::ostream& messages, const LineThreads& threads, LineRun& run);

}  // namespace qob::tools::internal
