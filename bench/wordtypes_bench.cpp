// The German separable-verb join and the type stages over sentences of
// growing length, and the normalisation of dictionary keys: the time per
// sentence should grow linearly with its words even when every other word
// is a particle before a comma (the complexity line of the report).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "qob/inp_out_dic.h"
#include "qob/translation_user.h"
#include "qob/wordtypes/wordtype_stages.h"
#include "small_pair.h"

namespace {

using namespace qob;

// A German to Italian user whose pair dictionary holds a few verbs.
bench::SmallPair& Pair() {
  static bench::SmallPair pair(
      "De", "It", "anfangen\n#TVT#E\"cominciare\"\nankommen\n#TVI#E\"arrivare\"\n");
  return pair;
}

// "sieht an , sieht an , ...": every particle walks back and misses.
std::unique_ptr<COracion> Sentence(int64_t words) {
  static const char* const kWords[][3] = {
      {"sieht", "sehen", "VT"}, {"an", "an", "PP"}, {",", ",", "GA"}};
  auto s = std::make_unique<COracion>(std::string(), 0);
  for (int64_t i = 0; i < words; ++i) {
    const auto& w = kWords[i % 3];
    auto word = std::make_unique<CWord>(w[0]);
    word->Key = w[0];
    word->Root = w[1];
    word->Type = w[2];
    s->Words.AddTail(std::move(word));
  }
  return s;
}

void BM_SeparableVerbs(benchmark::State& state) {
  bench::SmallPair& pair = Pair();
  for (auto _ : state) {
    state.PauseTiming();
    auto s = Sentence(state.range(0));
    state.ResumeTiming();
    CFindVerboSeparableDe stage(pair.user.get(), s.get());
    stage.Run();
    benchmark::DoNotOptimize(s.get());
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SeparableVerbs)->RangeMultiplier(2)->Range(250, 4000)->Complexity();

void BM_NormaliseKey(benchmark::State& state) {
  static const char* const kKeys[] = {"  casa-blanca ", "a,b", "di \"no\" hoy", "perro",
                                      "muy   bien - hecho"};
  size_t i = 0;
  for (auto _ : state) {
    CInpOutDic item(nullptr, kKeys[i++ % 5]);
    item.NormaliseKey();
    benchmark::DoNotOptimize(item.GetKey().data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NormaliseKey);

}  // namespace

BENCHMARK_MAIN();
