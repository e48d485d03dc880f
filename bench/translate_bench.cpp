// Translation throughput: the driver qob_translate (the engine loaded by
// name, every sentence through its exported functions) on a fixed English
// text of more than 10,000 words, beside apertium eng-spa on the same text
// in the same run. Each system runs as a program of its own, so both
// figures include start-up and data loading; a one-line run of each gives
// that fixed cost, and the figures without it follow. A last group
// translates one sentence of 500, 1,000 and 2,000 words in this process
// (through the same exports) to show the time per word staying flat as
// sentences grow.
//
//   translate_bench [--benchmark_filter=...]
//
// Environment: QOB_BENCH_TEXT (the text; default bench/data/en_10k.txt of
// the source tree), QOB_DATA_ROOT (the data root; default the build's).
// apertium is skipped, with a note, when it or its eng-spa pair is not
// installed.
#include <sys/resource.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system/files.h"
#include "platform/system/process.h"
#include "qob_translate/session.h"

namespace {

namespace fs = std::filesystem;

// What one system did over all iterations of one benchmark.
struct Figures {
  double words = 0;  // words translated, all iterations together
  double wall = 0;   // seconds
  double cpu = 0;    // CPU seconds of the program and its children
  int runs = 0;
};
std::map<std::string, Figures> g_figures;  // by benchmark label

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

size_t CountWords(const std::string& text) {
  std::istringstream in(text);
  size_t words = 0;
  for (std::string w; in >> w;) ++words;
  return words;
}

std::string ReadText(const std::string& path) {
  std::string text;
  platform::system::ReadWholeFile(path, text);
  return text;
}

// Writes `text` into the scratch folder as `name`; returns its path.
std::string ScratchFile(const std::string& name, const std::string& text) {
  const std::string path = Scratch() + "/" + name;
  platform::system::WriteFileAtomic(path, text);
  return path;
}

double ChildrenCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_CHILDREN, &u);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
  return seconds(u.ru_utime) + seconds(u.ru_stime);
}

// Runs argv to its end; false (after SkipWithError) when it fails.
bool RunTimed(benchmark::State& state, const std::vector<std::string>& argv, double& wall,
              double& cpu) {
  const double cpu_before = ChildrenCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  std::string error;
  platform::system::Process p = platform::system::Process::Start(argv, &error);
  if (!p.IsStarted() || !p.Wait() || p.ExitCode() != 0) {
    state.SkipWithError((argv[0] + " failed " + error).c_str());
    return false;
  }
  wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  cpu = ChildrenCpuSeconds() - cpu_before;
  return true;
}

bool ApertiumAvailable() {
  const char* path = std::getenv("PATH");
  bool program = false;
  std::istringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (!folder.empty() && platform::system::PathExists(folder + "/apertium")) program = true;
  }
  return program && platform::system::PathExists("/usr/share/apertium/modes/eng-spa.mode");
}

enum class System { kQob, kApertium };

std::vector<std::string> Command(System system, const std::string& in, const std::string& out) {
  if (system == System::kQob) {
    return {BinFolder() + "/qob_translate", "-i", in, "-o", out, "En2Es"};
  }
  return {"apertium", "eng-spa", in, out};
}

// Translates `text` (one sentence per line) once per iteration.
void TranslateText(benchmark::State& state, System system, const std::string& label,
                   const std::string& text) {
  if (system == System::kApertium && !ApertiumAvailable()) {
    state.SkipWithError("apertium eng-spa is not installed (apt-get install apertium-eng-spa)");
    return;
  }
  const std::string in = ScratchFile(label + ".in", text);
  const std::string out = Scratch() + "/" + label + ".out";
  const size_t words = CountWords(text);
  Figures& f = g_figures[label];
  for (auto _ : state) {
    double wall = 0, cpu = 0;
    if (!RunTimed(state, Command(system, in, out), wall, cpu)) return;
    state.SetIterationTime(wall);
    f.words += static_cast<double>(words);
    f.wall += wall;
    f.cpu += cpu;
    ++f.runs;
  }
  state.counters["words"] = static_cast<double>(words);
  state.counters["words/s"] = f.words / f.wall;
  state.counters["words/CPU-s"] = f.cpu > 0 ? f.words / f.cpu : 0;
}

