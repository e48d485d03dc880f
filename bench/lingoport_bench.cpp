// Lingoport's translation object in the staged installation, driven as a
// client without a display drives it: "Lingoport.VlmApplication" created by
// ProgID from <build>/stage with the silent UI bundle, identified
// (InitAppType 2), En->Es, progress off (SetTrdAutoProgress 0).
//
// In this process, over the sentences (one a line) of the English text,
// with the pair already open (no start-up in these figures), as Google
// Benchmark cases giving sentences/s and words/s:
//   BM_TranslateSentence     TranslateSentence, one call per sentence; each
//                            call takes a fresh engine user from the
//                            component server, hands it the marks and
//                            dictionaries, translates and closes it
//   BM_TranslateTextPerLine  TranslateText once per line
//   BM_ServerFreshUser       the component server's UserTranslate made,
//                            given one sentence and closed (no hand-over)
//   BM_ServerReusedUser      one UserTranslate for every sentence
//   BM_EngineFreshUser       the engine's exports on the pair Lingoport
//                            opened, a user opened and closed per sentence
//   BM_EngineReusedUser      one engine user for every sentence
//   BM_TranslateTextWhole    TranslateText of the whole text in one call
// Differences between separate cases drown in the noise of a shared
// machine, so a table then times the per-sentence ways again interleaved
// sentence by sentence, keeping each sentence's best of QOB_BENCH_RUNS
// passes, and gives what the per-call engine user costs a
// TranslateSentence.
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
// installation; default <build>/stage), QOB_BENCH_RUNS (passes of the
// table and runs per peer figure, default 5).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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
#include "qob/engine_binding.h"
#include "stage/document_job.h"
#include "stage/layout.h"

namespace {

namespace fs = std::filesystem;
namespace component = platform::component;
using component::Bstr;
using component::ComPtr;

constexpr int kEnglish = 1;
constexpr int kSpanish = 0;

std::string StageRoot() { return qob::bench::StagedInstallation(); }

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
struct EngineCalls : qob::EngineBinding {
  bool Bind(const platform::modules::Module& engine) {
    return qob::BindEngine(engine, this,
                           {"QobOpenUser", "QobCloseUser", "QobSetUserSentence",
                            "QobTranslateUserSentence", "QobGetUserOutput"});
  }

