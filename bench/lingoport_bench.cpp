// Lingoport's translation object in the staged installation, driven as a
// client without a display drives it: "Lingoport.VlmApplication" created by
// ProgID from <build>/stage with the silent UI bundle, identified
// (InitAppType 2), En->Es, progress off (SetTrdAutoProgress 0).
//
// In this process, over the sentences (one a line) of the English text,
// with the pair already open (no start-up in these figures):
//   BM_TranslateSentence     TranslateSentence, one call per sentence; each
//                            call takes a fresh engine user from the
//                            component server, hands it the marks and
//                            dictionaries, translates and closes it
//   BM_TranslateTextWhole    TranslateText of the whole text in one call
//   BM_TranslateTextPerLine  TranslateText once per line
//   BM_ServerFreshUser       the component server's UserTranslate made,
//                            given one sentence and closed (no hand-over)
//   BM_ServerReusedUser      one UserTranslate for every sentence
//   BM_EngineFreshUser       the engine's exports on the pair Lingoport
//                            opened, a user opened and closed per sentence
//   BM_EngineReusedUser      one engine user for every sentence
// A table then gives each of them per sentence, and what the per-call
// engine user costs a TranslateSentence.
//
// Then, through the peer runner (bench/peer), this program run as a client
// of the installation (`lingoport_bench --sentences|--text INPUT OUTPUT`)
// beside apertium eng-spa on the same text: the whole figures hold the
// process start, the activation and the pair's loading, the net ones leave
// them out (a one-sentence run). The peer's rows are skipped, naming the
// package, when apertium is not installed.
//
//   lingoport_bench [--benchmark_filter=...] [--benchmark_repetitions=N]
//
// Environment: QOB_BENCH_TEXT (the English text; default
// bench/data/en_10k.txt of the source tree), QOB_BENCH_STAGE (the staged
// installation; default <build>/stage), QOB_BENCH_RUNS (runs per peer
// figure, default 5).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench_peer/runner.h"
#include "platform/component/bstr.h"
#include "platform/modules/locator.h"
#include "platform/system/files.h"
#include "platform/ui/services.h"
#include "qob/qob.h"
#include "stage/document_job.h"
#include "stage/layout.h"

namespace {

namespace fs = std::filesystem;
namespace component = platform::component;
using component::Bstr;
using component::ComPtr;

constexpr int kEnglish = 1;
constexpr int kSpanish = 0;

std::string StageRoot() {
  if (const char* env = std::getenv("QOB_BENCH_STAGE"); env && *env) return env;
  return fs::path(qob::bench::ProgramFolder()).parent_path().append("stage").string();
}

std::string TextPath() {
  if (const char* env = std::getenv("QOB_BENCH_TEXT"); env && *env) return env;
  return QOB_BENCH_TEXT;
}

// The non-empty lines of `text`.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

int64_t CountWords(const std::vector<std::string>& lines) {
  int64_t words = 0;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    for (std::string w; in >> w;) ++words;
  }
  return words;
}

// The engine's exports, looked up in the copy of the engine that the
// component server loaded, so the handles Lingoport's pair gives are valid.
struct EngineCalls {
  decltype(&QobOpenUser) open_user = nullptr;
  decltype(&QobCloseUser) close_user = nullptr;
  decltype(&QobSetUserSentence) set_sentence = nullptr;
  decltype(&QobTranslateUserSentence) translate = nullptr;
  decltype(&QobGetUserOutput) output = nullptr;

  bool Bind(const platform::modules::Module& engine) {
    const auto find = [&](auto& pointer, const char* name) {
      pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(engine.Find(name));
      return pointer != nullptr;
    };
    return find(open_user, "QobOpenUser") && find(close_user, "QobCloseUser") &&
           find(set_sentence, "QobSetUserSentence") &&
           find(translate, "QobTranslateUserSentence") && find(output, "QobGetUserOutput");
  }

  bool Translate(QobUserHandle user, const std::string& sentence) const {
    set_sentence(user, sentence.c_str(), 0);
    translate(user, 0);
    const char* out = output(user, 0);
    return out != nullptr && *out != '\0';
  }
};

// A client of the installation: the installation in use, the silent UI
// bundle, the text and one Lingoport session. For the in-process cases
// also the pair opened, the component server's translator of it and the
// engine under it.
struct Fixture {
  platform::ui::ServiceHooks silent{platform::ui::SilentServices(), {}};
  stage::LingoportSession session;
  std::vector<std::string> sentences;
  std::string text;
  int64_t words = 0;
  std::string error;
  // Set by OpenPair.
  ComPtr<glosshub::ITranslate> server;
  intptr_t pair = -1;
  platform::modules::Module engine_module;
  EngineCalls engine;
  bool engine_bound = false;

