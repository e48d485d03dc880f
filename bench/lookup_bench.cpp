// The dictionary look-up (stage 3) and the assembly of the translated text
// (stage 29) over sentences of growing length: the time per sentence should
// grow linearly with its words (the complexity line of the report).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "qob/dictionary/huge_dic.h"
#include "qob/lookup/lookup_stages.h"
#include "qob/output/output_stages.h"
#include "qob/translation_user.h"

namespace {

using namespace qob;

// An English to Spanish user whose pair dictionary holds a few words.
struct BenchPair {
  BenchPair()
      : data(std::make_shared<CTranslationData>("En", "Es", "/nonexistent")),
        user(std::make_unique<CTranslationUser>(data)) {
    const std::string source = user->Folder().PathOf("PAIR.txt");
    std::ofstream(source, std::ios::binary | std::ios::trunc)
        << "the\n#TRD#E\"el\"\nhouse\n#TSS#E\"casa\"\nis\n#TBE#E\"es\"\nbig\n#TAA#E\"grande\"\n";
    user->UserDictionary().Create(user->Folder().PathOf("PAIR.DIC"), 2,
                                  CHugeDic::kDefaultPartSize);
    user->UserDictionary().ImportText(source);
  }
  std::shared_ptr<CTranslationData> data;
  std::unique_ptr<CTranslationUser> user;
};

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
  static BenchPair pair;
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
