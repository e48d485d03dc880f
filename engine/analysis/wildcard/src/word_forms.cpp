#include "word_forms.h"

#include "qob/word.h"

namespace qob::wildcard_internal {

// The agreement and conjugation stages are not part of the engine yet: the
// words keep their translations.
void AgreeWord(CTranslationUser*, CWord&) {}
void ConjugateWord(CTranslationUser*, CWord&) {}
void ReflexiveWord(CTranslationUser*, CWord&) {}

}  // namespace qob::wildcard_internal
