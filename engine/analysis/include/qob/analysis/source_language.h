// The source language of a user's pair, as the analysis stages and the
// dictionary language read it.
#pragma once

#include <string>
#include <string_view>

#include "qob/analysis/dictionary_language_data.h"

namespace qob {

class CLanguageData;
class CSGrepArray;
class CTranslationUser;

// The dictionary-language view of one language's data: its settings texts
// and, as type names, the keys of its dictionary #1. Borrows the language
// (null: no settings, no type names).
class LanguageDataView : public DictionaryLanguageData {
 public:
  explicit LanguageDataView(CLanguageData* language = nullptr) : language_(language) {}

  std::string_view TypeList(std::string_view key) const override;
  bool IsTypeName(const std::string& word) const override;

 private:
  CLanguageData* language_;  // not owned
};

// The source language of `user`'s pair; null without a user.
CLanguageData* SourceLanguageOf(const CTranslationUser* user);

// Pattern array `index` (0 contractions, 3 token classes) of `user`'s
// source language; null without a user or while the array does not exist.
const CSGrepArray* SourcePatternArray(const CTranslationUser* user, int index);

}  // namespace qob
