// Translation throughput: the driver qob_translate (the engine loaded by
// name, every sentence through its exported functions) on a fixed English
// text of more than 10,000 words, beside apertium eng-spa on the same text
// in the same run, through the peer runner (bench/peer): each system runs as
// a program of its own, so both figures include start-up and data loading; a
// one-line run of each gives that fixed cost, and the figures without it
// follow. A last group translates one sentence of 500, 1,000 and 2,000 words
// in this process (through the same exports) to show the time per word
// staying flat as sentences grow.
//
//   translate_bench [--benchmark_filter=...]
//
// Environment: QOB_BENCH_TEXT (the text; default bench/data/en_10k.txt of
// the source tree), QOB_DATA_ROOT (the data root; default the build's),
// QOB_BENCH_RUNS (runs per figure, default 5). apertium is skipped, with a
// note, when it or its eng-spa pair is not installed.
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

std::string BinFolder() {
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).parent_path().string();
}

std::string DataRoot() {
  if (const char* env = std::getenv("QOB_DATA_ROOT"); env && *env) return env;
  return fs::path(BinFolder()).parent_path().append("data").string();
}

std::string TextPath() {
  if (const char* env = std::getenv("QOB_BENCH_TEXT"); env && *env) return env;
  return QOB_BENCH_TEXT;
}

// A private scratch folder, removed at exit.
const std::string& Scratch() {
  static struct Folder {
    std::string path;
    Folder() { platform::system::MakePrivateTempDirectory("qob-translate-bench-", path); }
    ~Folder() {
      std::error_code ec;
      fs::remove_all(path, ec);
    }
  } folder;
  return folder.path;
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

// The translation comparisons: each pair's driver run beside its apertium
// pair on the pair's fixed text.
void RunComparisons(qob::bench::PeerRunner& runner) {
  qob::bench::Comparison c;
  c.name = "En2Es";
  c.input_file = TextPath();
  c.startup_text = "The house is big.\n";
  c.work = qob::bench::CountWordsInFile(c.input_file);
  c.ours.label = "qob_translate";
  c.ours.programs = {{BinFolder() + "/qob_translate", "-i", qob::bench::kInput, "-o",
                      qob::bench::kOutput, "En2Es"}};
  c.peer.label = "apertium eng-spa";
  c.peer.programs = {{"apertium", "eng-spa", qob::bench::kInput, qob::bench::kOutput}};
  c.peer_install = {"apertium", {"/usr/share/apertium/modes/eng-spa.mode"}, "apertium-eng-spa"};
  runner.Run(c);
}

}  // namespace

BENCHMARK(BM_LongSentence)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  qob::bench::PeerRunner runner(Scratch(), qob::bench::RunsFromEnvironment());
  RunComparisons(runner);
  std::printf("\nTranslation throughput on %s, %d runs per figure\n%s", TextPath().c_str(),
              runner.Runs(), runner.Summary().c_str());
  std::printf(
      "Net figures leave out each program's start-up (a one-sentence run). The ratios are\n"
      "indicative only: apertium's dictionaries and rules are far larger than the data\n"
      "bundled here, and it does far more per word (agreement, conjugation, reordering,\n"
      "lexical selection).\n");
  return 0;
}
