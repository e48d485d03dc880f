// The whole answer to a conjugation request: the simple form, or the
// compound form (auxiliary + participle) for the further feature 1, made
// negative for the negation value 1, for verbs of the lexicon, verbs of a
// default paradigm, and phrasal verbs ("give up": the first word is
// conjugated, the rest follows). A capitalised infinitive gives a
// capitalised form. Out-of-range codes and unknown words give "-".
// Pure function of the language data; thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "model.h"

namespace verbforge {

std::string Conjugate(const Language& language, std::string_view infinitive, int mood, int time,
                      int person, int number, int negation, int feature);

}  // namespace verbforge
