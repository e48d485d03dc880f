/*
 * Holds the fixed keys under which each language setting is stored in the settings dictionary, and
 * converts between a LanguageSetting and its key in both directions.
 */
#include "qob/langdata/language_settings.h"

namespace qob {
namespace {

constexpr std::array<std::string_view, kLanguageSettingCount> kKeys = {
    "VERBO",
    "ADJETIVO",
    "ADVERBIO",
    "ARTICULO",
    "ESPACIO1",
    "ESPACIO2",
    "GERUNDIO",
    "MAYUSCULA",
    "PARTICIPIO",
    "PASADO",
    "PPARTICIPIO",
    "POSESIVO",
    "PREPOSICION",
    "PRONOMBRE",
    "SUSTANTIVO",
    "GRADE",
    "TIPOFEMENINO",
    "TIPOPLURAL",
    "TIPOSINREDUCCION",
    "TIPOSSDECLINACION",
    "TIPOAADECLINACION",
    "FEMENINOSIASTERISCO",
    "PLURALSIASTERISCO",
    "TIPOSENCOMODIN",
    "SEMANTICAENCOMODIN",
};

// Holds only while kWildcardSemantics is the last setting and the count matches it, since settings
// index this table directly.
static_assert(static_cast<size_t>(LanguageSetting::kWildcardSemantics) + 1 ==
              kLanguageSettingCount);

}  // namespace

const std::array<std::string_view, kLanguageSettingCount>& LanguageSettingKeys() { return kKeys; }

std::string_view LanguageSettingKey(LanguageSetting setting) {
  return kKeys[static_cast<size_t>(setting)];
}

// A linear, case-sensitive comparison; when no key matches, setting is left as it was.
bool FindLanguageSetting(std::string_view key, LanguageSetting& setting) {
  for (size_t i = 0; i < kKeys.size(); ++i) {
    if (kKeys[i] == key) {
      setting = static_cast<LanguageSetting>(i);
      return true;
    }
  }
  return false;
}

}  // namespace qob
