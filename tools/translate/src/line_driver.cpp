#include "qob_translate/line_driver.h"

#include <string>

#include "qob_translate/edge_text.h"

namespace qob::tools {
namespace {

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

LineRun TranslateLines(std::istream& in, TranslationSession& session, std::ostream& out,
                       std::ostream& messages) {
  LineRun run;
  std::string line;
  while (std::getline(in, line)) {
    ++run.lines;
    if (line.size() > kMaxLineBytes) {
      messages << "qob_translate: line " << run.lines << " is longer than " << kMaxLineBytes
               << " bytes\n";
      run.complete = false;
      return run;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (run.lines == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    if (const size_t nul = line.find('\0'); nul != std::string::npos) {
      messages << "qob_translate: line " << run.lines << ": a NUL byte at byte " << nul + 1
               << " (the line is not translated)\n";
      ++run.refused;
      out << '\n';
      continue;
    }
    run.words += CountWords(line);
    const EngineText in_engine = ToEngineText(line);
    if (in_engine.malformed_at != std::string::npos) {
      messages << "qob_translate: line " << run.lines << ": invalid UTF-8 at byte "
               << in_engine.malformed_at + 1 << " (passed on as U+FFFD)\n";
    }
    out << FromEngineText(session.Translate(in_engine.text), in_engine.held) << '\n';
  }
  return run;
}

}  // namespace qob::tools
