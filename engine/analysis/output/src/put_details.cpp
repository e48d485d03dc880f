// What the output reads of the pair, and stage 30.
#include "qob/langdata/language_codes.h"
#include "qob/output/output_stages.h"
#include "qob/pattern/sgrep_array.h"
#include "qob/translation_user.h"

namespace qob {

OutputLanguage OutputLanguage::Of(CTranslationUser* user) {
  OutputLanguage language;
  if (!user) return language;
  const CLanguageData& target = user->PairData().Target();
  // Compared as the system spells the codes ("Es"), whatever case the
  // caller opened the pair with.
  language.Code = CanonicalDataName(target.GetName());
  language.CapitalTypes = target.GetCapitalTypes();
  language.Space1Types = target.GetSpace1Types();
  language.Space2Types = target.GetSpace2Types();
  language.DetailPatterns = target.PatternArray(CLanguageData::kDetailPatterns);
  return language;
}

CPutDetailsInSentence::CPutDetailsInSentence(CTranslationUser* user, COracion* sentence)
    : CStepInSentence(user, sentence), Language(OutputLanguage::Of(user)) {}

void CPutDetailsInSentence::Run() {
  if (!Sentence) return;
  std::string& text = Sentence->TranslatedText;
  if (Language.DetailPatterns) Language.DetailPatterns->Apply(text, true);
  text = Sentence->LeadingMarks + text + Sentence->TrailingMarks;
}

}  // namespace qob
