// The dictionary look-up (stage 3) and the assembly of the translated text
// (stage 29) over sentences of growing length: the time per sentence should
// grow linearly with its words (the complexity line of the report).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "qob/lookup/lookup_stages.h"
#include "qob/output/output_stages.h"
#include "qob/translation_user.h"
#include "small_pair.h"

namespace {

using namespace qob;

// An English to Spanish user whose pair dictionary holds a few words.
bench::SmallPair& Pair() {
  static bench::SmallPair pair(
      "En", "Es", "the\n#TRD#E\"el\"\nhouse\n#TSS#E\"casa\"\nis\n#TBE#E\"es\"\nbig\n#TAA#E\"grande\"\n");
  return pair;
}

std::unique_ptr<COracion> Sentence(int64_t words) {
  static const char* const kWords[] = {"the", "house", "is", "big", "Smith", "xyzzy", "NATO"};
  auto s = std::make_unique<COracion>(std::string(), 0);
  for (int64_t i = 0; i < words; ++i) {
    auto w = std::make_unique<CWord>(kWords[i % 7]);
    w->Key = w->Text == "Smith" ? "smith" : w->Text == "NATO" ? "nato" : w->Text;
    w->Root = w->Key;
    w->TokenClass = 24;
    w->CaseClass = w->Text == "Smith" ? 0 : w->Text == "NATO" ? 1 : 2;
    s->Words.AddTail(std::move(w));
  }
  return s;
}

void BM_LookupAndAssembly(benchmark::State& state) {
  bench::SmallPair& pair = Pair();
  for (auto _ : state) {
    state.PauseTiming();
    auto s = Sentence(state.range(0));
    pair.user->ClearSentenceResults();
    state.ResumeTiming();
    {
      CFindWordSentenceInDict lookup(pair.user.get(), s.get());
      lookup.Run();
    }
    {
      CMakeTranslatedSentence assemble(pair.user.get(), s.get());
      assemble.Run();
    }
    benchmark::DoNotOptimize(s->TranslatedText.data());
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LookupAndAssembly)->RangeMultiplier(2)->Range(250, 4000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
