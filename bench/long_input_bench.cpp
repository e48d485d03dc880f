// Cost of a translation on long input, through the exported functions: one
// word of N letters (no dictionary holds it, so every look-up strategy runs
// on it), and a sentence whose verb "is" is followed by a run of adverbs
// that take "estar" (stage 17 finds the verb behind each of them), for N
// from 10^4 to 10^6 characters. The counter "s_per_char" is the time per
// character of input; it stays flat when the engine's cost is linear.
// SentenceOfWords is one sentence of 10,000 and of 40,000 words made of the
// En2Es fixed text (bench/data/en_10k.txt) with its sentences joined by
// commas, so the rule passes meet their phrases all along it; the second
// should take about four times the first.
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
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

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

// `words` words of the fixed English text, its sentences joined by commas
// into one sentence.
std::string SentenceOf(size_t words) {
  std::ifstream in(std::string(QOB_BENCH_SOURCE_DIR) + "/bench/data/en_10k.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  std::string text;
  size_t count = 0;
  for (size_t i = 0; count < words && !lines.empty(); ++i) {
    std::string line = lines[i % lines.size()];
    if (!line.empty() && (line.back() == '.' || line.back() == '?' || line.back() == '!')) {
      line.pop_back();
    }
    std::istringstream split(line);
    for (std::string word; count < words && split >> word; ++count) {
      if (!text.empty()) text += ' ';
      text += word;
    }
    text += ',';
  }
  if (!text.empty()) text.back() = '.';
  return text;
}

void SentenceOfWords(benchmark::State& state) {
  Translate(state, SentenceOf(static_cast<size_t>(state.range(0))));
}

BENCHMARK(LongWord)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(AdverbsAfterIs)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK(SentenceOfWords)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
