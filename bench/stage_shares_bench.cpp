// Where the plain translation (mode 0) spends its CPU time, per direction
// and per stage code: each sentence of the direction's text is set through
// the exports and translated by the export's own mode runner with every
// mode wrapped so that it reads the thread's CPU clock after its
// preparation (tokenizing, contractions: "prep") and after each stage code.
// Prints per direction the words per CPU-second of the timed run and the
// share of each code, largest first.
//
// Texts: bench/data/<source>_10k.txt where there is one, else the everyday
// text of the source language. QOB_BENCH_PAIRS picks directions ("En2Es,It2De";
// default the fourteen bundled ones), QOB_BENCH_SENTENCES takes only the
// first sentences of each text, QOB_BENCH_TOP the codes printed (default 8).
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/system/files.h"
#include "platform/text/ascii.h"
#include "qob/handles.h"
#include "qob/qob.h"
#include "qob/stages/translate_mode.h"
#include "qob/translation_user.h"

namespace {

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

constexpr int kPreparation = -1;  // the mode's work before its first stage

// CPU seconds per stage code over the sentences of one direction.
std::map<int, double> g_seconds;

// A mode that charges the CPU time since the last mark to its preparation
// and to each stage code as it completes.
template <class Mode>
class TimedStages : public Mode {
 public:
  using Mode::Mode;
  void Translate() override {
    mark_ = ThreadCpuSeconds();
    Mode::Translate();
  }
  void FillStageList() override {
    Mode::FillStageList();
    Charge(kPreparation);
  }
  void OnStageDone(uint16_t code, int32_t detail) override {
    Mode::OnStageDone(code, detail);
    Charge(code);
  }

 private:
  void Charge(int code) {
    const double now = ThreadCpuSeconds();
    g_seconds[code] += now - mark_;
    mark_ = now;
  }
  double mark_ = 0;
};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

size_t Words(const std::string& line) {
  std::istringstream in(line);
  size_t n = 0;
  for (std::string word; in >> word;) ++n;
  return n;
}

}  // namespace

int main() {
  const char* pairs_env = std::getenv("QOB_BENCH_PAIRS");
  const std::vector<std::string> pairs =
      Split(pairs_env && *pairs_env ? pairs_env
                                    : "En2Es,Es2En,En2Fr,En2It,Es2Fr,Es2It,Fr2En,Fr2Es,Fr2It,It2De,"
                                      "De2It,It2En,It2Es,It2Fr",
            ',');
  const long limit = std::getenv("QOB_BENCH_SENTENCES") ? std::atol(std::getenv("QOB_BENCH_SENTENCES")) : 0;
  const long top = std::getenv("QOB_BENCH_TOP") ? std::atol(std::getenv("QOB_BENCH_TOP")) : 8;
  const std::string root = std::string(QOB_BENCH_BINARY_DIR) + "/data";
  QobSetDataPath(root.c_str());
  int status = 0;
  for (const std::string& pair : pairs) {
    if (pair.size() != 5 || pair[2] != '2') {
      std::fprintf(stderr, "stage_shares_bench: not a direction: %s\n", pair.c_str());
      status = 1;
      continue;
    }
    const std::string source = pair.substr(0, 2), target = pair.substr(3, 2);
    const std::string data = std::string(QOB_BENCH_SOURCE_DIR) + "/bench/data/";
    std::string text;
    const std::string lower = platform::text::AsciiLower(source);
    if (!platform::system::ReadWholeFile(data + lower + "_10k.txt", text) &&
        !platform::system::ReadWholeFile(data + "everyday/" + lower + ".txt", text)) {
      std::fprintf(stderr, "stage_shares_bench: no text for %s\n", pair.c_str());
      status = 1;
      continue;
    }
    // The texts are UTF-8 and the engine reads Windows-1252: the shares do
    // not depend on the few accented letters read as two bytes.
    std::vector<std::string> sentences = Split(text, '\n');
    if (limit > 0 && static_cast<size_t>(limit) < sentences.size()) sentences.resize(static_cast<size_t>(limit));
    const intptr_t handle = QobOpenTranslationByLanguageName(source.c_str(), target.c_str());
    const intptr_t user = handle != 0 && handle != -1 ? QobOpenUser(handle) : 0;
    qob::CTranslationUser* u = user ? qob::HandleRegistry::Get().FindUser(user) : nullptr;
    if (!u) {
      std::fprintf(stderr, "stage_shares_bench: %s does not open on %s\n", pair.c_str(), root.c_str());
      if (handle != 0 && handle != -1) QobCloseTranslate(handle);
      status = 1;
      continue;
    }
    g_seconds.clear();
    size_t words = 0;
    for (const std::string& sentence : sentences) {
      words += Words(sentence);
      QobSetUserSentence(user, sentence.c_str(), 0);
      qob::RunTranslationMode<TimedStages>(*u, 0);
    }
    QobCloseUser(user);
    QobCloseTranslate(handle);
    double total = 0;
    std::vector<std::pair<double, int>> shares;
    for (const auto& [code, seconds] : g_seconds) {
      total += seconds;
      shares.emplace_back(seconds, code);
    }
    std::sort(shares.rbegin(), shares.rend());
    std::printf("stages %s: %zu sentences, %.0f words/CPU s;", pair.c_str(), sentences.size(),
                total > 0 ? static_cast<double>(words) / total : 0.0);
    for (size_t i = 0; i < shares.size() && static_cast<long>(i) < top; ++i) {
      if (shares[i].second == kPreparation) {
        std::printf(" prep %.1f%%", 100 * shares[i].first / total);
      } else {
        std::printf(" %d %.1f%%", shares[i].second, 100 * shares[i].first / total);
      }
    }
    std::printf("\n");
  }
  return status;
}
