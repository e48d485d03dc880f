// Translation by the best grammatical reading (mode 4) beside the plain
// translation (mode 0), En2Es, on the sentences of bench/data/en_10k.txt.
//
// Mode 4 chooses among the readings by the target's n-gram statistics, and
// without them it runs as mode 0, so the benchmark makes its own: it
// translates the text in mode 0 on a copy of the built data root, hands
// the Spanish result to the data builder as the Spanish n-gram text, and
// opens the pair again on the statistics that builds. Then it prints the
// sentences per second of both modes, the candidates (type sentences) per
// sentence, how many results mode 4 changed, and where mode 4's time goes:
// the stages before the choice, making the candidates, and translating
// and scoring them (code 33), per stage code.
//
// QOB_BENCH_RUNS sets the runs per figure (default 5; the best run counts);
// QOB_BENCH_SENTENCES takes only the first sentences of the text.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench_peer/runner.h"
#include "databuilder/data_builder.h"
#include "platform/system/files.h"
#include "qob/handles.h"
#include "qob/qob.h"
#include "qob/stages/translate_mode.h"
#include "qob/stages/translation_modes.h"
#include "qob/statistics/alternatives.h"
#include "qob/translation_user.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// What the instrumented mode-4 pass gathers, over all sentences.
struct Breakdown {
  std::map<int, double> stage_seconds;  // stage code -> seconds (preparation in the first)
  double candidate_seconds = 0;         // making the candidates once more, apart
  std::vector<size_t> candidates;       // per sentence
  size_t translated = 0;                // candidates translated by code 33
};
Breakdown breakdown;

// A mode that times each of its stages and, just before the choice (the
// last stage), counts the candidates the choice will translate.
template <class Mode>
class Timed : public Mode {
 public:
  using Mode::Mode;
  void Translate() override {
    mark_ = Clock::now();
    done_ = 0;
    Mode::Translate();
  }
  void OnStageDone(uint16_t code, int32_t detail) override {
    Mode::OnStageDone(code, detail);
    breakdown.stage_seconds[code] += Since(mark_);
    if (++done_ + 1 == this->StageList.size()) {
      const auto start = Clock::now();
      qob::CMakeSimpleTypeSentences readings(this->User, this->Sentence);
      readings.Run();
      breakdown.candidate_seconds += Since(start);
      breakdown.candidates.push_back(readings.Candidates.size());
      for (const std::string& candidate : readings.Candidates) {
        if (candidate.size() > 1) ++breakdown.translated;  // the choice skips the others
      }
    }
    mark_ = Clock::now();
  }

 private:
  Clock::time_point mark_;
  size_t done_ = 0;
};