  bool Open(const std::string& text_path) {
    const std::string root = StageRoot();
    if (!fs::exists(fs::path(root) / stage::kRegistryFolder)) {
      error = root + " holds no staged installation (build the target qob_stage_tree)";
      return false;
    }
    stage::UseStage(root);
    if (!platform::system::ReadWholeFile(text_path, text)) {
      error = text_path + " cannot be read";
      return false;
    }
    sentences = Lines(text);
    words = CountWords(sentences);
    if (sentences.empty()) {
      error = text_path + " holds no sentence";
      return false;
    }
    return session.Open(kEnglish, kSpanish, &error);
  }

  // Opens the pair with a first sentence, so the cases time an open pair.
  bool OpenPair() {
    stage::LingoportResult first;
    if (!session.TranslateSentence(sentences.front(), first, &error)) return false;
    if (first.ret_code != 1 || first.translation.empty()) {
      error = "TranslateSentence gives RetCode " + std::to_string(first.ret_code);
      return false;
    }
    ComPtr<component::IUnknown> unknown;
    session.Translation()->GetCurITrdTranslate(unknown.Put());
    if (!unknown || unknown.As(server) != component::S_OK || !server) {
      error = "Lingoport holds no translator of the open pair";
      return false;
    }
    session.Translation()->GetTrdHandle(&pair);
    engine_module = platform::modules::LoadLocatedModule("Qob");
    engine_bound = engine_module.IsLoaded() && engine.Bind(engine_module);
    return true;
  }
};

std::unique_ptr<Fixture>& SharedSlot() {
  static std::unique_ptr<Fixture> fixture;
  return fixture;
}

// The in-process cases' fixture, made on first use; null when it does not
// open (the reason is logged once).
Fixture* Shared() {
  std::unique_ptr<Fixture>& fixture = SharedSlot();
  if (!fixture) {
    fixture = std::make_unique<Fixture>();
    if (!fixture->Open(TextPath()) || !fixture->OpenPair()) {
      std::fprintf(stderr, "lingoport_bench: %s\n", fixture->error.c_str());
    }
  }
  return fixture->error.empty() ? fixture.get() : nullptr;
}

// Ends the session (CloseTranslate) before the peer runs start.
void CloseShared() { SharedSlot().reset(); }

// Sets the rate counters of a case that goes through every sentence once
// per iteration.
void CountSentences(benchmark::State& state, const Fixture& f) {
  using benchmark::Counter;
  state.counters["sentences/s"] =
      Counter(static_cast<double>(f.sentences.size()), Counter::kIsIterationInvariantRate);
  state.counters["words/s"] =
      Counter(static_cast<double>(f.words), Counter::kIsIterationInvariantRate);
}

Fixture* Require(benchmark::State& state) {
  Fixture* f = Shared();
  if (!f) state.SkipWithError("Lingoport's translation object does not open (see the log)");
  return f;
}

using SessionCall = bool (stage::LingoportSession::*)(const std::string&, stage::LingoportResult&,
                                                      std::string*);

// One call of Lingoport's per sentence of the text, each to give RetCode 1.
void EverySentence(benchmark::State& state, SessionCall call, const char* name) {
  Fixture* f = Require(state);
  if (!f) return;
  stage::LingoportResult result;
  std::string error;
  for (auto _ : state) {
    for (const std::string& sentence : f->sentences) {
      if (!(f->session.*call)(sentence, result, &error) || result.ret_code != 1) {
        return state.SkipWithError((name + (": " + error)).c_str());
      }
    }
  }
  CountSentences(state, *f);
}

void BM_TranslateSentence(benchmark::State& state) {
  EverySentence(state, &stage::LingoportSession::TranslateSentence, "TranslateSentence");
}

void BM_TranslateTextPerLine(benchmark::State& state) {
  EverySentence(state, &stage::LingoportSession::TranslateText, "TranslateText");
}

void BM_TranslateTextWhole(benchmark::State& state) {
  Fixture* f = Require(state);
  if (!f) return;
  stage::LingoportResult result;
  std::string error;
  for (auto _ : state) {
    if (!f->session.TranslateText(f->text, result, &error) || result.ret_code != 1) {
      return state.SkipWithError(("TranslateText: " + error).c_str());
    }
  }
  CountSentences(state, *f);
}

bool ServerTranslate(glosshub::IUserTranslate& user, const std::string& sentence) {
  Bstr out;
  user.Translate(Bstr::FromAnsi(sentence).Get(), out.Put());
  return !out.ToAnsi().empty();
}

