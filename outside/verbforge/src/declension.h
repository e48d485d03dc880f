// Declension of nouns, adjectives and determiners by case.
//
// Languages whose data has declension classes, adjective endings and
// determiner tables (German) decline by them; the others have no cases: a
// noun agrees in number and an adjective in gender and number (Concord),
// and the case and declension kind change nothing.
//
// Cases 1-4 are nominative, accusative, dative and genitive; case 0 and 5
// (the engine's fifth case) answer as the nominative for nouns. An
// adjective asked without a case (0) keeps its plain form. Pure functions
// of the language data; thread-safe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model.h"

namespace verbforge {

// A noun in a number and case; several texts when the noun has several
// plurals ("Banken", "Bänke"), each declined. A listed plural asked in the
// plural declines as itself. The gender is the data's; callers pass 0.
std::vector<std::string> DeclineNoun(const Language& language, std::string_view word, int gender,
                                     int number, int grammatical_case);

// An adjective in a gender, number, case and declension kind (0 strong,
// 1 weak, 2 mixed), or a determiner ("der", "ein", "dieser", "mein") from its
// table, where the kind does not apply. A determiner without the asked form
// ("ein" in the plural) gives the empty text: the word is left out.
std::vector<std::string> DeclineAdjective(const Language& language, std::string_view word,
                                          int gender, int number, int grammatical_case, int kind);

}  // namespace verbforge