// Mode 4 for the user's sentence as the export runs it when the target's
// statistics are large enough; run here whatever their size, so that its
// cost is measured on the statistics this text gives.
template <class Mode>
void RunByStatistics(qob::CTranslationUser& user) {
  if (!user.Sentence() || user.IsBusy()) return;
  qob::CTranslationUser::BusyScope busy(user);
  user.ByStatistics = true;
  Mode mode(&user, user.Sentence(), nullptr);
  mode.Translate();
  user.AppendSentenceResultsToDocument();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (from < text.size()) {
    size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    if (end > from) lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

// The pair opened on `root` with one user; closed by the destructor.
class Pair {
 public:
  explicit Pair(const std::string& root) {
    QobSetDataPath(root.c_str());
    pair_ = QobOpenTranslate("1");  // En2Es
    if (pair_ != 0 && pair_ != -1) user_ = QobOpenUser(pair_);
  }
  ~Pair() {
    if (user_ != 0) QobCloseUser(user_);
    if (pair_ != 0 && pair_ != -1) QobCloseTranslate(pair_);
  }
  bool ok() const { return user_ != 0; }
  // Mode 0 through the exports.
  std::string Translate(const std::string& sentence) {
    QobSetUserSentence(user_, sentence.c_str(), 0);
    QobTranslateUserSentence(user_, 0);
    return QobGetUserOutput(user_, 0);
  }
  // Mode 4 through `Mode` (the mode's class or a timed one).
  template <class Mode>
  std::string TranslateByStatistics(const std::string& sentence) {
    QobSetUserSentence(user_, sentence.c_str(), 0);
    RunByStatistics<Mode>(User());
    return QobGetUserOutput(user_, 0);
  }
  qob::CTranslationUser& User() { return *qob::HandleRegistry::Get().FindUser(user_); }

 private:
  intptr_t pair_ = 0;
  intptr_t user_ = 0;
};

// The best of `runs` timings of `work`, in seconds.
double Best(int runs, const std::function<void()>& work) {
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    const auto start = Clock::now();
    work();
    best = std::min(best, Since(start));
  }
  return best;
}

int Fail(const std::string& why) {
  std::fprintf(stderr, "ngram_mode_bench: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main() {
  const int runs = qob::bench::RunsFromEnvironment();
  std::string text;
  if (!platform::system::ReadWholeFile(std::string(QOB_BENCH_SOURCE_DIR) + "/bench/data/en_10k.txt",
                                       text)) {
    return Fail("cannot read en_10k.txt");
  }
  std::vector<std::string> sentences = Lines(text);
  if (const char* limit = std::getenv("QOB_BENCH_SENTENCES")) {
    const long n = std::atol(limit);
    if (n > 0 && static_cast<size_t>(n) < sentences.size()) sentences.resize(static_cast<size_t>(n));
  }
  std::string scratch;
  if (!platform::system::MakePrivateTempDirectory("qob-ngram-bench-", scratch)) {
    return Fail("no temporary folder");
  }
  const std::string root = scratch + "/data";
  const std::string sources = scratch + "/sources";
  std::error_code error;
  fs::copy(std::string(QOB_BENCH_BINARY_DIR) + "/data", root, fs::copy_options::recursive, error);
  if (!error) fs::create_directories(sources, error);
  if (!error) {
    fs::copy(std::string(QOB_BENCH_SOURCE_DIR) + "/data/es", sources + "/es",
             fs::copy_options::recursive, error);
  }
  if (error) return Fail("cannot copy the data: " + error.message());

  // Mode 0, which also gives the Spanish n-gram text.
  std::string spanish;
  double mode0 = 0;
  {
    Pair pair(root);
    if (!pair.ok()) return Fail("En2Es does not open on " + root);
    mode0 = Best(runs, [&] {
      spanish.clear();
      for (const std::string& s : sentences) spanish += pair.Translate(s) + "\n";
    });
  }
  std::string why;
  if (!platform::system::WriteFileAtomic(sources + "/es/ngram.txt", spanish, 0600, &why)) {
    return Fail("ngram.txt: " + why);
  }
  databuilder::DataBuilder builder(sources, root);
  if (!builder.BuildLanguage("es")) {
    return Fail(builder.Errors().empty() ? "the Spanish data" : builder.Errors()[0].ToString());
  }

  Pair pair(root);
  if (!pair.ok()) return Fail("En2Es does not open again");
  qob::CTranslationData& data = pair.User().PairData();
  const int32_t words = qob::mode_detail::CountOf(data.TargetDictionary(8));
  const int32_t ngrams = qob::mode_detail::CountOf(data.TargetDictionary(9));
  const bool ready = qob::NgramStatisticsReady(pair.User());
  const std::vector<std::string> plain = Lines(spanish);
  size_t changed = 0;
  const double mode4 = Best(runs, [&] {
    changed = 0;
    for (size_t i = 0; i < sentences.size(); ++i) {
      const std::string result =
          pair.TranslateByStatistics<qob::CTranslateSentenceByStatistics>(sentences[i]);
      if (result != (i < plain.size() ? plain[i] : "")) ++changed;
    }
  });
  // Once more, timed stage by stage (the timing itself costs a little).
  const auto start = Clock::now();
  for (const std::string& s : sentences) {
    pair.TranslateByStatistics<Timed<qob::CTranslateSentenceByStatistics>>(s);
  }
  const double timed = Since(start);
  fs::remove_all(scratch, error);

  const double n = static_cast<double>(sentences.size());
  std::vector<size_t> counts = breakdown.candidates;
  std::sort(counts.begin(), counts.end());
  double total_candidates = 0;
  for (size_t c : counts) total_candidates += static_cast<double>(c);
  std::printf(
      "ngram En2Es: %zu sentences; statistics %d words, %d n-grams (from mode 0's Spanish)%s\n",
      sentences.size(), words, ngrams,
      ready ? "" : "; below the 2,000 entries the export asks, so the mode is run directly");
  std::printf("ngram mode 4 vs mode 0: %.1f vs %.1f sentences/s (mode 0 %s as fast); %zu results differ\n",
              n / mode4, n / mode0, qob::bench::Ratio(n / mode0, n / mode4).c_str(), changed);
  if (!counts.empty()) {
    std::printf(
        "ngram candidates per sentence: mean %.1f, median %zu, max %zu; translated by code 33: "
        "%.1f per sentence\n",
        total_candidates / static_cast<double>(counts.size()), counts[counts.size() / 2],
        counts.back(), static_cast<double>(breakdown.translated) / n);
  }
  std::printf("ngram mode 4 time (%.1f ms/sentence timed): making the candidates %.1f%%", 1000 * timed / n,
              100 * breakdown.candidate_seconds / timed);
  std::vector<std::pair<double, int>> stages;
  for (const auto& [code, seconds] : breakdown.stage_seconds) stages.emplace_back(seconds, code);
  std::sort(stages.rbegin(), stages.rend());
  for (size_t i = 0; i < stages.size() && i < 5; ++i) {
    std::printf(", code %d %.1f%%", stages[i].second, 100 * stages[i].first / timed);
  }
  std::printf("\n");
  return 0;
}
