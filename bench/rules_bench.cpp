// The rule passes over sentences of 500 to 4,000 words with a set of rules
// of every kind loaded (command rules by text and by type, a PHRASE rule
// that puts adjectives after their nouns, coordination rules and command
// phrases of stage 18): the time per word should stay flat (the
// complexity line of the report).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "qob/translation_user.h"
#include "qob/wildcard/rule_stages.h"

namespace {

using namespace qob;

// An English to Spanish user with the rules compiled into its pair data.
struct RulePair {
  RulePair()
      : data(std::make_shared<CTranslationData>("En", "Es", "/nonexistent")),
        user(std::make_unique<CTranslationUser>(data)) {
    data->Source().RuleDictionary(2)->CompileText(
        "KEYWORD(\"the\") { MATCH(KWRD(\"the\") + TYPE(SS,AA)) { ACTION { #1 { ATYPE = ADEFINITE } } } }"
        "KEYWORD(\"$BE$\") { MATCH(TYPE(SS) + KWRD(\"$BE$\") + TYPE(AA)) "
        "{ ACTION { #3 { GENDER = 1 NUMBER = 1 } } } }");
    data->RuleDictionary(0)->CompileText(
        "KEYWORD(\"$AA$\") { MATCH(KWRD(\"$AA$\") + TYPE(SS)) "
        "{ PHRASE { #1 { NEWPOS = 2 GENDER = 2 NUMBER = 2 } #2 { NEWPOS = 1 } } } }");
    data->RuleDictionary(6)->CompileText(
        "KEYWORD(\"$VV$\") { MATCH(TYPE(SS) + KWRD(\"$VV$\")) "
        "{ ACTION { #2 { PERSON = 1 NUMBER = 1 } } } }");
    data->CommandPhraseDictionary().CompileText(
        "WILDCARD(\"p0 dd ss vv\") { CMDTYPE(FV) EXECUTE { #1 { NEWPOS = 2 } #2 { NEWPOS = 1 } "
        "#3 { NEWPOS = 3 } } }"
        "WILDCARD(\"p1 fv rr\") { CMDTYPE(FO) EXECUTE { #1 { NEWPOS = 2 } #2 { NEWPOS = 1 } } }");
  }
  std::shared_ptr<CTranslationData> data;
  std::unique_ptr<CTranslationUser> user;
};

RulePair& Pair() {
  static RulePair pair;
  return pair;
}

std::unique_ptr<COracion> Sentence(int64_t words) {
  struct Token {
    const char* text;
    const char* type;
    const char* translation;
  };
  static const Token kTokens[] = {
      {"the", "DD", "el"},   {"white", "AA", "blanco"}, {"house", "SS", "casa"},
      {"is", "BE", "ser"},   {"big", "AA", "grande"},   {"the", "DD", "el"},
      {"dog", "SS", "perro"}, {"runs", "VV", "correr"}, {"fast", "RR", "rapido"},
      {",", "GC", ","}};
  auto s = std::make_unique<COracion>(std::string(), 0);
  for (int64_t i = 0; i < words; ++i) {
    const Token& t = kTokens[i % 10];
    auto w = std::make_unique<CWord>(t.text);
    w->Key = w->Root = t.text;
    w->Type = t.type;
    w->Translation = t.translation;
    w->TokenClass = 24;
    w->LookedUp = true;
    w->CaseClass = 2;
    s->Words.AddTail(std::move(w));
  }
  return s;
}

template <class Work>
void RunOver(benchmark::State& state, Work work) {
  for (auto _ : state) {
    state.PauseTiming();
    auto s = Sentence(state.range(0));
    state.ResumeTiming();
    work(s.get());
    benchmark::DoNotOptimize(s->Words.Count());
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Stage 1's command passes: by text, then by type (ACTION rules).
void BM_CommandPasses(benchmark::State& state) {
  RunOver(state, [](COracion* s) {
    for (bool by_text : {true, false}) {
      CExeWordAndTypeCmd pass(Pair().user.get(), s, false, by_text, !by_text);
      pass.Run();
    }
  });
}
BENCHMARK(BM_CommandPasses)->RangeMultiplier(2)->Range(500, 4000)->Complexity();

// Stage 13's general wildcard pass (a PHRASE rule at every adjective).
void BM_PhrasePass(benchmark::State& state) {
  RunOver(state, [](COracion* s) {
    CTranslationWildCard pass(Pair().user.get(), s, false, true, true);
    pass.Run();
  });
}
BENCHMARK(BM_PhrasePass)->RangeMultiplier(2)->Range(500, 4000)->Complexity();

// Stage 18's driver: five cycles of coordination rules and command phrases,
// then the expansion.
void BM_Stage18(benchmark::State& state) {
  RunOver(state, [](COracion* s) {
    CConjugateByPattern driver(Pair().user.get(), s);
    driver.Run();
  });
}
BENCHMARK(BM_Stage18)->RangeMultiplier(2)->Range(500, 4000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
