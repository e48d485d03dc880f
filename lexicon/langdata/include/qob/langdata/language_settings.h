// The 25 settings of a language: short lists of word-type codes (the last
// one of semantic codes) that the stages test a word's type against.
//
// Each is stored in the language's dictionary #6 under its key; a key the
// dictionary lacks leaves the setting empty, and an empty setting matches
// no type. The keys, not the order below, are what the data files fix; the
// order is that of the language data's fields.
#pragma once

#include <array>
#include <string_view>

#include "qob/langdata/api.h"

namespace qob {

enum class LanguageSetting {
  kVerb,                 // "VERBO"
  kAdjective,            // "ADJETIVO"
  kAdverb,               // "ADVERBIO"
  kArticle,              // "ARTICULO"
  kSpace1,               // "ESPACIO1": no space before
  kSpace2,               // "ESPACIO2": no space before or after
  kGerund,               // "GERUNDIO"
  kCapital,              // "MAYUSCULA": translation starts with a capital
  kParticiple,           // "PARTICIPIO"
  kPast,                 // "PASADO"
  kPastParticiple,       // "PPARTICIPIO"
  kPossessive,           // "POSESIVO": stored, not read
  kPreposition,          // "PREPOSICION"
  kPronoun,              // "PRONOMBRE"
  kNoun,                 // "SUSTANTIVO"
  kGrade,                // "GRADE": types that take degree
  kFeminine,             // "TIPOFEMENINO"
  kPlural,               // "TIPOPLURAL"
  kNoReduction,          // "TIPOSINREDUCCION": never reduced to a root
  kNounDeclension,       // "TIPOSSDECLINACION"
  kAdjectiveDeclension,  // "TIPOAADECLINACION"
  kFeminineIfAsterisk,   // "FEMENINOSIASTERISCO"
  kPluralIfAsterisk,     // "PLURALSIASTERISCO"
  kWildcardTypes,        // "TIPOSENCOMODIN": types bracket phrases accept
  kWildcardSemantics,    // "SEMANTICAENCOMODIN": semantics they accept
};

inline constexpr size_t kLanguageSettingCount = 25;

// The keys in field order.
QOB_LANGDATA_API const std::array<std::string_view, kLanguageSettingCount>& LanguageSettingKeys();

// The key of a setting.
QOB_LANGDATA_API std::string_view LanguageSettingKey(LanguageSetting setting);

// The setting stored under `key` (exact, case-sensitive), or false.
QOB_LANGDATA_API bool FindLanguageSetting(std::string_view key, LanguageSetting& setting);

}  // namespace qob
