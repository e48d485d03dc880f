// Stage 2 (CGetWordType) and stage 15 (CFindWordTypeByLanguage).
#include <string>
#include <string_view>

#include "qob/analysis/lengdic.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/dictionary/kept_lookups.h"
#include "qob/translation_user.h"
#include "qob/word.h"
#include "qob/wordtypes/wordtype_stages.h"

namespace qob {
namespace {

CHugeDic* SourceDictionaryOf(CTranslationUser* user, int index) {
  return user ? user->PairData().SourceDictionary(index) : nullptr;
}

}  // namespace

// ---- stage 2 ----

std::string CGetWordType::ChooseType(const std::string& type, std::string_view speciality) {
  if (!speciality.empty()) {
    // "SS;IN:VT" names the type of the speciality IN after its ":"; the
    // closing ":" lets the last speciality of the text be found as well.
    std::string text = type;
    text += ':';
    std::string marker(1, ';');
    marker += speciality;
    marker += ':';
    const size_t at = text.find(marker);
    if (at != std::string::npos && at + 4 < type.size()) {
      const std::string chosen = type.substr(at + 4, 2);
      if (chosen.size() == 2) return chosen;
    }
  }
  return type.substr(0, 2);
}

CHugeDic* CGetWordType::GetDictionary() const { return SourceDictionaryOf(User, 1); }

WordNode* CGetWordType::Step(WordNode* node, CWord* word) {
  std::string& type = word->Type;
  if (type.size() == 2) return node;
  if (type.size() > 2 && (type[0] == '(' || type[0] == '"')) {
    // An entry expression: its result is the type (possibly empty, which
    // stage 15 turns into "SS").
    CLengDic evaluator(User, Sentence);
    evaluator.Evaluate(node, type, 0, false);
    return node;
  }
  const std::string* speciality =
      User && User->GetSpecialityCount() > 0 ? User->GetSpeciality(0) : nullptr;
  type = ChooseType(type, speciality ? std::string_view(*speciality) : std::string_view());
  return node;
}

// ---- stage 15 ----

CHugeDic* CFindWordTypeByLanguage::GetTypeRuleDictionary() const {
  return SourceDictionaryOf(User, 0);
}

CHugeDic* CFindWordTypeByLanguage::GetWordTypeDictionary() const {
  return SourceDictionaryOf(User, 1);
}

WordNode* CFindWordTypeByLanguage::Step(WordNode* node, CWord* word) {
  // Both dictionaries are asked by type: few keys, asked for every word.
  if (CHugeDic* rules = GetTypeRuleDictionary()) {
    // Each rule sees the type the one before left: "P0SS" may give VT, then
    // "P1VT" is tried, and so on.
    for (int i = 0; i < kMaxTypeRules && !word->Resolved; ++i) {
      std::string data;
      std::string key(1, 'P');
      key += static_cast<char>('0' + i);
      key += word->Type;
      if (!KeptLookup(*rules, key, data) || data.empty()) continue;
      CLengDic evaluator(User, Sentence);
      evaluator.Evaluate(node, data, 0, false);
      word->Type = data;
      word->TypeChanged = true;
    }
  }
  if (CHugeDic* types = GetWordTypeDictionary()) {
    std::string data;
    if (!word->Type.empty() && KeptLookup(*types, word->Type, data) && !data.empty()) {
      word->Pattern = data[0];
    }
  }
  if (word->Type.empty()) word->Type = "SS";
  return node;
}

}  // namespace qob
