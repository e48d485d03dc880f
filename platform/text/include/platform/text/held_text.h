// Windows-1252 text that holds characters the code page lacks.
//
// Inside the system text is Windows-1252. A run of characters it has not
// (and a run of malformed UTF-8) must neither be lost nor turn into
// something a reader takes differently (a "?" would end a question), so
// each run is held aside and stands in the text as a placeholder word: the
// byte 0x81, the run's number in decimal, 0x81. Windows-1252 leaves 0x81
// undefined and no character of an input maps to it (U+0081 itself is held
// like any other run), so placeholders are unambiguous. On the way back each
// placeholder becomes the held text again; a malformed run comes back as
// U+FFFD.
//
// Pure functions; thread-safe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/api.h"

namespace platform::text {

// The byte that opens and closes a placeholder.
inline constexpr char kHeldMark = '\x81';

struct HeldText {
  std::string text;               // Windows-1252, with placeholders
  std::vector<std::string> held;  // UTF-8 of each placeholder, by number
  size_t malformed_at = std::string::npos;  // byte offset of the first malformed sequence
};

// Appends a placeholder for `utf8` to `out`.
PLATFORM_API void AppendHeld(HeldText& out, std::string utf8);

// `utf8` as held Windows-1252 text.
PLATFORM_API HeldText Utf8ToHeld(std::string_view utf8);

// Held Windows-1252 text back in UTF-8, each placeholder of `held` put back;
// a 0x81 that opens no placeholder of `held` stays a character (U+0081).
PLATFORM_API std::string HeldToUtf8(std::string_view cp1252, const std::vector<std::string>& held);

// Decodes one UTF-8 sequence at `at`: its length, or 0 when it is malformed
// (a stray continuation byte, a cut sequence, an overlong form, a surrogate,
// a code point past U+10FFFF).
PLATFORM_API size_t DecodeUtf8At(std::string_view text, size_t at, char32_t& cp);

}  // namespace platform::text
