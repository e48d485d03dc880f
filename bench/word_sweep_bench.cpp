// The whole-vocabulary check: every entry key of each bundled direction's
// dictionary and every form the conjugation library makes of its verbs,
// nouns and adjectives, translated alone through the exported functions.
// Prints each word whose translation shows nothing, and the count of such
// words per direction (expected: zero) as the counter "failures"; the time
// is the whole sweep.
//
//   word_sweep_bench [--benchmark_filter=...]
//
// Environment: QOB_DATA_ROOT (the data root; default the build's).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "qob_translate/session.h"
#include "qob_translate/word_sweep.h"

namespace {

std::string DataRoot() {
  const char* env = std::getenv("QOB_DATA_ROOT");
  return env && *env ? env : QOB_BENCH_DATA_ROOT;
}

void Sweep(benchmark::State& state, const char* source, const char* target,
           const char* folder) {
  std::ifstream in(std::string(QOB_BENCH_SOURCE_DIR) + "/data/" + folder + "/dictionary.txt",
                   std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  const auto words = qob::tools::CollectSweepWords(text.str(), source, DataRoot(), &error);
  auto session = qob::tools::TranslationSession::Open(DataRoot(), source, target, &error);
  if (words.empty() || !session) {
    state.SkipWithError(error.c_str());
    return;
  }
  size_t failures = 0;
  for (auto _ : state) {
    const auto failed = qob::tools::SweepTranslations(*session, words);
    failures = failed.size();
    for (const auto& f : failed) {
      std::fprintf(stderr, "%s: \"%s\" (%s) gives \"%s\"\n", folder, f.word.text.c_str(),
                   f.word.origin.c_str(), f.translation.c_str());
    }
  }
  std::fprintf(stderr, "%s: %zu words, %zu failures\n", folder, words.size(), failures);
  state.counters["words"] = static_cast<double>(words.size());
  state.counters["failures"] = static_cast<double>(failures);
}

BENCHMARK_CAPTURE(Sweep, en2es, "En", "Es", "en2es")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Sweep, es2en, "Es", "En", "es2en")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
