/*
 * Decides which encoding a file's bytes are in, and converts between that encoding and UTF-8.
 * DetectTextEncoding looks first for a byte order mark. For text that starts like HTML it then
 * looks for a meta element's charset. Otherwise it picks UTF-8 when the bytes decode as UTF-8, and
 * Windows-1252 when they do not. DecodeText turns bytes into UTF-8 and gives nullopt on invalid
 * UTF-8 or UTF-16, while EncodeText writes UTF-8 back out in an encoding. UTF-8 validity here is
 * judged by DecodeUtf8At, the decoder the held-text code uses.
 */
#include "platform/text/encoding.h"

#include <cstdint>

#include "platform/text/codec.h"
#include "platform/text/held_text.h"

namespace platform::text {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";
// How far a meta element's charset is looked for.
constexpr size_t kCharsetReach = 4096;

// 0: not valid UTF-8; 1: valid, ASCII only; 2: valid with multi-byte sequences.
int Utf8Kind(std::string_view bytes) {
  bool multi = false;
  for (size_t at = 0; at < bytes.size();) {
    char32_t cp = 0;
    const size_t length = DecodeUtf8At(bytes, at, cp);
    // One malformed sequence anywhere makes the whole text invalid. An empty text counts as valid
    // ASCII (1).
    if (length == 0) return 0;
    multi |= length > 1;
    at += length;
  }
  return multi ? 2 : 1;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// The charset a meta element declares ("charset=utf-8", quoted or not), in
// lower case; empty when none is found.
std::string DeclaredCharset(std::string_view bytes) {
  // Only the first kCharsetReach bytes are searched. They are lowered by ASCII rules, so bytes of
  // 0x80 and above stay as they are.
  const std::string_view head = bytes.substr(0, kCharsetReach);
  std::string lower(head);
  for (char& c : lower) c = Lower(c);
  for (size_t at = lower.find("<meta"); at != std::string::npos; at = lower.find("<meta", at + 5)) {
    const size_t close = lower.find('>', at);
    const size_t name = lower.find("charset", at);
    // "charset" must come before this element's '>'. So in <meta content="text/html;
    // charset=windows-1252"> it is found inside the content value, and a charset further on is
    // left for its own meta. With no '>' at all, the search runs to the end of the head.
    if (name == std::string::npos || (close != std::string::npos && name > close)) continue;
    size_t k = name + 7;
    while (k < lower.size() && (lower[k] == ' ' || lower[k] == '\t')) ++k;
    if (k >= lower.size() || lower[k] != '=') continue;
    ++k;
    // Skips blanks and either quote, so charset="utf-8", charset='utf-8' and charset=utf-8 all
    // give "utf-8".
    while (k < lower.size() && (lower[k] == ' ' || lower[k] == '\t' || lower[k] == '"' ||
                                lower[k] == '\'')) {
      ++k;
    }
    size_t end = k;
    while (end < lower.size() && ((lower[end] >= 'a' && lower[end] <= 'z') ||
                                  (lower[end] >= '0' && lower[end] <= '9') || lower[end] == '-' ||
                                  lower[end] == '_' || lower[end] == ':')) {
      ++end;
    }
    // An empty value, as in charset="", moves on to the next meta element.
    if (end > k) return lower.substr(k, end - k);
  }
  return {};
}

bool LooksLikeHtml(std::string_view bytes) {
  for (char c : bytes) {
    // The first byte above space decides. Bytes of 0x80 and up count as such a byte, and an empty
    // or all-blank text is not HTML.
    if (static_cast<unsigned char>(c) > 0x20) return c == '<';
  }
  return false;
}

std::optional<std::string> DecodeUtf16(std::string_view bytes, bool big_endian) {
  if (bytes.size() % 2 != 0) return std::nullopt;
  std::string out;
  out.reserve(bytes.size());
  const auto unit = [&](size_t k) {
    const auto a = static_cast<unsigned char>(bytes[k]);
    const auto b = static_cast<unsigned char>(bytes[k + 1]);
    return static_cast<char32_t>(big_endian ? (a << 8) | b : (b << 8) | a);
  };
  for (size_t k = 0; k < bytes.size(); k += 2) {
    char32_t cp = unit(k);
    // A low surrogate with no high one before it, or a high one with no low one after it, makes
    // the whole text fail.
    if (cp >= 0xDC00 && cp <= 0xDFFF) return std::nullopt;
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      // When k + 2 >= size, there is no further unit to pair with.
      if (k + 2 >= bytes.size()) return std::nullopt;
      const char32_t low = unit(k + 2);
      if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
      k += 2;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

// Writes one 16-bit unit as two bytes in the chosen order. Callers split code points past U+FFFF
// before calling.
void AppendUtf16(std::string& out, char32_t unit, bool big_endian) {
  const char hi = static_cast<char>(unit >> 8), lo = static_cast<char>(unit & 0xFF);
  out += big_endian ? hi : lo;
  out += big_endian ? lo : hi;
}

}  // namespace

std::optional<TextEncoding> EncodingOfCharset(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = Lower(c);
  if (lower == "utf-8" || lower == "utf8") return TextEncoding::kUtf8;
  // All these names decode through the Windows-1252 table. A text declared ISO-8859-1 or ASCII
  // therefore has its 0x80-0x9F bytes read as Windows-1252 characters.
  if (lower == "windows-1252" || lower == "cp1252" || lower == "iso-8859-1" ||
      lower == "latin1" || lower == "iso_8859-1" || lower == "us-ascii" || lower == "ascii") {
    return TextEncoding::kCp1252;
  }
  if (lower == "utf-16le") return TextEncoding::kUtf16Le;
  if (lower == "utf-16be") return TextEncoding::kUtf16Be;
  // Any other name, plain "utf-16" included, gives nullopt.
  return std::nullopt;
}

TextEncoding DetectTextEncoding(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Bom)) {
    // A UTF-8 BOM followed by invalid UTF-8 is taken as Windows-1252 text that happens to start
    // with those three bytes.
    return Utf8Kind(bytes.substr(kUtf8Bom.size())) != 0 ? TextEncoding::kUtf8Bom
                                                         : TextEncoding::kCp1252;
  }
  // A UTF-16 BOM is accepted without checking the rest; DecodeText can still fail on it.
  if (bytes.starts_with(kUtf16LeBom)) return TextEncoding::kUtf16Le;
  if (bytes.starts_with(kUtf16BeBom)) return TextEncoding::kUtf16Be;
  const int utf8 = Utf8Kind(bytes);
  if (LooksLikeHtml(bytes)) {
    const std::optional<TextEncoding> declared = EncodingOfCharset(DeclaredCharset(bytes));
    // A declared UTF-8 is believed only when the bytes are valid. A declared Windows-1252 wins
    // even over valid UTF-8. A UTF-16 or unknown declaration falls through to the validity test.
    if (declared == TextEncoding::kUtf8) {
      return utf8 != 0 ? TextEncoding::kUtf8 : TextEncoding::kCp1252;
    }
    if (declared == TextEncoding::kCp1252) return TextEncoding::kCp1252;
  }
  // Bytes that are valid UTF-8 are UTF-8, also when they are all ASCII and
  // so could be any of the encodings: on this system such a text is UTF-8,
  // and a translation that adds accented letters is written back so.
  return utf8 != 0 ? TextEncoding::kUtf8 : TextEncoding::kCp1252;
}

std::optional<std::string> DecodeText(std::string_view bytes, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kCp1252:
      return Cp1252ToUtf8(bytes);
    case TextEncoding::kUtf8Bom:
      // A missing BOM is tolerated, so kUtf8Bom text without one decodes like kUtf8.
      if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
      [[fallthrough]];
    case TextEncoding::kUtf8:
      // Valid UTF-8 is returned byte for byte.
      if (Utf8Kind(bytes) == 0) return std::nullopt;
      return std::string(bytes);
    case TextEncoding::kUtf16Le:
    case TextEncoding::kUtf16Be: {
      const bool big = encoding == TextEncoding::kUtf16Be;
      // Only the BOM that matches `encoding` is removed. The opposite BOM stays and decodes as
      // U+FFFE at the start.
      if (bytes.starts_with(big ? kUtf16BeBom : kUtf16LeBom)) bytes.remove_prefix(2);
      return DecodeUtf16(bytes, big);
    }
  }
  // Reached only with a value outside the enumeration.
  return std::nullopt;
}

