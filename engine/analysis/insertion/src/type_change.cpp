// The dictionary-driven type changes (prefixes T, F, N, C and M).
#include "qob/insertion/type_change.h"

#include "qob/analysis/lengdic.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/dictionary/kept_lookups.h"
#include "qob/translation_user.h"

namespace qob {

CChangeWordType::CChangeWordType(CTranslationUser* user, COracion* sentence, std::string prefix)
    : CStepInSentence(user, sentence), Prefix(std::move(prefix)) {}

CHugeDic* CChangeWordType::GetDictionary() const {
  return User ? User->PairData().SourceDictionary(0) : nullptr;
}

WordNode* CChangeWordType::Step(WordNode* node, CWord* word) {
  const std::string key = Prefix + word->Type;
  word->SavedType = word->Type;
  CHugeDic* dictionary = GetDictionary();
  std::string data;
  // Every word asks for the entry of its type: few keys, asked again and
  // again.
  if (!dictionary || !KeptLookup(*dictionary, key, data) || data.empty()) return node;
  // The evaluation may clear the flag (a plain meaning does); the change
  // keeps the one the word had.
  const bool reflexive = word->Reflexive;
  CLengDic evaluator(User, Sentence);
  evaluator.Evaluate(node, data, 0, false);
  // An entry that evaluates to nothing for this word (a choice none of
  // whose conditions holds) leaves its type alone.
  if (!data.empty()) SetType(*word, data, reflexive);
  return node;
}

void CChangeWordType::SetType(CWord& word, const std::string& type, bool reflexive) {
  word.Type = type;
  word.TypeChanged = true;
  word.Reflexive = reflexive;
}

void CChangeWordTypeForMood::SetType(CWord&, const std::string&, bool) {}

}  // namespace qob
