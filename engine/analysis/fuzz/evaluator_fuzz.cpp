// Feeds arbitrary entry texts to the dictionary-language evaluator, for a
// word in the middle of a small sentence. Any crash, leak, hang or growth of
// the sentence beyond what the program's insert statements can add is a
// finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "qob/analysis/lengdic.h"
#include "../tests/lengdic_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const qob::testing::FakeLanguage language;
  auto sentence = qob::testing::MakeSentence();
  const size_t words_before = sentence->Words.Count();

  std::string text(reinterpret_cast<const char*>(data), size);
  qob::CLengDic evaluator(&language, sentence.get());
  evaluator.Evaluate(qob::testing::NodeAt(*sentence, 3), text, 0, size % 2 == 0);

  // Each INSWAFTER adds one node, and needs more than ten bytes of program.
  if (sentence->Words.Count() > words_before + size / 10) std::abort();
  // A result is either empty or a piece of the program.
  if (text.size() > size) std::abort();
  return 0;
}
