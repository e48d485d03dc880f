// The dictionary look-up (stage 3) and the assembly of the translated text
// (stage 29), and the phrase stages (42, 41, 4 and 9) over a dictionary of
// 10,000 phrases, over sentences of growing length: the time per sentence
// should grow linearly with its words (the complexity line of the report).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

#include "qob/dictionary/huge_dic.h"
#include "qob/lookup/lookup_stages.h"
#include "qob/output/output_stages.h"
#include "qob/phrases/bracket_phrases.h"
#include "qob/phrases/not_translate.h"
#include "qob/phrases/proper_nouns.h"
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

// A user whose pair dictionary holds 10,000 phrases of three words ("p17
// q17 r17"), a tenth of them with a type wildcard in the middle ("p7 [SS1]
// r7"), and 1,000 two-word starts ("p13 q13") so that runs extend past an
// exact key; its not-translate list holds 10,000 other phrases ("q15 r15",
// "q17 r17 s"), of which the sentences complete a tenth.
struct PhrasePair {
  static constexpr int kPhrases = 10000;
  PhrasePair()
      : data(std::make_shared<CTranslationData>("En", "Es", "/nonexistent")),
        user(std::make_unique<CTranslationUser>(data)) {
    data->Target().SetSetting(LanguageSetting::kWildcardTypes, "SS");
    const std::string source = user->Folder().PathOf("PHRASES.txt");
    const std::string listed = user->Folder().PathOf("LISTED.txt");
    {
      std::ofstream out(source, std::ios::binary | std::ios::trunc);
      std::ofstream list_out(listed, std::ios::binary | std::ios::trunc);
      for (int i = 0; i < kPhrases; ++i) {
        const std::string n = std::to_string(i);
        const std::string middle = i % 10 == 7 ? "[SS1]" : "q" + n;
        out << "p" << n << " " << middle << " r" << n << "\n#TSS#E\"f" << n << "\"\n";
        if (i % 10 == 3) out << "p" << n << " q" << n << "\n#TSS#E\"g" << n << "\"\n";
        // The not-translate list: the last two words of every tenth phrase.
        list_out << "q" << n << " r" << n << (i % 10 == 5 ? "" : " s") << "\n#TNP#E\"q" << n
                 << "\"\n";
      }
    }
    user->UserDictionary().Create(user->Folder().PathOf("PHRASES.DIC"), 2,
                                  CHugeDic::kDefaultPartSize);
    user->UserDictionary().ImportText(source);
    list.Create(user->Folder().PathOf("NOTRANSLATE.DIC"), 2, CHugeDic::kDefaultPartSize);
    list.ImportText(listed);
  }
  std::shared_ptr<CTranslationData> data;
  std::unique_ptr<CTranslationUser> user;
  CHugeDic list;
};

// Words that start, extend, break and complete phrases in turn.
std::unique_ptr<COracion> PhraseSentence(int64_t words) {
  auto s = std::make_unique<COracion>(std::string(), 0);
  for (int64_t i = 0; i < words; ++i) {
    const std::string n = std::to_string((i / 3 * 37) % PhrasePair::kPhrases);
    const char* prefix[] = {"p", "q", "r"};
    auto w = std::make_unique<CWord>(i % 11 == 10 ? std::string("stop") : prefix[i % 3] + n);
    w->Key = w->Text;
    w->Root = w->Key;
    w->Type = "SS";
    w->TokenClass = 24;
    w->CaseClass = 2;
    s->Words.AddTail(std::move(w));
  }
  return s;
}

void BM_PhraseStages(benchmark::State& state) {
  static PhrasePair pair;
  for (auto _ : state) {
    state.PauseTiming();
    auto s = PhraseSentence(state.range(0));
    pair.user->ClearSentenceResults();
    state.ResumeTiming();
    {
      CFindNotTranslationPhraseInSentence phrases(pair.user.get(), s.get(), &pair.list);
      phrases.Run();
    }
    {
      CFindNotTranslationWordInDict words(pair.user.get(), s.get(), &pair.list);
      words.Run();
    }
    {
      CFindBracketPhraseInSentence brackets(pair.user.get(), s.get(), nullptr);
      brackets.Run();
    }
    {
      CFindPhraseInProperNounDictionary names(pair.user.get(), s.get(), nullptr, false, false);
      names.Run();
    }
    benchmark::DoNotOptimize(s->Words.Count());
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhraseStages)->RangeMultiplier(2)->Range(250, 4000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
