// Translation throughput: the driver qob_translate (the engine loaded by
// name, every sentence through its exported functions) on one fixed text of
// more than 10,000 words per source language, beside the apertium pair of
// the same direction on the same text in the same run, through the peer
// runner (bench/peer): En2Es on en_10k.txt beside apertium eng-spa, Es2It on
// es_10k.txt beside spa-ita, Fr2Es on fr_10k.txt beside fr-es. Each system
// runs as a program of its own, so both figures include start-up and data
// loading; a one-line run of each gives that fixed cost, and the figures
// without it follow. A last group translates one English sentence of 500,
// 1,000 and 2,000 words in this process (through the same exports) to show
// the time per word staying flat as sentences grow. The driver runs on one
// thread ("-t 1"): these figures are the engine's cost per word; what
// several threads do to the wall time of a long text is long_text_bench's.
//
//   translate_bench [--benchmark_filter=...]
//
// Environment: QOB_BENCH_TEXT (the English text; default
// bench/data/en_10k.txt of the source tree), QOB_DATA_ROOT (the data root;
// default the build's), QOB_BENCH_RUNS (runs per figure, default 5). A pair
// whose apertium program or data is not installed runs our side alone, and
// its row says which package to install.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "bench_peer/runner.h"
#include "platform/system/files.h"
#include "qob_translate/session.h"

namespace {

namespace fs = std::filesystem;

std::string DataRoot() {
  if (const char* env = std::getenv("QOB_DATA_ROOT"); env && *env) return env;
  return fs::path(qob::bench::ProgramFolder()).parent_path().append("data").string();
}

std::string TextPath() {
  if (const char* env = std::getenv("QOB_BENCH_TEXT"); env && *env) return env;
  return QOB_BENCH_TEXT;
}

std::string ReadText(const std::string& path) {
  std::string text;
  platform::system::ReadWholeFile(path, text);
  return text;
}

// One sentence of `state.range(0)` words taken from the text, translated in
// this process through the exports (no start-up in the figure): the time
// per word stays flat as the sentence grows.
void BM_LongSentence(benchmark::State& state) {
  std::istringstream in(ReadText(TextPath()));
  std::string sentence;
  int64_t words = 0;
  for (std::string w; words < state.range(0) && in >> w; ++words) {
    if (!w.empty() && (w.back() == '.' || w.back() == '?')) w.pop_back();
    sentence += (sentence.empty() ? "" : " ") + w;
  }
  static std::unique_ptr<qob::tools::TranslationSession> session;
  std::string error;
  if (!session) session = qob::tools::TranslationSession::Open(DataRoot(), "En", "Es", &error);
  if (!session) return state.SkipWithError(error.c_str());
  for (auto _ : state) benchmark::DoNotOptimize(session->Translate(sentence));
  state.counters["words/s"] =
      benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsIterationInvariantRate);
}

// One direction measured beside its apertium pair: the driver's pair name,
// the text in bench/data, a one-line start-up text, and apertium's mode and
// Debian package.
struct Direction {
  const char* pair;
  const char* text;
  const char* startup;
  const char* mode;
  const char* package;
};

constexpr Direction kDirections[] = {
    {"En2Es", nullptr, "The house is big.\n", "eng-spa", "apertium-eng-spa"},
    {"Es2It", "es_10k.txt", "La casa es grande.\n", "spa-ita", "apertium-spa-ita"},
    {"Fr2Es", "fr_10k.txt", "La maison est grande.\n", "fr-es", "apertium-fr-es"},
};

// The translation comparisons: each pair's driver run beside its apertium
// pair on the pair's fixed text.
void RunComparisons(qob::bench::PeerRunner& runner) {
  for (const Direction& d : kDirections) {
    qob::bench::Comparison c;
    c.name = d.pair;
    c.input_file = d.text ? std::string(QOB_BENCH_TEXT_DIR) + "/" + d.text : TextPath();
    c.startup_text = d.startup;
    c.work = qob::bench::CountWordsInFile(c.input_file);
    c.ours.label = "qob_translate";
    c.ours.programs = {{qob::bench::ProgramFolder() + "/qob_translate", "-t", "1", "-i",
                        qob::bench::kInput, "-o", qob::bench::kOutput, d.pair}};
    c.peer.label = std::string("apertium ") + d.mode;
    c.peer.programs = {{"apertium", d.mode, qob::bench::kInput, qob::bench::kOutput}};
    c.peer_install = {"apertium",
                      {std::string("/usr/share/apertium/modes/") + d.mode + ".mode"},
                      d.package};
    runner.Run(c);
  }
}

}  // namespace

BENCHMARK(BM_LongSentence)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  const qob::bench::ScratchFolder scratch("qob-translate-bench-");
  qob::bench::PeerRunner runner(scratch.Path(), qob::bench::RunsFromEnvironment());
  RunComparisons(runner);
  std::printf("\nTranslation throughput on the fixed texts of %s, %d runs per figure\n%s",
              QOB_BENCH_TEXT_DIR, runner.Runs(), runner.Summary().c_str());
  std::printf(
      "Net figures leave out each program's start-up (a one-sentence run). The ratios are\n"
      "indicative only: apertium's dictionaries and rules are far larger than the data\n"
      "bundled here, and it does far more per word (agreement, conjugation, reordering,\n"
      "lexical selection).\n");
  return 0;
}