void BM_WholeText(benchmark::State& state, System system, const char* label) {
  TranslateText(state, system, label, ReadText(TextPath()));
}

void BM_StartUp(benchmark::State& state, System system, const char* label) {
  TranslateText(state, system, label, "The house is big.\n");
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

// Figures over the runs of `label`, less the start-up cost per run.
struct Rates {
  bool ok = false;
  double words_per_s = 0, words_per_cpu_s = 0;  // whole runs
  double net_per_s = 0, net_per_cpu_s = 0;      // less the start-up
};

Rates RatesOf(const std::string& whole, const std::string& startup) {
  Rates r;
  auto w = g_figures.find(whole);
  if (w == g_figures.end() || w->second.runs == 0) return r;
  const Figures& f = w->second;
  r.ok = true;
  r.words_per_s = f.words / f.wall;
  r.words_per_cpu_s = f.cpu > 0 ? f.words / f.cpu : 0;
  auto s = g_figures.find(startup);
  if (s != g_figures.end() && s->second.runs > 0) {
    const double wall = f.wall / f.runs - s->second.wall / s->second.runs;
    const double cpu = f.cpu / f.runs - s->second.cpu / s->second.runs;
    const double words = f.words / f.runs;
    if (wall > 0) r.net_per_s = words / wall;
    if (cpu > 0) r.net_per_cpu_s = words / cpu;
  }
  return r;
}

void PrintSummary() {
  const Rates qob = RatesOf("qob", "qob-startup");
  const Rates peer = RatesOf("apertium", "apertium-startup");
  std::printf("\nTranslation throughput on %s (English to Spanish)\n", TextPath().c_str());
  std::printf("%-22s %14s %16s %18s %20s\n", "", "words/s", "words/CPU-s", "net words/s",
              "net words/CPU-s");
  auto row = [](const char* name, const Rates& r) {
    if (!r.ok) {
      std::printf("%-22s %14s\n", name, "not run");
      return;
    }
    std::printf("%-22s %14.0f %16.0f %18.0f %20.0f\n", name, r.words_per_s, r.words_per_cpu_s,
                r.net_per_s, r.net_per_cpu_s);
  };
  row("qob_translate", qob);
  row("apertium eng-spa", peer);
  if (qob.ok && peer.ok && peer.words_per_s > 0 && peer.words_per_cpu_s > 0) {
    std::printf("%-22s %13.2fx %15.2fx", "ratio qob / apertium", qob.words_per_s / peer.words_per_s,
                qob.words_per_cpu_s / peer.words_per_cpu_s);
    if (peer.net_per_s > 0 && peer.net_per_cpu_s > 0) {
      std::printf(" %17.2fx %19.2fx", qob.net_per_s / peer.net_per_s,
                  qob.net_per_cpu_s / peer.net_per_cpu_s);
    }
    std::printf("\n");
  } else {
    std::printf("(apertium eng-spa not available: no ratio)\n");
  }
  std::printf(
      "Net figures leave out each program's start-up (a one-sentence run). The ratio is\n"
      "indicative only: apertium's eng-spa dictionaries and rules are far larger than the\n"
      "few hundred words bundled here, and it does far more per word (agreement,\n"
      "conjugation, reordering, lexical selection).\n");
}

}  // namespace

BENCHMARK_CAPTURE(BM_WholeText, qob, System::kQob, "qob")
    ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeText, apertium, System::kApertium, "apertium")
    ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUp, qob, System::kQob, "qob-startup")
    ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUp, apertium, System::kApertium, "apertium-startup")
    ->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongSentence)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintSummary();
  return 0;
}
