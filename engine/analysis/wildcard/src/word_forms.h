// The one-word agreement, conjugation and reflexive forms the matcher gives
// the components of a composite word (stages 26, 25 and 27 on one word).
// Each does nothing without a user. Internal to the wildcard stages.
#pragma once

namespace qob {

class CTranslationUser;
class CWord;

namespace wildcard_internal {

void AgreeWord(CTranslationUser* user, CWord& word);
void ConjugateWord(CTranslationUser* user, CWord& word);
void ReflexiveWord(CTranslationUser* user, CWord& word);

}  // namespace wildcard_internal
}  // namespace qob