  bool Translate(QobUserHandle user, const std::string& sentence) const {
    QobSetUserSentence(user, sentence.c_str(), 0);
    QobTranslateUserSentence(user, 0);
    const char* out = QobGetUserOutput(user, 0);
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

// One way of translating one sentence at a time, with whatever it keeps
// from one sentence to the next (a reused user).
class Way {
 public:
  virtual ~Way() = default;
  // False when the sentence gives no translation.
  virtual bool Translate(const std::string& sentence) = 0;
};

using SessionCall = bool (stage::LingoportSession::*)(const std::string&, stage::LingoportResult&,
                                                      std::string*);

// Lingoport's TranslateSentence or TranslateText, each call to give RetCode 1.
class LingoportWay : public Way {
 public:
  LingoportWay(stage::LingoportSession& session, SessionCall call)
      : session_(session), call_(call) {}
  bool Translate(const std::string& sentence) override {
    return (session_.*call_)(sentence, result_, &error_) && result_.ret_code == 1;
  }

 private:
  stage::LingoportSession& session_;
  SessionCall call_;
  stage::LingoportResult result_;
  std::string error_;
};

// The component server's UserTranslate of Lingoport's open pair: one for
// every sentence, or one made and closed per sentence.
class ServerWay : public Way {
 public:
  ServerWay(glosshub::ITranslate& server, bool reuse) : server_(server), reuse_(reuse) {}
  ~ServerWay() override {
    if (user_) user_->CloseUser();
  }
  bool Translate(const std::string& sentence) override {
    if (!user_) server_.GetUserTranslate(user_.Put());
    if (!user_) return false;
    Bstr out;
    user_->Translate(Bstr::FromAnsi(sentence).Get(), out.Put());
    if (!reuse_) {
      user_->CloseUser();
      user_.Reset();
    }
    return !out.ToAnsi().empty();
  }

 private:
  glosshub::ITranslate& server_;
  bool reuse_;
  ComPtr<glosshub::IUserTranslate> user_;
};

// The engine's exports on Lingoport's pair: one user for every sentence, or
// one opened and closed per sentence.
class EngineWay : public Way {
 public:
  EngineWay(const EngineCalls& engine, intptr_t pair, bool reuse)
      : engine_(engine), pair_(pair), reuse_(reuse) {}
  ~EngineWay() override {
    if (user_ != 0) engine_.QobCloseUser(user_);
  }
  bool Translate(const std::string& sentence) override {
    if (user_ == 0) user_ = engine_.QobOpenUser(pair_);
    if (user_ == 0) return false;
    const bool ok = engine_.Translate(user_, sentence);
    if (!reuse_) {
      engine_.QobCloseUser(user_);
      user_ = 0;
    }
    return ok;
  }

 private:
  const EngineCalls& engine_;
  intptr_t pair_;
  bool reuse_;
  QobUserHandle user_ = 0;
};

// The ways, in the order of the report.
struct WayEntry {
  const char* name;                        // the benchmark's
  const char* what;                        // the table's
  std::unique_ptr<Way> (*make)(Fixture&);  // null when the fixture cannot give it
};

const WayEntry kWays[] = {
    {"BM_TranslateSentence", "Lingoport TranslateSentence (fresh user, hand-over)",
     [](Fixture& f) -> std::unique_ptr<Way> {
       return std::make_unique<LingoportWay>(f.session,
                                             &stage::LingoportSession::TranslateSentence);
     }},
    {"BM_TranslateTextPerLine", "Lingoport TranslateText, one call per line",
     [](Fixture& f) -> std::unique_ptr<Way> {
       return std::make_unique<LingoportWay>(f.session, &stage::LingoportSession::TranslateText);
     }},
    {"BM_ServerFreshUser", "server UserTranslate made and closed per sentence",
     [](Fixture& f) -> std::unique_ptr<Way> {
       return std::make_unique<ServerWay>(*f.server.Get(), false);
     }},
    {"BM_ServerReusedUser", "server UserTranslate reused",
     [](Fixture& f) -> std::unique_ptr<Way> {
       return std::make_unique<ServerWay>(*f.server.Get(), true);
     }},
    {"BM_EngineFreshUser", "engine exports, user opened and closed per sentence",
     [](Fixture& f) -> std::unique_ptr<Way> {
       if (!f.engine_bound) return nullptr;
       return std::make_unique<EngineWay>(f.engine, f.pair, false);
     }},
    {"BM_EngineReusedUser", "engine exports, user reused",
     [](Fixture& f) -> std::unique_ptr<Way> {
       if (!f.engine_bound) return nullptr;
       return std::make_unique<EngineWay>(f.engine, f.pair, true);
     }},
};

// Sets the rate counters of a case that goes through every sentence once
// per iteration.
void CountSentences(benchmark::State& state, const Fixture& f) {
  using benchmark::Counter;
  state.counters["sentences/s"] =
      Counter(static_cast<double>(f.sentences.size()), Counter::kIsIterationInvariantRate);
  state.counters["words/s"] =
      Counter(static_cast<double>(f.words), Counter::kIsIterationInvariantRate);
}

void EverySentence(benchmark::State& state, const WayEntry& entry) {
  Fixture* f = Shared();
  if (!f) return state.SkipWithError("Lingoport's translation object does not open (see the log)");
  std::unique_ptr<Way> way = entry.make(*f);
  if (!way) return state.SkipWithError("the engine's exports are not found in the loaded engine");
  for (auto _ : state) {
    for (const std::string& sentence : f->sentences) {
      if (!way->Translate(sentence)) return state.SkipWithError("a sentence gives no translation");
    }
  }
  CountSentences(state, *f);
}

void BM_TranslateTextWhole(benchmark::State& state) {
  Fixture* f = Shared();
  if (!f) return state.SkipWithError("Lingoport's translation object does not open (see the log)");
  stage::LingoportResult result;
  std::string error;
  for (auto _ : state) {
    if (!f->session.TranslateText(f->text, result, &error) || result.ret_code != 1) {
      return state.SkipWithError(("TranslateText: " + error).c_str());
    }
  }
  CountSentences(state, *f);
}

void RegisterCases() {
  for (const WayEntry& entry : kWays) {
    benchmark::RegisterBenchmark(entry.name, [&entry](benchmark::State& state) {
      EverySentence(state, entry);
    })->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("BM_TranslateTextWhole", BM_TranslateTextWhole)
      ->Unit(benchmark::kMillisecond);
}

// Per sentence, every way interleaved sentence by sentence (so the load of a
// shared machine falls on all of them alike), each sentence's best of
// `passes` per way, the first way of each pass in turn; then what the
// per-call engine user costs a TranslateSentence.
void PrintPerSentence(int passes) {
  Fixture* f = Shared();
  if (!f) return;
  std::vector<std::unique_ptr<Way>> ways;
  for (const WayEntry& entry : kWays) ways.push_back(entry.make(*f));
  const size_t n = f->sentences.size();
  const double unset = 1e300;
  std::vector<std::vector<double>> best(ways.size(), std::vector<double>(n, unset));
  for (int pass = 0; pass < passes; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      for (size_t k = 0; k < ways.size(); ++k) {
        const size_t w = (k + static_cast<size_t>(pass)) % ways.size();
        if (!ways[w]) continue;
        const auto start = std::chrono::steady_clock::now();
        const bool ok = ways[w]->Translate(f->sentences[i]);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!ok) ways[w].reset();  // a way that fails is left out
        if (ok && seconds < best[w][i]) best[w][i] = seconds;
      }
    }
  }
  std::vector<std::optional<double>> us(ways.size());
  for (size_t w = 0; w < ways.size(); ++w) {
    if (!ways[w]) continue;
    double sum = 0;
    for (double t : best[w]) sum += t;
    us[w] = sum / static_cast<double>(n) * 1e6;
  }
  std::printf(
      "\nPer sentence over %zu sentences (%lld words) of %s,\n"
      "each sentence's best of %d passes, the ways interleaved:\n",
      n, static_cast<long long>(f->words), TextPath().c_str(), passes);
  for (size_t w = 0; w < ways.size(); ++w) {
    if (us[w]) {
      std::printf("  %-56s %9.1f us\n", kWays[w].what, *us[w]);
    } else {
      std::printf("  %-56s %12s\n", kWays[w].what, "not run");
    }
  }
  enum { kSentence, kTextPerLine, kServerFresh, kServerReused, kEngineFresh, kEngineReused };
  const std::optional<double> call = us[kSentence];
  const auto difference = [&](const char* what, int a, int b) {
    if (!us[a] || !us[b] || !call) return;
    std::printf("  %-56s %9.1f us (%4.1f%% of the call)\n", what, *us[a] - *us[b],
                100.0 * (*us[a] - *us[b]) / *call);
  };
  std::printf("The per-call engine user of TranslateSentence:\n");
  difference("all of it: TranslateSentence - reused server user", kSentence, kServerReused);
  difference("the hand-over: TranslateSentence - fresh server user", kSentence, kServerFresh);
  difference("a server user made and closed", kServerFresh, kServerReused);
  difference("of which the engine's own open and close", kEngineFresh, kEngineReused);
  difference("the component layer: reused server - engine user", kServerReused, kEngineReused);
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
  RegisterCases();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const int runs = qob::bench::RunsFromEnvironment();
  PrintPerSentence(runs);
  CloseShared();

  const qob::bench::ScratchFolder scratch("qob-lingoport-bench-");
  qob::bench::PeerRunner runner(scratch.Path(), runs);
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
