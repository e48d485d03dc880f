/*
 * Gives a translation user's source or target language data from its pair, or null without a user.
 */
#include "inflection.h"

#include "qob/translation_user.h"

namespace qob::agreement {

const CLanguageData* SourceOf(const CTranslationUser* user) {
  return user ? &user->PairData().Source() : nullptr;
}

const CLanguageData* TargetOf(const CTranslationUser* user) {
  return user ? &user->PairData().Target() : nullptr;
}

}  // namespace qob::agreement
