// The parser's fixed tables: the flags of every byte, the lists of names it
// knows and the entity table. Immutable; safe from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/text/ascii.h"

namespace glosshub::parser {

enum CharFlag : uint8_t {
  kWord = 1,
  kStop = 2,
  kDigit = 4,
  kUpper = 8,
  kLower = 0x10,
};

// The flags of byte `c`.
uint8_t FlagsOf(unsigned char c);
inline uint8_t FlagsOf(char c) { return FlagsOf(static_cast<unsigned char>(c)); }
inline bool IsLetter(char c) { return (FlagsOf(c) & (kUpper | kLower)) != 0; }
inline bool IsUpper(char c) { return (FlagsOf(c) & kUpper) != 0; }
inline bool IsLower(char c) { return (FlagsOf(c) & kLower) != 0; }
inline bool IsAlnum(char c) { return (FlagsOf(c) & (kDigit | kUpper | kLower)) != 0; }
using platform::text::AsciiLower;
using platform::text::AsciiUpper;
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// A byte at or below a space (bytes 0x80-0xFF are never blanks): the parser
// counts every control byte as a blank, unlike the shared IsBlank.
inline bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// Membership in the fixed lists; names are compared as given (tags
// upper-cased by the caller, RTF words as read).
bool IsSkippedBlock(std::string_view upper_name);
bool IsInlineTag(std::string_view upper_name);
bool IsBlockControlWord(std::string_view word);
bool IsSkippedDestination(std::string_view word);
// `lower_letters` framed by vertical bars is in the file-extension list.
bool IsFileExtension(std::string_view lower_letters);

// The byte an entity ("&name;", "&" and ";" included) stands for: its name
// with its case first, then without; then "&#N;" (decimal) or "&#xH;"
// (hexadecimal): below 256 the byte N (0 read as a space, so no zero byte
// reaches a sentence), above it the Windows-1252 byte of that code point.
// Nothing when it is none of these, or names a character the code page
// lacks.
std::optional<char> DecodeEntity(std::string_view entity);
// True for a well-formed character reference ("&name;" of letters and
// digits, "&#digits;", "&#xhex;"), whether or not DecodeEntity knows it.
bool IsEntityReference(std::string_view entity);
// Number of names in the entity table.
size_t EntityCount();

}  // namespace glosshub::parser
