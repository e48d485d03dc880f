// Reading RTF into the rich-text model.
//
// What is read: the header ("{\rtf"), \ansicpg (the text is always taken as
// Windows-1252), \deff, the font and colour tables, the character words
// (\b \i \ul and its kinds, \ulnone, \strike, \f \fs \cf, \plain), \pard and
// the paragraph words (\ql \qc \qr \qj \li \ri \fi), \par (also \sect and
// \page) ending a paragraph, \line, \tab, \'hh, raw bytes from 0x80, \uN
// after \ucN (a character that Windows-1252 lacks leaves its fallback in
// the text, one that it has replaces the fallback), the special-character
// words and control symbols, escaped braces and backslashes. Groups
// starting with \* and the known destinations that hold no document text
// are skipped (\bin data inside them included); a field's result is kept
// as text. Everything else is ignored.
//
// The input comes from outside files, so it is bounded: its size, the group
// depth, a control word's length, every number (int32; \uN within
// -32768..65535; \binN within the input) and the tables' sizes. A raw NUL
// byte, unbalanced braces, a truncated file or any bound reached fails with
// a message naming the offset, and the document passed in is left as it
// was. Cost is linear in the input. Thread-safe (no shared state).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "translator/rich_text.h"

namespace translator {

inline constexpr size_t kRtfMaxInputBytes = size_t{64} << 20;
inline constexpr int kRtfMaxGroupDepth = 256;
inline constexpr size_t kRtfMaxWordLength = 32;
inline constexpr size_t kRtfMaxTableEntries = 4096;
inline constexpr size_t kRtfMaxFontName = 255;

// True when the text starts the way every RTF document does ("{\rtf1").
bool LooksLikeRtf(std::string_view text);

// Reads `rtf` into `document` (replacing it) and returns true; on failure
// returns false, sets `error` (when not null) and leaves `document` as it
// was.
bool ReadRtf(std::string_view rtf, RichDocument& document, std::string* error = nullptr);

}  // namespace translator
