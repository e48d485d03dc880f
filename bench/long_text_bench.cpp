// What a user pays for a long text: qob_translate on a text of 110,000
// words, as a fresh process from start to end (start-up, data loading and
// the extra engine users included), on one thread and on the threads it
// takes by default, beside apertium on the same text (eng-spa for En2Es,
// spa-eng for Es2En), wall and CPU time.
//
// The texts are made afresh by the generators of bench/data
// (make_en_text.py, make_romance_text.py es) with --words 110000, so they
// are the same on every run and begin with the committed 10,000-word texts.
// The runs of the three programs take turns, so a change in the machine's
// load falls on all of them alike; the cores this process may use and the
// load average before and after are printed with the figures, which mean
// little on a busy machine.
//
//   long_text_bench
//
// Environment: QOB_BENCH_RUNS (runs per figure, default 5), QOB_DATA_ROOT
// (the data root; default the build's). Without apertium or its pair our
// side runs alone.
#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "bench_peer/runner.h"
#include "platform/system/files.h"
#include "qob_translate/line_driver.h"

namespace {

using qob::bench::kInput;
using qob::bench::kOutput;

constexpr const char* kWords = "110000";

struct Direction {
  const char* pair;
  std::vector<std::string> generator;  // after python3; the text on stdout
  const char* mode;                    // apertium's
  const char* package;
};

struct Figures {
  std::vector<double> wall, cpu;
  std::string failure;
};

std::string LoadAverage() {
  std::string text;
  platform::system::ReadWholeFile("/proc/loadavg", text);
  const size_t third = text.find(' ', text.find(' ', text.find(' ') + 1) + 1);
  return third == std::string::npos ? "unknown" : text.substr(0, third);
}

double Mean(const std::vector<double>& values) {
  double sum = 0;
  for (double v : values) sum += v;
  return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

double Best(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

void PrintRow(const char* pair, const std::string& label, const Figures& f, double words,
              const Figures* peer) {
  if (f.wall.empty()) {
    std::printf("%-6s %-26s %s\n", pair, label.c_str(),
                f.failure.empty() ? "not run" : f.failure.c_str());
    return;
  }
  const double wall = Mean(f.wall), cpu = Mean(f.cpu);
  std::printf("%-6s %-26s %8.2f %8.2f %8.2f %10.0f", pair, label.c_str(), wall, Best(f.wall), cpu,
              words / wall);
  if (peer && !peer->wall.empty()) {
    std::printf("   %5.2fx %5.2fx", Mean(peer->wall) / wall, Mean(peer->cpu) / cpu);
  }
  std::printf("\n");
}

// One direction: the text made, then the three programs in turn.
bool RunDirection(const Direction& d, const std::string& scratch, int runs, unsigned threads) {
  const std::string bin = qob::bench::ProgramFolder();
  const std::string text = scratch + "/" + d.pair + ".txt";
  std::string error;
  double wall = 0, cpu = 0;
  qob::bench::Step make{"generator", {{"python3"}}, false, true};
  make.programs[0].insert(make.programs[0].end(), d.generator.begin(), d.generator.end());
  if (!qob::bench::RunStepOnce(make, "", text, wall, cpu, &error)) {
    std::fprintf(stderr, "long_text_bench: cannot make the %s text: %s\n", d.pair, error.c_str());
    return false;
  }
  const double words = qob::bench::CountWordsInFile(text);

  struct Side {
    std::string label;
    qob::bench::Step step;
    std::string output;
    Figures figures;
  };
  std::vector<Side> sides;
  for (const unsigned t : {1u, threads}) {
    Side s;
    s.label = "qob_translate -t " + std::to_string(t);
    s.step.programs = {
        {bin + "/qob_translate", "-t", std::to_string(t), "-i", kInput, "-o", kOutput, d.pair}};
    s.output = scratch + "/" + d.pair + ".t" + std::to_string(t) + ".out";
    sides.push_back(std::move(s));
    if (threads == 1) break;
  }
  const qob::bench::InstallCheck peer = qob::bench::CheckInstall(
      std::string("apertium ") + d.mode,
      {"apertium", {std::string("/usr/share/apertium/modes/") + d.mode + ".mode"}, d.package});
  if (peer.installed) {
    Side s;
    s.label = std::string("apertium -u ") + d.mode;
    s.step.programs = {{"apertium", "-u", d.mode, kInput, kOutput}};
    s.output = scratch + "/" + d.pair + ".apertium.out";
    sides.push_back(std::move(s));
  }

  for (int run = 0; run < runs; ++run) {
    for (Side& s : sides) {
      if (!s.figures.failure.empty()) continue;
      if (qob::bench::RunStepOnce(s.step, text, s.output, wall, cpu, &error)) {
        s.figures.wall.push_back(wall);
        s.figures.cpu.push_back(cpu);
      } else {
        s.figures.failure = error;
      }
    }
  }

  const Figures* apertium = peer.installed ? &sides.back().figures : nullptr;
  for (const Side& s : sides) {
    PrintRow(d.pair, s.label, s.figures, words, &s.figures == apertium ? nullptr : apertium);
  }
  if (!peer.installed) std::printf("       %s\n", peer.note.c_str());
  // The threads must not change a byte of the translation.
  if (threads > 1 && !sides[0].figures.wall.empty() && !sides[1].figures.wall.empty()) {
    std::string one, many;
    platform::system::ReadWholeFile(sides[0].output, one);
    platform::system::ReadWholeFile(sides[1].output, many);
    if (one != many) {
      std::printf("%-6s the translations on 1 and %u threads differ\n", d.pair, threads);
      return false;
    }
  }
  return true;
}

}  // namespace

int main() {
  const std::string source = QOB_BENCH_TEXT_DIR;
  const Direction directions[] = {
      {"En2Es", {source + "/make_en_text.py", "--words", kWords}, "eng-spa", "apertium-eng-spa"},
      {"Es2En",
       {source + "/make_romance_text.py", "es", "--words", kWords},
       "spa-eng",
       "apertium-eng-spa"},
  };
  const qob::bench::ScratchFolder scratch("qob-long-text-bench-");
  if (scratch.Path().empty()) {
    std::fprintf(stderr, "long_text_bench: cannot make a scratch folder\n");
    return 1;
  }
  const int runs = qob::bench::RunsFromEnvironment();
  const unsigned threads = qob::tools::DefaultLineThreads();
  cpu_set_t set;
  const int usable = sched_getaffinity(0, sizeof(set), &set) == 0 ? CPU_COUNT(&set) : 0;
  std::printf("Long texts (%s words) in a fresh process, %d runs per figure\n", kWords, runs);
  std::printf("cores: %u on the machine, %d this process may use; qob_translate's threads: %u\n",
              std::thread::hardware_concurrency(), usable, threads);
  std::printf("load average before: %s\n\n", LoadAverage().c_str());
  std::printf("%-6s %-26s %8s %8s %8s %10s   %s\n", "pair", "program", "wall s", "best s", "CPU s",
              "words/s", "apertium's wall, CPU / ours");
  bool ok = true;
  for (const Direction& d : directions) ok = RunDirection(d, scratch.Path(), runs, threads) && ok;
  std::printf("\nload average after: %s\n", LoadAverage().c_str());
  std::printf(
      "Every figure holds the program's start-up and data loading. Wall time on several\n"
      "threads depends on free cores: on a loaded machine it shows the load, not the code.\n");
  return ok ? 0 : 1;
}
