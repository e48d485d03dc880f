// The cost of an engine user: a fresh user opened, given one short
// sentence, translated and closed (what a client that opens a user per
// request pays), against the same translation on one reused user. The
// report's counters give the fresh cycle over the reused one.
//
// Environment: QOB_BENCH_DATA, the data root (default: the build's data).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "qob/qob.h"

namespace {

constexpr const char* kSentence = "The house is big.";

QobTranslateHandle Pair() {
  static const QobTranslateHandle pair = [] {
    const char* env = std::getenv("QOB_BENCH_DATA");
    QobSetDataPath(env != nullptr && *env != '\0' ? env : QOB_BENCH_DATA);
    return QobOpenTranslate("En2Es");
  }();
  return pair;
}

bool Translate(QobUserHandle user) {
  QobSetUserSentence(user, kSentence, 0);
  QobTranslateUserSentence(user, 0);
  const char* out = QobGetUserOutput(user, 0);
  return out != nullptr && *out != '\0';
}

void BM_FreshUserCycle(benchmark::State& state) {
  const QobTranslateHandle pair = Pair();
  if (pair == 0 || pair == -1) {
    state.SkipWithError("the pair En2Es does not open");
    return;
  }
  for (auto _ : state) {
    const QobUserHandle user = QobOpenUser(pair);
    if (!Translate(user)) state.SkipWithError("no translation");
    QobCloseUser(user);
  }
}

void BM_ReusedUser(benchmark::State& state) {
  const QobTranslateHandle pair = Pair();
  if (pair == 0 || pair == -1) {
    state.SkipWithError("the pair En2Es does not open");
    return;
  }
  const QobUserHandle user = QobOpenUser(pair);
  for (auto _ : state) {
    if (!Translate(user)) state.SkipWithError("no translation");
  }
  QobCloseUser(user);
}

// Opening and closing a user alone: what the fresh cycle adds.
void BM_OpenCloseUser(benchmark::State& state) {
  const QobTranslateHandle pair = Pair();
  if (pair == 0 || pair == -1) {
    state.SkipWithError("the pair En2Es does not open");
    return;
  }
  for (auto _ : state) QobCloseUser(QobOpenUser(pair));
}

BENCHMARK(BM_FreshUserCycle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenCloseUser)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReusedUser)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
