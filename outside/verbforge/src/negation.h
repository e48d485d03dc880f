// The negated form of a verb: the verb's own negated row, the language's
// negated row for that mood and time, or the language's negation word(s)
// put around the affirmative form. Pure function of the language data;
// thread-safe.
#pragma once

#include <string>

#include "model.h"
#include "verb_engine.h"

namespace verbforge {

// The flag of verbs whose own forms keep the negation word whole before
// them although they start with a letter that elides it ("ne hait pas").
inline constexpr char kFlagNoElision[] = "no-elision";

// `form` is the affirmative form of `verb` in that mood, time and slot;
// `compound` tells that it is a compound form (the negated rows, which are
// simple forms, are then not used). "-" when a referenced form is missing.
std::string Negate(VerbEngine& engine, const Language& language, const Verb& verb, int mood,
                   int time, int slot, const std::string& form, bool compound);

}  // namespace verbforge
