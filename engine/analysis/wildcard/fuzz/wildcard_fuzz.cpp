// Applies the rules of an arbitrary rule table at every node of a fixed
// sentence. The first byte chooses how the rest becomes a table: even, the
// data archive form the engine loads; odd, rule-file text for the compiler
// (which reaches deeper into the blocks). Each rule is matched, its ACTION
// and PHRASE blocks run as a rule pass runs them, and its EXECUTE block runs
// over spans from every node; the sentence must come out whole every time
// (ASan checks ownership), and the boundary words are gone at the end.
// Then the table runs as whole passes: the general wildcard pass, and the
// stage-18 driver with the table as its command phrases, after which no
// phrase word may be left.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/archive/archive.h"
#include "qob/rules/rule_dictionary.h"
#include "qob/translation_user.h"
#include "qob/wildcard/comodin.h"
#include "qob/wildcard/rule_stages.h"

namespace {

using namespace qob;

// Rules and nodes tried per input, so one input stays fast.
constexpr size_t kMaxRules = 48;

CTranslationUser& User() {
  static auto data = std::make_shared<CTranslationData>("En", "Es", "/nonexistent");
  static CTranslationUser user(data);
  return user;
}

std::unique_ptr<COracion> MakeSentence() {
  struct Token {
    const char* text;
    const char* type;
    const char* translation;
  };
  static const Token kTokens[] = {{"The", "DD", "la"},    {"white", "AA", "blanco"},
                                  {"house", "SS", "casa"}, {"is", "BE", "<ser>"},
                                  {"big", "AA", "grande"}, {"today", "RR", "hoy"},
                                  {"?", "GS", "?"}};
  auto sentence = std::make_unique<COracion>("The white house is big today ?");
  int32_t i = 0;
  for (const Token& t : kTokens) {
    auto word = std::make_unique<CWord>(t.text);
    word->Key = word->Root = t.text;
    word->Type = t.type;
    word->Translation = t.translation;
    word->TokenClass = 24;
    word->LookedUp = true;
    word->CaseClass = i == 0 ? 0 : 2;
    word->Particle = i % 2 ? "se" : "";
    word->LeadingText = i == 3 ? "(" : "";
    word->Gender = i % 3;
    word->Number = i % 2;
    ++i;
    sentence->Words.AddTail(std::move(word));
  }
  return sentence;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  CDccComodin rules;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] % 2 == 0) {
    platform::archive::MemoryStream in(rest);
    platform::archive::Archive ar(in, platform::archive::Archive::Mode::kLoad);
    rules.Serialize(ar);
  } else {
    rules.CompileText(rest);
  }
  const CCompiledRuleTable& table = rules.GetRuleTable();
  table.ReadAllBlocks();  // the walk below reads the entries' rules directly
  CTranslationUser& user = User();
  auto sentence = MakeSentence();
  sentence->AddBoundaryWords();
  size_t tried = 0;
  for (int e = 0; e < table.KeywordEntries.GetSize() && tried < kMaxRules; ++e) {
    const CKeyWordEntry* entry = table.KeywordEntries.GetAt(e);
    for (const auto& rule : entry->Rules) {
      if (++tried > kMaxRules) break;
      for (WordNode* node = sentence->Words.Head(); node; node = node->Next()) {
        CComodin matcher(&user, sentence.get(), node, &table, entry->Text);
        if (!matcher.Match(rule.get())) continue;
        matcher.ApplyActionBlock();
        if (!matcher.Stop) matcher.ApplyPhraseBlock();
        node = matcher.EndOfSpan();
        if (!node) break;
      }
      WordNode* first = sentence->Words.Head();
      for (int span = 0; first && span < 3; ++span, first = first->Next()) {
        WordNode* last = first;
        for (int k = 0; k < span && last->Next(); ++k) last = last->Next();
        CComodinPhrase phrase(&user, sentence.get(), first, last, entry->Text, &table);
        phrase.ApplyExecuteBlock(rule.get());
      }
      sentence->ExpandPhrases();
    }
  }
  sentence->RemoveBoundaryWords();

  // Whole passes: the table as the general wildcard rules (both key flags),
  // then as the command phrases of stage 18.
  CTranslationData& pair = user.PairData();
  CCompiledRuleTable& wildcards = pair.RuleDictionary(0)->GetRuleTable();
  CCompiledRuleTable& phrases = pair.CommandPhraseDictionary().GetRuleTable();
  wildcards.TakeFrom(rules.GetRuleTable());
  {
    auto words = MakeSentence();
    CTranslationWildCard pass(&user, words.get(), false, true, true);
    pass.Run();
  }
  phrases.TakeFrom(wildcards);
  {
    auto words = MakeSentence();
    {
      CConjugateByPattern driver(&user, words.get());
      driver.Run();
    }
    for (WordNode* node = words->Words.Head(); node; node = node->Next()) {
      if (!node->Word() || !node->Word()->Components.empty()) __builtin_trap();
    }
  }
  phrases.Clear();
  return 0;
}
