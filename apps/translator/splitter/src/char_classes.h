// The byte classes and kept words the sentence splitter decides by, and the
// byte reading it shares with the RTF routines.
//
// Both are data: the class table below lists every byte value once (a
// compile-time check refuses a table with a gap or an overlap), and the kept
// words are one comma-separated text plus the word prefixes that take a
// number. Everything here is constant and thread-safe.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace translator::internal {

// Bits of a byte's class.
inline constexpr uint8_t kMayStart = 1;     // may start a sentence
inline constexpr uint8_t kPunctuation = 2;  // examined while a sentence is collected
inline constexpr uint8_t kCapital = 4;      // capital letter or digit
inline constexpr uint8_t kWordByte = 8;     // letter or digit

// The class of every byte value.
const std::array<uint8_t, 256>& CharClasses();

inline bool HasClass(unsigned char c, uint8_t bits) { return (CharClasses()[c] & bits) != 0; }

// Bytes 1 to 32; no byte from 128 on is white space.
inline bool IsWhiteSpace(unsigned char c) { return c >= 1 && c <= 32; }
inline bool IsAsciiDigit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool IsAsciiLower(unsigned char c) { return c >= 'a' && c <= 'z'; }
inline bool IsAsciiLetter(unsigned char c) { return IsAsciiLower(c) || (c >= 'A' && c <= 'Z'); }
inline bool IsAsciiAlnum(unsigned char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); }
inline bool IsHexDigit(unsigned char c) {
  return IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The control words that stay inside a sentence, compared whole and
// case-sensitively: searched as ",word,".
inline constexpr std::string_view kKeptControlWords =
    ",b,i,s,b0,i0,s0,ldblquote,tab,rdblquote,plain,scaps,scaps0,shad,shad0,strike,strike0,"
    "uld,uld0,uldb,uldb0,ulnone,ulw,ulw0,v,v0,ul,ul0,";

// Word beginnings that keep a word when an ASCII digit follows directly
// (fonts, sizes, languages, colours, character styles and sets).
inline constexpr std::string_view kKeptWordPrefixes[] = {"f", "fs", "lang", "cb", "cf", "cs",
                                                         "cchs"};

// Control symbols that stand for text (non-breaking space, optional and
// non-breaking hyphen), so a sentence keeps them like kept words.
inline constexpr std::string_view kTextSymbols = "~-_";

// The bytes that may open a following sentence; looked past when deciding
// whether a line break or a closing byte ends a sentence.
inline constexpr std::string_view kOpeningBytes = "\"'({[< ";

// The byte at `i`, or 0 (the terminating NUL) at and past the end.
inline unsigned char ByteAt(std::string_view text, size_t i) {
  return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
}

// An opening byte and its closing byte: quotes, parentheses, angle
// brackets, brackets, braces.
bool IsMatchingPair(unsigned char open, unsigned char close);

}  // namespace translator::internal
