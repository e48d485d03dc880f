// The language identifier: syllable splits per second, and whole
// identifications (models opened, words scored, syllable pass when needed)
// of paragraphs up to the 1000-character cut, over the bundled models.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "lingoport/get_language.h"
#include "lingoport/syllables.h"

namespace {

const std::vector<std::string>& Words() {
  static const std::vector<std::string> words = {"construcci\xF3n",
                                                 "Paraguay",
                                                 "obst\xE1"
                                                 "culo",
                                                 "leer",
                                                 "ciudad",
                                                 "international",
                                                 "Bahnhofstra\xDF"
                                                 "e",
                                                 "gouvernement",
                                                 "famiglia",
                                                 "hablar",
                                                 "aeropuerto",
                                                 "schreiben"};
  return words;
}

void BM_SplitSyllables(benchmark::State& state) {
  size_t syllables = 0;
  for (auto _ : state) {
    for (const std::string& word : Words()) {
      const lingoport::CSyllables split(word);
      syllables += split.SyllableCount();
    }
  }
  benchmark::DoNotOptimize(syllables);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Words().size()));
}
BENCHMARK(BM_SplitSyllables);

// A text of about `length` characters of the language's words.
std::string TextOf(const std::string& sentence, size_t length) {
  std::string text;
  while (text.size() + sentence.size() + 1 <= length) text += sentence + " ";
  return text;
}

void BM_IdentifyParagraph(benchmark::State& state) {
  lingoport::CGetLanguage identifier;
  identifier.Configure(QOB_BENCH_DATA);
  const std::string text =
      TextOf(state.range(1) == 0
                 ? "Cuando llegamos a la ciudad, el hermano de mi madre nos estaba esperando."
                 : "Cantaremos bailaremos saltaremos caminaremos volveremos escribiremos.",
             static_cast<size_t>(state.range(0)));
  int32_t language = -1;
  for (auto _ : state) language = identifier.Identify(text);
  if (language != 0) state.SkipWithError("not identified as Spanish");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
// Known words (one decision) and unknown words (the syllable pass).
BENCHMARK(BM_IdentifyParagraph)->Args({100, 0})->Args({1000, 0})->Args({1000, 1});

}  // namespace

BENCHMARK_MAIN();
