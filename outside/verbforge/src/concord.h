// Agreement of one word in gender, number and degree.
//
// Features compose: a value 0 leaves that feature as the word has it, so a
// caller may inflect an already inflected form one feature at a time
// ("blanca" + plural -> "blancas") and a form that already agrees stays as
// it is. A word listed in the data (forms, degree and noun lines) is placed
// in its table and the asked cell is taken; any other word goes through the
// spelling rules, degree first, then gender, then number (the order in
// which the engine asks). A periphrastic degree ("más blanco", "more
// beautiful") is recognised by the language's degree words; in other
// multi-word texts only the last word agrees. A capitalised word gives a
// capitalised form. Pure functions; thread-safe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model.h"

namespace verbforge {

// The form and its variants (at least one text; the first is the usual one).
std::vector<std::string> Concord(const Language& language, std::string_view word, int gender,
                                 int number, int degree);

}  // namespace verbforge
