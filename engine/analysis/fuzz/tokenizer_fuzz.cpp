// Feeds arbitrary sentences to the contraction stage and the tokenizer. The
// first byte chooses the not-translate marks and the mode flag; the rest is
// the sentence. Any crash, leak or hang is a finding, and so are a word
// list longer than the text it came from and, in the translation modes'
// flag 0, a sentence with a letter or a digit that gives neither a word nor
// a leading group (RTF control words, class 49, are markup and may vanish).
// Inputs of any length are taken; one word of 100,000 letters is a seed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "../tests/token_class_fixture.h"
#include "qob/analysis/kill_contractions.h"
#include "qob/analysis/parse_words.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const char* const kMarks[][2] = {
      {"[", "]"}, {"|", "|"}, {"<<", ">>"}, {"", ""}, {"[", ""}, {"(", ")"}, {"]", "["}, {"-", "--"}};
  static const qob::CSGrepArray contractions(
      std::vector<std::string>{"del", "de el", "(:n)\\.$", "?1 .", "\\\\tab", "\\\\par"}, true,
      false);
  const auto* const marks = kMarks[data[0] & 7];
  const int32_t flag = (data[0] & 8) ? 1 : 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  qob::COracion sentence(text);
  qob::CKillContractionsInSentence contraction(nullptr, &sentence);
  contraction.SetMarks(marks[0], marks[1]);
  contraction.SetPatterns(&contractions);
  contraction.Run();

  qob::CParseWordsInSentence tokenizer(nullptr, &sentence, flag);
  tokenizer.SetMarks(marks[0], marks[1]);
  tokenizer.SetTokenClasses(&qob::testing::FixtureClasses());
  tokenizer.Run();

  if (sentence.Words.Count() > sentence.Text.size() + 1) std::abort();
  if (flag == 0 && text.find('\\') == std::string::npos && sentence.Words.IsEmpty() &&
      sentence.LeadingEnclosedKind <= 0) {
    for (const char c : text) {
      if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) std::abort();
    }
  }
  return 0;
}
