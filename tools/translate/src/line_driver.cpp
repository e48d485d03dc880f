/*
 * Reads, prepares, translates and writes the driver's input lines, either all on the calling
 * thread or, past a threshold, handing the rest to the loop over several threads. ReadLine counts
 * each line into the LineRun, drops a trailing CR and a first-line UTF-8 byte-order mark, refuses
 * lines holding NUL and converts the rest; TranslateLine and WriteLine then finish it.
 * TranslateLines runs TranslateHere up to the threshold, then tries the threaded loop, and goes
 * back to the calling thread when that cannot start.
 */
#include "qob_translate/line_driver.h"

#include <sched.h>

#include <algorithm>
#include <string>
#include <thread>

#include "line_steps.h"

namespace qob::tools {
namespace internal {
namespace {

// Counts runs of non-blanks, where only space and tab separate: "  a\tbc d" gives 3.
size_t CountWords(const std::string& line) {
  size_t words = 0;
  bool in_word = false;
  for (char c : line) {
    const bool blank = c == ' ' || c == '\t';
    if (!blank && !in_word) ++words;
    in_word = !blank;
  }
  return words;
}

}  // namespace

ReadResult ReadLine(std::istream& in, LineRun& run, PreparedLine& prepared,
                    std::string& stop_message) {
  std::string line;
  if (!std::getline(in, line)) return ReadResult::kEnd;
  ++run.lines;
  // The length is checked before the CR is dropped, so a line of exactly kMaxLineBytes followed by
  // a CR is refused too.
  if (line.size() > kMaxLineBytes) {
    stop_message = "qob_translate: line " + std::to_string(run.lines) + " is longer than " +
                   std::to_string(kMaxLineBytes) + " bytes\n";
    run.complete = false;
    return ReadResult::kTooLong;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Only the first line may begin with a byte-order mark; on a line shorter than three bytes the
  // compare is simply unequal.
  if (run.lines == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
  // Reset because TranslateHere reuses one PreparedLine, so no message or output of the previous
  // line is carried over.
  prepared = PreparedLine();
  if (const size_t nul = line.find('\0'); nul != std::string::npos) {
    prepared.message = "qob_translate: line " + std::to_string(run.lines) +
                       ": a NUL byte at byte " + std::to_string(nul + 1) +
                       " (the line is not translated)\n";
    prepared.translate = false;
    ++run.refused;
    return ReadResult::kLine;
  }
  // Words are counted before conversion and only for lines that go on to be translated, so a
  // refused line adds none.
  run.words += CountWords(line);
  prepared.text = ToEngineText(line);
  if (prepared.text.malformed_at != std::string::npos) {
    prepared.message = "qob_translate: line " + std::to_string(run.lines) +
                       ": invalid UTF-8 at byte " + std::to_string(prepared.text.malformed_at + 1) +
                       " (passed on as U+FFFD)\n";
  }
  return ReadResult::kLine;
}

void TranslateLine(TranslationSession& session, PreparedLine& prepared) {
  if (!prepared.translate) return;
  prepared.output = FromEngineText(session.Translate(prepared.text.text), prepared.text.held);
}

void WriteLine(const PreparedLine& prepared, std::ostream& out, std::ostream& messages) {
  if (!prepared.message.empty()) messages << prepared.message;
  out << prepared.output << '\n';
}

}  // namespace internal

namespace {

// Lines on the calling thread until the end, a line too long or, with
// `up_to_threshold`, the point where threads pay; true at that point.
bool TranslateHere(std::istream& in, TranslationSession& session, std::ostream& out,
                   std::ostream& messages, LineRun& run, bool up_to_threshold) {
  using internal::ReadResult;
  internal::PreparedLine line;
  std::string stop_message;
  // With up_to_threshold the loop stops once 128 lines or 2000 words have been read, whichever
  // comes first.
  while (!up_to_threshold || (run.lines < kLinesBeforeThreads && run.words < kWordsBeforeThreads)) {
    switch (internal::ReadLine(in, run, line, stop_message)) {
      case ReadResult::kEnd:
        return false;
      case ReadResult::kTooLong:
        messages << stop_message;
        return false;
      case ReadResult::kLine:
        internal::TranslateLine(session, line);
        internal::WriteLine(line, out, messages);
        break;
    }
  }
  return true;
}

}  // namespace

LineRun TranslateLines(std::istream& in, TranslationSession& session, std::ostream& out,
                       std::ostream& messages, const LineThreads& threads) {
  LineRun run;
  // A short input never pays for opening more sessions, and lines typed
  // one by one come back one by one.
  const bool may_use_threads = threads.count > 1 && threads.open_session;
  // The second TranslateHere runs only when the threshold was reached and no thread could start;
  // the rest then goes through the caller's session.
  if (TranslateHere(in, session, out, messages, run, may_use_threads) &&
      !internal::TranslateRestOnThreads(in, session, out, messages, threads, run)) {
    TranslateHere(in, session, out, messages, run, false);
  }
  return run;
}

unsigned DefaultLineThreads() {
  unsigned cores = 0;
  cpu_set_t set;
  // The affinity mask gives the cores this process may use; hardware_concurrency is the fallback
  // when the call fails, and a 0 from it becomes 1 through the clamp.
  if (sched_getaffinity(0, sizeof(set), &set) == 0) cores = static_cast<unsigned>(CPU_COUNT(&set));
  if (cores == 0) cores = std::thread::hardware_concurrency();
  return std::clamp(cores, 1u, kMaxLineThreads);
}

}  // namespace qob::tools
