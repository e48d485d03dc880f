// Language numbers and their two-letter acronyms.
//
// The numbers are the LanguageId every part of the suite uses: 0 Spanish
// "Es", 1 English "En", 2 Italian "It", 3 German "De", 4 French "Fr",
// 5 Portuguese "Pt"; any other number has the acronym "Xx". They live with
// the text utilities so that libraries which need the acronyms (the
// settings and utility library among them) do not pull in the engine's
// language data. Pure functions; thread-safe.
#pragma once

#include <string_view>

#include "qob/pattern/api.h"

namespace qob {

// Languages the engine opens pairs of: the first five numbers.
inline constexpr int kPairLanguageCount = 5;
// Every language with an acronym of its own (Portuguese included).
inline constexpr int kLanguageCount = 6;

// The acronym of a language number; "Xx" outside 0 to 5.
QOB_PATTERN_API const char* LanguageIdToCode(int id);

// The first language number below `count` whose acronym equals `code`
// normalised (lower-cased, then the first character upper-cased: "eS" is
// "Es"); -1 when there is none or `code` is null.
QOB_PATTERN_API int LanguageCodeToId(int count, const char* code);
QOB_PATTERN_API int LanguageCodeToId(int count, std::string_view code);

}  // namespace qob
