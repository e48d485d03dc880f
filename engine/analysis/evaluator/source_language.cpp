/*
 * Reads the source language's data for the evaluator: type lists from its settings, a type-name
 * test against its dictionary 1, and its pattern arrays. Each gives an empty, false or null result
 * when the language, the user or the entry is missing.
 */
#include "qob/analysis/source_language.h"

#include "qob/dictionary/kept_lookups.h"
#include "qob/langdata/language_data.h"
#include "qob/langdata/language_settings.h"
#include "qob/translation_user.h"

namespace qob {

std::string_view LanguageDataView::TypeList(std::string_view key) const {
  LanguageSetting setting;
  if (!language_ || !FindLanguageSetting(key, setting)) return {};
  return language_->GetSetting(setting);
}

bool LanguageDataView::IsTypeName(const std::string& word) const {
  CHugeDic* types = language_ ? language_->Dictionary(1) : nullptr;
  // Only a result of exactly 1 from KeptContainsKey counts, and an empty word is never looked up.
  return types && !word.empty() && KeptContainsKey(*types, word) == 1;
}

CLanguageData* SourceLanguageOf(const CTranslationUser* user) {
  return user ? &user->PairData().Source() : nullptr;
}

const CSGrepArray* SourcePatternArray(const CTranslationUser* user, int index) {
  const CLanguageData* language = SourceLanguageOf(user);
  return language ? language->PatternArray(index) : nullptr;
}

}  // namespace qob
