// Cost of a translation on long input, through the exported functions: one
// word of N letters (no dictionary holds it, so every look-up strategy runs
// on it), and a sentence whose verb "is" is followed by a run of adverbs
// that take "estar" (stage 17 finds the verb behind each of them), for N
// from 10^4 to 10^6 characters. The counter "s_per_char" is the time per
// character of input; it stays flat when the engine's cost is linear.
//
// What the wall-clock figure hides: the work is linear (counted under
// callgrind, a run of adverbs costs 26.1, 25.6 and 25.6 thousand instructions
// per character at 10^4, 10^5 and 10^6 characters), but every word is a
// CWord of about 1.5 KB, so a sentence of 10^6 characters holds some 300 MB
// of words. Past the caches and on first touch of fresh pages the time per
// character grows (about 2.6, 5.9 and 8.2 us on a loaded 8-core machine)
// while the instruction count stays flat.
//
//   long_input_bench [--benchmark_filter=...]
//
// Environment: QOB_DATA_ROOT (the data root; default the build's).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "qob_translate/session.h"

namespace {

std::string DataRoot() {
  const char* env = std::getenv("QOB_DATA_ROOT");
  return env && *env ? env : QOB_BENCH_DATA_ROOT;
}

qob::tools::TranslationSession* Session() {
  static std::unique_ptr<qob::tools::TranslationSession> session = [] {
    std::string error;
    return qob::tools::TranslationSession::Open(DataRoot(), "En", "Es", &error);
  }();
  return session.get();
}

void Translate(benchmark::State& state, const std::string& text) {
  qob::tools::TranslationSession* session = Session();
  if (!session) {
    state.SkipWithError("the En2Es pair does not open");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(session->Translate(text));
  }
  state.counters["s_per_char"] = benchmark::Counter(
      static_cast<double>(text.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void LongWord(benchmark::State& state) {
  Translate(state, std::string(static_cast<size_t>(state.range(0)), 'a'));
}

void AdverbsAfterIs(benchmark::State& state) {
  std::string text = "the man is";
  while (text.size() < static_cast<size_t>(state.range(0))) text += " very here";
  Translate(state, text);
}

BENCHMARK(LongWord)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(AdverbsAfterIs)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
