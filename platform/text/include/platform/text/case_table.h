// The one fixed case table of Windows-1252.
//
// Letters are A-Z, a-z, the accented letters 0xC0-0xFF except the signs
// 0xD7 (multiplication) and 0xF7 (division), and Š š Œ œ Ž ž Ÿ ƒ ª µ º.
// Upper and lower forms pair A-Z/a-z, 0xC0-0xDE/0xE0-0xFE, Š/š, Œ/œ, Ž/ž and
// Ÿ/ÿ; ß, µ, ƒ have no upper form and ª, º no case. Nothing in the system uses
// the C locale's case functions. Pure functions; thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "platform/api.h"

namespace platform::text {

PLATFORM_API bool IsLetter(unsigned char c);
PLATFORM_API bool IsUpper(unsigned char c);
PLATFORM_API bool IsLower(unsigned char c);
PLATFORM_API bool IsDigit(unsigned char c);
// Blank, tab, carriage return, line feed, vertical tab, form feed.
PLATFORM_API bool IsSpace(unsigned char c);
PLATFORM_API unsigned char ToUpper(unsigned char c);
PLATFORM_API unsigned char ToLower(unsigned char c);

// Whole-text forms.
PLATFORM_API std::string ToUpper(std::string_view text);
PLATFORM_API std::string ToLower(std::string_view text);

// Case-insensitive comparison through the table: <0, 0, >0, comparing the
// lower forms as unsigned bytes.
PLATFORM_API int CompareNoCase(std::string_view a, std::string_view b);
PLATFORM_API bool EqualsNoCase(std::string_view a, std::string_view b);

}  // namespace platform::text
