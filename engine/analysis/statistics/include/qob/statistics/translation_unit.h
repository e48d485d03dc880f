// CSentenceUnit and CTranslationUnit: one entry of a term database as one
// sentence per language.
//
// A CTranslationUnit owns exactly one CSentenceUnit per LanguageId (0 to 5),
// made by its constructor; the term-unit reader (qob/term_database.h) fills
// their texts. Neither class is archived. Not thread-safe; plain values.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qob {

class CSentenceUnit {
 public:
  std::string Text;  // the sentence in this unit's language
  int32_t Value = 0;
  // Further texts of the unit; nothing fills them yet.
  std::array<std::string, 5> Texts;
};

class CTranslationUnit {
 public:
  // One sentence unit per LanguageId 0 (Spanish) to 5 (Portuguese).
  static constexpr int kLanguageCount = 6;

  // The unit of `language_id`; null outside 0 to 5.
  CSentenceUnit* Unit(int language_id) {
    if (language_id < 0 || language_id >= kLanguageCount) return nullptr;
    return &units_[static_cast<size_t>(language_id)];
  }
  const CSentenceUnit* Unit(int language_id) const {
    return const_cast<CTranslationUnit*>(this)->Unit(language_id);
  }
  // Empties every unit and Text.
  void Clear() { *this = CTranslationUnit(); }

  std::string Text;

 private:
  std::array<CSentenceUnit, kLanguageCount> units_;
};

}  // namespace qob
