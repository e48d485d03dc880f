// The one Windows-1252 codec of the system.
//
// Text inside the system is std::string of Windows-1252 bytes. UTF-8 is used
// at the Linux edges (command lines, terminal, GUI, file names) and UTF-16 only
// inside BSTRs. The five bytes that Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, so every byte
// round-trips through both encodings. Pure functions; thread-safe.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/api.h"

namespace platform::text {

// The Unicode code point of one Windows-1252 byte.
PLATFORM_API char32_t Cp1252ToCodePoint(unsigned char byte);

// The Windows-1252 byte of a code point; false when the code point has none.
PLATFORM_API bool CodePointToCp1252(char32_t cp, unsigned char& byte);

// Appends the UTF-8 bytes of the code point `cp` to `out`.
PLATFORM_API void AppendUtf8(std::string& out, char32_t cp);

// Windows-1252 to UTF-8.
PLATFORM_API std::string Cp1252ToUtf8(std::string_view text);

// UTF-8 to Windows-1252. Code points with no Windows-1252 byte, and malformed
// UTF-8 sequences, become `replacement`.
PLATFORM_API std::string Utf8ToCp1252(std::string_view utf8, char replacement = '?');

// Windows-1252 to UTF-16.
PLATFORM_API std::u16string Cp1252ToUtf16(std::string_view text);

// UTF-16 to Windows-1252; unpaired surrogates and unmappable code points
// become `replacement`.
PLATFORM_API std::string Utf16ToCp1252(std::u16string_view utf16, char replacement = '?');

// UTF-8 <-> UTF-16 for the edges that need both (BSTR from a command line).
PLATFORM_API std::u16string Utf8ToUtf16(std::string_view utf8);
PLATFORM_API std::string Utf16ToUtf8(std::u16string_view utf16);

// What a scan of bytes as UTF-8 found: well-formed sequences of two to four
// bytes, and bytes that start no well-formed sequence (overlong forms and
// surrogates included).
struct Utf8Scan {
  size_t multibyte = 0;
  size_t invalid = 0;
};
PLATFORM_API Utf8Scan ScanUtf8(std::string_view text);

// The text with every byte that starts no well-formed UTF-8 sequence
// replaced by U+FFFD; well-formed text comes back unchanged.
PLATFORM_API std::string ReplaceInvalidUtf8(std::string_view text);

// UTF-16 bytes (little- or big-endian, no byte-order mark) to UTF-8; an
// unpaired surrogate becomes U+FFFD and an odd last byte is dropped.
PLATFORM_API std::string Utf16BytesToUtf8(std::string_view bytes, bool big_endian);

}  // namespace platform::text
