// CScanWordsInDictionary: construction, the full strategy of the word scan
// and its per-word step (stages 34 and 35).
#include <string>

#include "qob/langdata/language_codes.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/lookup/lookup_stages.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

bool HasNoSpace(const std::string& text) { return text.find(' ') == std::string::npos; }

}  // namespace

LookupLanguage LookupLanguage::Of(CTranslationUser* user) {
  LookupLanguage language;
  if (!user) return language;
  CTranslationData& pair = user->PairData();
  CLanguageData& source = pair.Source();
  // Language codes are compared as the system spells them ("De", "It"),
  // whatever case the caller opened the pair with.
  language.Code = CanonicalDataName(source.GetName());
  language.NoReductionTypes = source.GetNoReductionTypes();
  language.PairDictionary = &user->UserDictionary();
  language.PrefixDictionary = pair.SourceDictionary(2);
  language.SuffixDictionary = pair.SourceDictionary(3);
  language.AliasDictionary = pair.SourceDictionary(4);
  language.PairPrefixDictionary = pair.PairDictionary(2);
  language.PairSuffixDictionary = pair.PairDictionary(3);
  language.ProperNounDictionary = pair.SourceDictionary(CLanguageData::kProperNounDictionary);
  return language;
}

CScanWordsInDictionary::CScanWordsInDictionary(CTranslationUser* user, COracion* sentence,
                                               CHugeDic* dictionary)
    : CStepInSentenceWithXX(user, sentence),
      Dictionary(dictionary || !user ? dictionary : &user->UserDictionary()),
      Roots(&CurrentRootSearch()) {}

bool CScanWordsInDictionary::FindRoots(CWord& word, RootPronouns* pronouns) {
  // Reduction tries the word's endings; no root is longer than a key.
  if (word.Root.size() > kMaxSearchedKey) return false;
  RootPronouns unused;
  return Roots->FindRoots(User, word, pronouns ? *pronouns : unused);
}

int CScanWordsInDictionary::LookupAll(CWord& word, WordNode* node) {
  if (LookupWord(word)) return 1;
  if (FindRoots(word, nullptr)) return 1;
  word.Root = word.Text;
  if (LookupWord(word)) return 1;
  if (LookupByAlias(word)) return 1;
  if (LookupByLanguageSuffix(word, node)) return 1;
  return LookupByLanguagePrefix(word, node);
}

WordNode* CScanWordsInDictionary::Step(WordNode* node, CWord* word) {
  if (!Dictionary || word->NoLookup) return node;
  const int found = LookupAll(*word, node);
  if (found && !CollectFound) return node;
  // The form the statistics dictionary already knows, else a one-word form.
  const std::string* text = &word->Root;
  if (Dictionary->Find(word->Text)) {
    text = &word->Text;
  } else if (Dictionary->Find(word->Key)) {
    text = &word->Key;
  } else if (!word->Text.empty() && HasNoSpace(word->Text)) {
    text = &word->Text;
  } else if (!word->Key.empty() && HasNoSpace(word->Key)) {
    text = &word->Key;
  }
  RecordWord(*text, false, true, CountInDictionary);
  return node;
}

}  // namespace qob
