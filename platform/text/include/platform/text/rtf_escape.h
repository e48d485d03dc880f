// The one RTF escaping routine of the system.
//
// Every writer of RTF text (document converters, the parser's rebuilt text)
// escapes characters here, so a given character always comes out as the same
// bytes. The rules, for one UTF-16 code unit c:
//   c >= 256            -> "\u" + c as a signed 16-bit decimal (256..32767,
//                          then -32768..-1 for 32768..65535) + "?"
//   c == 160            -> "\~"
//   c < 32, 128..255    -> "\'" + two lowercase hexadecimal digits
//   "\", "{", "}"       -> "\\", "\{", "\}"
//   anything else       -> the character itself (one byte)
// A character outside the basic plane arrives as two surrogate code units and
// is written as two "\u" words. The Windows-1252 forms take each byte as its
// own code unit, so 0x80-0x9F are written as \'hh and never as \u words.
// Pure functions; thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "platform/api.h"

namespace platform::text {

// Two lowercase hexadecimal digits of a byte ("00" to "ff").
PLATFORM_API std::string_view HexByte(unsigned char byte);

// Appends one UTF-16 code unit, escaped.
PLATFORM_API void AppendRtfChar(std::string& out, char16_t c);

// Appends every code unit of `text`, escaped.
PLATFORM_API void AppendRtfText(std::string& out, std::u16string_view text);

// The escaped form of UTF-16 text.
PLATFORM_API std::string EscapeRtfText(std::u16string_view text);

// Appends Windows-1252 text, each byte taken as the code unit of its value.
PLATFORM_API void AppendRtfCp1252(std::string& out, std::string_view text);

// The escaped form of Windows-1252 text.
PLATFORM_API std::string EscapeRtfCp1252(std::string_view text);

}  // namespace platform::text
