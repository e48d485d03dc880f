#include "word_forms.h"

#include "qob/agreement/agreement_stages.h"

namespace qob::wildcard_internal {

// The stages' one-word operations, each on a stage object built for the
// word alone (no sentence: nothing else of the stage is touched).
void AgreeWord(CTranslationUser* user, CWord& word) {
  if (user) CCoordinateWords(user, nullptr).AgreeWord(word);
}

void ConjugateWord(CTranslationUser* user, CWord& word) {
  if (user) CConjugateVerbsInSentence(user, nullptr).ConjugateWord(word);
}

void ReflexiveWord(CTranslationUser* user, CWord& word) {
  if (user) CReflexiveVerbInSentence(user, nullptr).ReflexiveWord(word);
}

}  // namespace qob::wildcard_internal
