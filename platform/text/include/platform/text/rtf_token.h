// The units of RTF that every reader of the system decodes the same way: a
// control word with its optional numeric parameter, and the hexadecimal
// escape \'hh. The escaping routine (rtf_escape.h) writes what these read.
//
// Both readers take a position in a text that holds "\" and never read past
// the text's end. A parameter's value saturates at +-kRtfParameterCap, so a
// reader that must bound numbers looks at `digits` and the value; reading
// stays linear in the text however long a word or a number is.
// Pure functions; thread-safe.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/api.h"

namespace platform::text {

// The value a parameter saturates at (in magnitude).
inline constexpr long long kRtfParameterCap = 1'000'000'000'000LL;

// A control word as it stands in the text.
struct RtfControlWord {
  std::string_view name;       // the ASCII letters after the "\"
  bool has_parameter = false;  // digits followed the letters
  long long parameter = 0;     // the signed value (0 without digits)
  size_t digits = 0;           // how many digits the parameter had
  size_t end = 0;              // just after the word, its space delimiter included
};

// The letters a control word's name is made of. The format writes names in
// lower case; a reader that must treat "\B" as a control symbol (and stop a
// name at its first capital) asks for kLowerCase.
enum class RtfWordLetters { kAnyCase, kLowerCase };

// Reads the control word whose "\" is at `pos`. A "-" belongs to the
// parameter only when a digit follows it. False when no letter of `letters`
// follows the "\" (a control symbol or an escape), with `word` untouched.
PLATFORM_API bool ReadRtfControlWord(std::string_view text, size_t pos, RtfControlWord& word,
                                     RtfWordLetters letters = RtfWordLetters::kAnyCase);

// The byte written by the escape \'hh whose "\" is at `pos` (hexadecimal
// digits of either case), or -1 when the text there is not "\'" followed by
// two hexadecimal digits.
PLATFORM_API int ReadRtfHexEscape(std::string_view text, size_t pos);

}  // namespace platform::text