void BM_ServerFreshUser(benchmark::State& state) {
  Fixture* f = Require(state);
  if (!f) return;
  for (auto _ : state) {
    for (const std::string& sentence : f->sentences) {
      ComPtr<glosshub::IUserTranslate> user;
      f->server->GetUserTranslate(user.Put());
      if (!user || !ServerTranslate(*user.Get(), sentence)) {
        return state.SkipWithError("no translation from the server's UserTranslate");
      }
      user->CloseUser();
    }
  }
  CountSentences(state, *f);
}

void BM_ServerReusedUser(benchmark::State& state) {
  Fixture* f = Require(state);
  if (!f) return;
  ComPtr<glosshub::IUserTranslate> user;
  f->server->GetUserTranslate(user.Put());
  if (!user) return state.SkipWithError("no UserTranslate from the server");
  for (auto _ : state) {
    for (const std::string& sentence : f->sentences) {
      if (!ServerTranslate(*user.Get(), sentence)) {
        return state.SkipWithError("no translation from the server's UserTranslate");
      }
    }
  }
  user->CloseUser();
  CountSentences(state, *f);
}

Fixture* RequireEngine(benchmark::State& state) {
  Fixture* f = Require(state);
  if (f && !f->engine_bound) {
    state.SkipWithError("the engine's exports are not found in the loaded engine");
    return nullptr;
  }
  return f;
}

void BM_EngineFreshUser(benchmark::State& state) {
  Fixture* f = RequireEngine(state);
  if (!f) return;
  for (auto _ : state) {
    for (const std::string& sentence : f->sentences) {
      const QobUserHandle user = f->engine.open_user(f->pair);
      const bool ok = user != 0 && f->engine.Translate(user, sentence);
      if (user != 0) f->engine.close_user(user);
      if (!ok) return state.SkipWithError("no translation through the engine's exports");
    }
  }
  CountSentences(state, *f);
}

void BM_EngineReusedUser(benchmark::State& state) {
  Fixture* f = RequireEngine(state);
  if (!f) return;
  const QobUserHandle user = f->engine.open_user(f->pair);
  if (user == 0) return state.SkipWithError("the engine opens no user on Lingoport's pair");
  for (auto _ : state) {
    for (const std::string& sentence : f->sentences) {
      if (!f->engine.Translate(user, sentence)) {
        f->engine.close_user(user);
        return state.SkipWithError("no translation through the engine's exports");
      }
    }
  }
  f->engine.close_user(user);
  CountSentences(state, *f);
}

BENCHMARK(BM_TranslateSentence)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateTextWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranslateTextPerLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerFreshUser)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerReusedUser)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineFreshUser)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineReusedUser)->Unit(benchmark::kMillisecond);

// The console report, keeping each case's best time per iteration (of its
// repetitions) for the table of the per-call user.
class BestTimes : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal.
  BestTimes() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred || run.run_type != Run::RT_Iteration || run.iterations <= 0) {
        continue;
      }
      const std::string name = run.run_name.function_name;
      const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      const auto found = best_.find(name);
      if (found == best_.end() || seconds < found->second) best_[name] = seconds;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  std::optional<double> Best(const std::string& name) const {
    const auto found = best_.find(name);
    if (found == best_.end()) return std::nullopt;
    return found->second;
  }

 private:
  std::map<std::string, double> best_;
};

// Per sentence, in microseconds, and what the per-call engine user adds.
void PrintPerSentence(const BestTimes& times) {
  const Fixture* f = SharedSlot().get();  // none when no case ran
  if (!f || !f->error.empty()) return;
  const double n = static_cast<double>(f->sentences.size());
  const auto us = [&](const char* name) -> std::optional<double> {
    const std::optional<double> s = times.Best(name);
    if (!s) return std::nullopt;
    return *s / n * 1e6;
  };
  struct Row {
    const char* name;
    const char* what;
  };
  const Row rows[] = {
      {"BM_TranslateSentence", "Lingoport TranslateSentence (fresh user, hand-over)"},
      {"BM_TranslateTextPerLine", "Lingoport TranslateText, one call per line"},
      {"BM_TranslateTextWhole", "Lingoport TranslateText, the whole text in one call"},
      {"BM_ServerFreshUser", "server UserTranslate made and closed per sentence"},
      {"BM_ServerReusedUser", "server UserTranslate reused"},
      {"BM_EngineFreshUser", "engine exports, user opened and closed per sentence"},
      {"BM_EngineReusedUser", "engine exports, user reused"},
  };
  std::printf("\nPer sentence over %zu sentences (%lld words) of %s, best time:\n",
              f->sentences.size(), static_cast<long long>(f->words), TextPath().c_str());
  for (const Row& row : rows) {
    if (const std::optional<double> t = us(row.name)) {
      std::printf("  %-56s %9.1f us\n", row.what, *t);
    }
  }
  const std::optional<double> call = us("BM_TranslateSentence");
  const auto difference = [&](const char* what, const char* a, const char* b) {
    const std::optional<double> ta = us(a), tb = us(b);
    if (!ta || !tb || !call) return;
    std::printf("  %-56s %9.1f us (%4.1f%% of the call)\n", what, *ta - *tb,
                100.0 * (*ta - *tb) / *call);
  };
  std::printf("The per-call engine user of TranslateSentence:\n");
  difference("all of it: TranslateSentence - reused server user", "BM_TranslateSentence",
             "BM_ServerReusedUser");
  difference("the hand-over: TranslateSentence - fresh server user", "BM_TranslateSentence",
             "BM_ServerFreshUser");
  difference("a server user made and closed", "BM_ServerFreshUser", "BM_ServerReusedUser");
  difference("of which the engine's own open and close", "BM_EngineFreshUser",
             "BM_EngineReusedUser");
  difference("the component layer: reused server - engine user", "BM_ServerReusedUser",
             "BM_EngineReusedUser");
}

