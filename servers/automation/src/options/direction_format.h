// Texts named after a translation direction ("%s2%s.dic" -> "Es2En.dic").
// Patterns come from clients and settings, so they are filled by plain text
// replacement, never used as a printf format. Pure; thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lingoport {

// "Es", "En", "It", "De", "Fr", "Pt" for 0 to 5 (the 16-bit value taken
// without sign), "Xx" for any other.
std::string_view LangAcronymOf(uint32_t language);

// `pattern` with its first "%s" replaced by the acronym of the direction's
// source (low 16 bits) and its second by the target's (high 16 bits); every
// other character, a third "%s" or a "%d" included, stays as written.
std::string FormatDirection(std::string_view pattern, int32_t trd_lang);

}  // namespace lingoport
