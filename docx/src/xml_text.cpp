/*
 * Converts a part's raw bytes to the UTF-8 text the parser reads. A byte-order mark, or a first
 * "<" written in two bytes, selects UTF-16. Otherwise a declaration naming Windows-1252 or Latin-1
 * selects that code page. With neither, a scan of the UTF-8 decides whether the bytes pass through
 * as they are, are read as Windows-1252, or have their bad bytes replaced.
 */
#include "xml_text.h"

#include "platform/text/ascii.h"
#include "platform/text/codec.h"

namespace papyrin {
namespace {

// The encoding name of an XML declaration at the start of `text`, lower
// case; empty without one.
std::string DeclaredEncoding(std::string_view text) {
  if (!text.starts_with("<?xml")) return {};
  // Without "?>", end is npos and substr keeps the whole text, so the search for "encoding" runs
  // on to the end of the part.
  const size_t end = text.find("?>");
  const std::string_view decl = text.substr(0, end);
  const size_t key = decl.find("encoding");
  if (key == std::string_view::npos) return {};
  size_t i = decl.find_first_of("\"'", key);
  if (i == std::string_view::npos) return {};
  const char quote = decl[i++];
  std::string name;
  // The name is capped at 32 characters, and an unclosed quote stops at the end of decl.
  for (; i < decl.size() && decl[i] != quote && name.size() < 32; ++i) {
    name += platform::text::AsciiLower(decl[i]);
  }
  return name;
}

bool IsWindows1252Name(const std::string& name) {
  return name == "windows-1252" || name == "cp1252" || name == "iso-8859-1" || name == "iso8859-1" ||
         name == "latin1" || name == "latin-1";
}

}  // namespace

std::string_view DecodePartText(std::string_view bytes, std::string& storage) {
  namespace text = platform::text;
  if (bytes.starts_with("\xFF\xFE"))
    return storage = text::Utf16BytesToUtf8(bytes.substr(2), false);
  if (bytes.starts_with("\xFE\xFF")) return storage = text::Utf16BytesToUtf8(bytes.substr(2), true);
  // A "<" followed by a zero byte is little-endian UTF-16 without a mark, and a zero followed by
  // "<" is big-endian.
  if (bytes.starts_with(std::string_view("<\0", 2)))
    return storage = text::Utf16BytesToUtf8(bytes, false);
  if (bytes.starts_with(std::string_view("\0<", 2)))
    return storage = text::Utf16BytesToUtf8(bytes, true);
  const size_t start = bytes.find('<');
  if (start != std::string_view::npos) bytes.remove_prefix(start);
  if (IsWindows1252Name(DeclaredEncoding(bytes))) return storage = text::Cp1252ToUtf8(bytes);
  const text::Utf8Scan scan = text::ScanUtf8(bytes);
  // Well-formed UTF-8 comes back as a view of bytes, leaving storage untouched.
  if (scan.invalid == 0) return bytes;
  // Bad bytes with no well-formed multi-byte sequence among them mean the whole part is read as
  // Windows-1252.
  if (scan.multibyte == 0) return storage = text::Cp1252ToUtf8(bytes);
  return storage = text::ReplaceInvalidUtf8(bytes);
}

}  // namespace papyrin
