// The constructors of the stage classes that fall back on the user's
// UserDictionary when given no dictionary.
#include "qob/stages/pending_stages.h"

#include "qob/translation_user.h"

namespace qob {
namespace {

CHugeDic* OrUserDictionary(CTranslationUser* user, CHugeDic* dictionary) {
  if (dictionary || !user) return dictionary;
  return &user->UserDictionary();
}

}  // namespace

CFillProperNounDicWithWordInSentence::CFillProperNounDicWithWordInSentence(
    CTranslationUser* user, COracion* sentence, CHugeDic* dictionary)
    : CStepInSentence(user, sentence), Dictionary(OrUserDictionary(user, dictionary)) {}

CFillCompountType::CFillCompountType(CTranslationUser* user, COracion* sentence,
                                     CHugeDic* dictionary)
    : CStepInSentenceWithXX(user, sentence), Dictionary(OrUserDictionary(user, dictionary)) {}

}  // namespace qob
