// Language numbers, their acronyms and the language pair codes.
//
// The numbers are the LanguageId every part of the suite uses: 0 Spanish
// "Es", 1 English "En", 2 Italian "It", 3 German "De", 4 French "Fr",
// 5 Portuguese "Pt"; any other number has the acronym "Xx". A pair code
// (0 to 19) names a source and a target language. Pure functions; thread-safe.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "qob/langdata/api.h"
#include "qob/pattern/language_acronyms.h"  // LanguageIdToCode, LanguageCodeToId

namespace qob {

// One row of the pair code table: source first.
struct LanguagePair {
  int source;
  int target;
};

// Pair codes 0 to 19, in code order.
inline constexpr int kLanguagePairCodeCount = 20;
QOB_LANGDATA_API const std::array<LanguagePair, kLanguagePairCodeCount>& LanguagePairTable();

// The pair of a code, or false for a code outside 0 to 19.
QOB_LANGDATA_API bool LanguagePairOfCode(int code, LanguagePair& pair);

// A pair's name: source text + "2" + target text, as given ("es" and "EN"
// give "es2EN").
QOB_LANGDATA_API std::string PairName(std::string_view source, std::string_view target);

// The spelling of a data object's name used in file names: a language
// acronym written in any letter case becomes its canonical acronym ("eS" ->
// "Es"), and so does each side of a pair name ("es2EN" -> "Es2En"). Any
// other name is returned unchanged. File systems here tell letter case
// apart, so every data file is named from this form.
QOB_LANGDATA_API std::string CanonicalDataName(std::string_view name);

}  // namespace qob
