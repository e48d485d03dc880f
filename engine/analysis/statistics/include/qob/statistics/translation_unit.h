// CSentenceUnit and CTranslationUnit: one entry of a term database as one
// sentence per language.
//
// A CTranslationUnit owns exactly one CSentenceUnit per LanguageId (0 to 5),
// made by its constructor; the term-unit reader (qob/term_database.h) fills
// their texts. Both carry a runtime class ("CSentenceUnit",
// "CTranslationUnit") so that they can be made by name like the engine's
// other objects, but neither is archived: Serialize reads and writes
// nothing. Not thread-safe; plain values otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/archive/archive.h"

namespace qob {

class CSentenceUnit : public platform::archive::Serializable {
  PLATFORM_DECLARE_SERIAL(CSentenceUnit)

 public:
  CSentenceUnit() = default;
  CSentenceUnit(const CSentenceUnit&) = default;
  CSentenceUnit& operator=(const CSentenceUnit&) = default;
  ~CSentenceUnit() override;

  // Writes and reads nothing: the unit lives only while its entry is read.
  void Serialize(platform::archive::Archive& ar) override;

  std::string Text;  // the sentence in this unit's language
  int32_t Value = 0;
  // Further texts of the unit; nothing fills them yet.
  std::array<std::string, 5> Texts;
};

class CTranslationUnit : public platform::archive::Serializable {
  PLATFORM_DECLARE_SERIAL(CTranslationUnit)

 public:
  // One sentence unit per LanguageId 0 (Spanish) to 5 (Portuguese).
  static constexpr int kLanguageCount = 6;

  CTranslationUnit() = default;
  CTranslationUnit(const CTranslationUnit&) = default;
  CTranslationUnit& operator=(const CTranslationUnit&) = default;
  ~CTranslationUnit() override;

  // Writes and reads nothing, not even the sentence units.
  void Serialize(platform::archive::Archive& ar) override;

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
