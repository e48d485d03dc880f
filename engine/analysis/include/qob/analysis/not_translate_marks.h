// The rule for the user's not-translate marks.
#pragma once

#include <string_view>

namespace qob {

// True when `mark` may serve as a not-translate mark. A mark that holds a
// letter or a digit would match inside ordinary words and inside the
// engine's own marker texts, so it is refused where marks are set (the
// mark in force stays). The empty mark (no marks) is accepted.
bool IsAcceptableNotTranslateMark(std::string_view mark);

}  // namespace qob
