/*
 * Builds test sentences from blank-separated text and keeps one trace, shared by every recording
 * mode and by the pump hook. AddWords turns each token into a word that is already looked up, and
 * WordsOf reads the texts back. TraceScope empties the trace, hooks the pump so each pump is
 * logged as "P", and on destruction puts the previous hook back and empties the trace again.
 */
#include "stage_test_util.h"

#include "platform/text/case_table.h"

namespace qob::testing {

void AddWords(COracion& sentence, std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view token = text.substr(start, end - start);
    start = end + 1;
    // A leading or trailing blank, or two blanks in a row, gives an empty token, and an empty
    // token makes no word.
    if (token.empty()) continue;
    auto word = std::make_unique<CWord>();
    const size_t slash = token.find('/');
    word->Text = std::string(token.substr(0, slash));
    // Without a slash the Type keeps its default; "b/" sets it to an empty string explicitly.
    if (slash != std::string_view::npos) word->Type = std::string(token.substr(slash + 1));
    word->Key = platform::text::ToLower(word->Text);
    word->Root = word->Key;
    word->TokenClass = 24;
    // The test gives the word its type: the dictionary look-up passes over it.
    word->LookedUp = true;
    const std::string& t = word->Text;
    const bool all_capitals = !t.empty() && platform::text::ToUpper(t) == t && t != word->Key;
    const bool capitalised =
        !t.empty() && platform::text::IsUpper(static_cast<unsigned char>(t[0]));
    // Worked cases: "HOLA" equals its upper case and differs from its key "hola", and has more
    // than one letter, so it gets 1. "A" is all capitals but only one letter, so it falls to 0.
    // "!" equals its own lower case, so it is not all capitals, and it does not start with a
    // capital, so it gets 2.
    word->CaseClass = all_capitals && t.size() > 1 ? 1 : capitalised ? 0 : 2;
    sentence.Words.AddTail(std::move(word));
  }
}

std::string WordsOf(const COracion& sentence) {
  std::string out;
  for (WordNode* n = sentence.Words.Head(); n; n = n->Next()) {
    if (!out.empty()) out += ' ';
    out += n->Word() ? n->Word()->Text : "-";
  }
  return out;
}

Trace& CurrentTrace() {
  static Trace trace;
  return trace;
}

TraceScope::TraceScope(std::function<void()> extra) {
  // The trace is emptied before the hook goes in, so it holds only what happens inside this scope.
  CurrentTrace() = Trace{};
  previous_ = platform::system::SetPumpHook([extra = std::move(extra)] {
    CurrentTrace().events.push_back("P");
    if (extra) extra();
  });
}

TraceScope::~TraceScope() {
  // The previous hook is restored first, so a pump after this point no longer writes into the
  // emptied trace.
  platform::system::SetPumpHook(std::move(previous_));
  CurrentTrace() = Trace{};
}

}  // namespace qob::testing