// The peer comparisons: this program as a client, each way of calling,
// beside apertium eng-spa on the same text.
void RunComparisons(qob::bench::PeerRunner& runner) {
  struct Way {
    const char* name;
    const char* option;
    const char* unit;
  };
  const std::string input = TextPath();
  std::string text;
  platform::system::ReadWholeFile(input, text);
  const Way ways[] = {{"Sentence", "--sentences", "sentences"}, {"Text", "--text", "words"}};
  for (const Way& way : ways) {
    qob::bench::Comparison c;
    c.name = way.name;
    c.input_file = input;
    c.startup_text = "The house is big.\n";
    c.unit = way.unit;
    c.work = std::strcmp(way.unit, "words") == 0 ? qob::bench::CountWordsInFile(input)
                                                 : static_cast<double>(Lines(text).size());
    c.ours.label = std::string("lingoport_bench ") + way.option;
    c.ours.programs = {{qob::bench::ProgramFolder() + "/lingoport_bench", way.option,
                        qob::bench::kInput, qob::bench::kOutput}};
    c.peer.label = "apertium eng-spa";
    c.peer.programs = {{"apertium", "eng-spa", qob::bench::kInput, qob::bench::kOutput}};
    c.peer_install = {"apertium", {"/usr/share/apertium/modes/eng-spa.mode"}, "apertium-eng-spa"};
    runner.Run(c);
  }
}

// The client the peer runner times: the installation's Lingoport
// translating INPUT to OUTPUT, one TranslateSentence per line or one
// TranslateText of the whole file. Exit status 0 when every call gives
// RetCode 1.
int RunAsClient(const std::string& mode, const std::string& input, const std::string& output) {
  Fixture fixture;
  std::string& error = fixture.error;
  std::string translation;
  bool ok = fixture.Open(input);
  if (ok && mode == "--text") {
    stage::LingoportResult result;
    ok = fixture.session.TranslateText(fixture.text, result, &error) && result.ret_code == 1;
    translation = result.translation;
  } else if (ok) {
    for (const std::string& sentence : fixture.sentences) {
      stage::LingoportResult result;
      ok = fixture.session.TranslateSentence(sentence, result, &error) && result.ret_code == 1;
      if (!ok) break;
      translation += result.translation + "\n";
    }
  }
  ok = ok && platform::system::WriteFileAtomic(output, translation, 0644, &error);
  if (!ok) std::fprintf(stderr, "lingoport_bench %s: %s\n", mode.c_str(), error.c_str());
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 &&
      (std::strcmp(argv[1], "--sentences") == 0 || std::strcmp(argv[1], "--text") == 0)) {
    return RunAsClient(argv[1], argv[2], argv[3]);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  BestTimes times;
  benchmark::RunSpecifiedBenchmarks(&times);
  benchmark::Shutdown();
  PrintPerSentence(times);
  CloseShared();

  const qob::bench::ScratchFolder scratch("qob-lingoport-bench-");
  qob::bench::PeerRunner runner(scratch.Path(), qob::bench::RunsFromEnvironment());
  RunComparisons(runner);
  std::printf(
      "\nLingoport's translation object as a client of %s beside apertium, %d runs per "
      "figure\n%s",
      StageRoot().c_str(), runner.Runs(), runner.Summary().c_str());
  std::printf(
      "Sentence: one TranslateSentence per line, in sentences; Text: one TranslateText of the\n"
      "whole file, in words. Whole figures hold the process start, the installation's\n"
      "activation and the pair's loading; net figures leave out a one-sentence run. The\n"
      "ratios are indicative only: apertium's dictionaries and rules are far larger than\n"
      "the data bundled here, and it does far more per word.\n");
  return 0;
}
