/*
 * Converts between Windows-1252, UTF-8 and UTF-16 by way of Unicode code points. The decoders
 * (NextUtf8, NextUtf16) read one sequence and advance the index; on malformed input they move just
 * one unit on, so each bad byte or unit is handled on its own. The encoders (AppendUtf8,
 * AppendUtf16) write one code point. The public converters run a decoder and an encoder in a loop,
 * and differ in what they write on failure: a caller-chosen byte toward Windows-1252, U+FFFD
 * toward the Unicode forms. kHigh is the only part of the Windows-1252 mapping that is not
 * identity, and it serves both directions.
 */
#include "platform/text/codec.h"

#include <array>

namespace platform::text {
namespace {

// Code points of the bytes 0x80-0x9F; the rest map to themselves.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

// Writes `cp` in one to four bytes chosen by its range, taking the value as given. For example,
// U+20AC gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

namespace {

// Decodes one UTF-8 sequence at `i`; returns false (and advances one byte)
// on a malformed, overlong or surrogate sequence.
bool NextUtf8(std::string_view s, size_t& i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    cp = b0;
    ++i;
    return true;
  }
  int len = 0;
  char32_t min = 0;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    cp = b0 & 0x1F;
    min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    cp = b0 & 0x0F;
    min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    cp = b0 & 0x07;
    min = 0x10000;
  } else {
    ++i;
    return false;
  }
  // A lead byte whose sequence would run past the end fails here. A text cut after E2 82 therefore
  // yields two failures, one for each byte.
  if (i + len > s.size()) {
    ++i;
    return false;
  }
  for (int k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return false;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Rejects overlong forms, values past U+10FFFF and surrogate values. For example, C0 80 decodes
  // to 0, which is below the two-byte minimum of 0x80.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return false;
  }
  i += len;
  return true;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

// Decodes one UTF-16 unit or pair; false for an unpaired surrogate.
bool NextUtf16(std::u16string_view s, size_t& i, char32_t& cp) {
  const char16_t u = s[i++];
  if (u < 0xD800 || u > 0xDFFF) {
    cp = u;
    return true;
  }
  // A high surrogate needs a low one right after it. A lone low surrogate, or a high one at the
  // end, fails with `i` already past that one unit. For example, D83D DE00 gives 0x10000 + (0x3D
  // << 10) + 0x200 = U+1F600.
  if (u <= 0xDBFF && i < s.size() && s[i] >= 0xDC00 && s[i] <= 0xDFFF) {
    cp = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (s[i] - 0xDC00);
    ++i;
    return true;
  }
  return false;
}

}  // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
  // Where a kHigh entry equals 0x80 plus its index, that byte keeps the code point of its own
  // value, so every byte maps to some code point.
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

bool CodePointToCp1252(char32_t cp, unsigned char& byte) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
    byte = static_cast<unsigned char>(cp);
    return true;
  }
  // Linear search of the 32 entries. A code point in 0x80..0x9F succeeds only where kHigh holds
  // it, so U+0080 has no byte.
  for (size_t k = 0; k < kHigh.size(); ++k) {
    if (kHigh[k] == cp) {
      byte = static_cast<unsigned char>(0x80 + k);
      return true;
    }
  }
  return false;
}

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (char c : text) AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1252(std::string_view utf8, char replacement) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = 0;
    unsigned char b = 0;
    // A malformed sequence and a code point outside Windows-1252 both write one `replacement`
    // byte. The first case consumed one byte of input; the second consumed the whole sequence.
    if (NextUtf8(utf8, i, cp) && CodePointToCp1252(cp, b)) {
      out.push_back(static_cast<char>(b));
    } else {
      out.push_back(replacement);
    }
  }
  return out;
}

std::u16string Cp1252ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  // Every kHigh value is below 0x10000, so each byte becomes exactly one UTF-16 unit.
  for (char c : text) out.push_back(static_cast<char16_t>(Cp1252ToCodePoint(static_cast<unsigned char>(c))));
  return out;
}

std::string Utf16ToCp1252(std::u16string_view utf16, char replacement) {
  std::string out;
  out.reserve(utf16.size());
  size_t i = 0;
  while (i < utf16.size()) {
    char32_t cp = 0;
    unsigned char b = 0;
    if (NextUtf16(utf16, i, cp) && CodePointToCp1252(cp, b)) {
      out.push_back(static_cast<char>(b));
    } else {
      out.push_back(replacement);
    }
  }
  return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = 0;
    AppendUtf16(out, NextUtf8(utf8, i, cp) ? cp : U'\uFFFD');
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  size_t i = 0;
  while (i < utf16.size()) {
    char32_t cp = 0;
    AppendUtf8(out, NextUtf16(utf16, i, cp) ? cp : U'\uFFFD');
  }
  return out;
}

Utf8Scan ScanUtf8(std::string_view text) {
  Utf8Scan scan;
  size_t i = 0;
  while (i < text.size()) {
    const size_t start = i;
    char32_t cp = 0;
    // `invalid` counts failing bytes rather than malformed runs. `multibyte` counts valid
    // sequences of two or more bytes.
    if (!NextUtf8(text, i, cp)) ++scan.invalid;
    else if (i - start > 1) ++scan.multibyte;
  }
  return scan;
}

std::string ReplaceInvalidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const size_t start = i;
    char32_t cp = 0;
    // Valid sequences are copied as their original bytes, so the output differs from the input
    // only where bytes were replaced.
    if (NextUtf8(text, i, cp)) out.append(text.substr(start, i - start));
    else AppendUtf8(out, U'\uFFFD');
  }
  return out;
}

std::string Utf16BytesToUtf8(std::string_view bytes, bool big_endian) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  // Pairs bytes into units in the given byte order, and an odd final byte is dropped. Unpaired
  // surrogates become U+FFFD in Utf16ToUtf8.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    units.push_back(static_cast<char16_t>(big_endian ? (first << 8 | second) : (second << 8 | first)));
  }
  return Utf16ToUtf8(units);
}

}  // namespace platform::text