std::string EncodeText(std::string_view utf8, TextEncoding encoding, bool html) {
  std::string out;
  switch (encoding) {
    case TextEncoding::kUtf8Bom:
      out = kUtf8Bom;
      [[fallthrough]];
    case TextEncoding::kUtf8:
      // UTF-8 output copies the text without validating it.
      out.append(utf8);
      return out;
    case TextEncoding::kCp1252:
    case TextEncoding::kUtf16Le:
    case TextEncoding::kUtf16Be:
      break;
  }
  const bool utf16 = encoding != TextEncoding::kCp1252;
  const bool big = encoding == TextEncoding::kUtf16Be;
  // UTF-16 output starts with the BOM of its byte order.
  if (utf16) out = big ? kUtf16BeBom : kUtf16LeBom;
  for (size_t at = 0; at < utf8.size();) {
    char32_t cp = 0;
    size_t length = DecodeUtf8At(utf8, at, cp);
    if (length == 0) {
      cp = 0xFFFD;  // the caller's text is UTF-8; a malformed byte has no better form
      length = 1;
    }
    at += length;
    if (utf16) {
      if (cp >= 0x10000) {
        // For example, U+1F600 becomes D83D then DE00, each unit written in the chosen byte order.
        AppendUtf16(out, 0xD800 + ((cp - 0x10000) >> 10), big);
        AppendUtf16(out, 0xDC00 + ((cp - 0x10000) & 0x3FF), big);
      } else {
        AppendUtf16(out, cp, big);
      }
      continue;
    }
    unsigned char byte = 0;
    if (CodePointToCp1252(cp, byte)) {
      out += static_cast<char>(byte);
    } else {
      // A code point outside Windows-1252 becomes a decimal character reference in HTML, for
      // example U+4E2D as &#20013;, and "?" otherwise. A U+FFFD from a malformed byte takes this
      // path as well.
      out += html ? "&#" + std::to_string(static_cast<uint32_t>(cp)) + ";" : std::string("?");
    }
  }
  return out;
}

}  // namespace platform::text
