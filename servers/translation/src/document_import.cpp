/*
 * Tells a document's kind from its leading signature bytes and reads a text file whole into
 * Windows-1252, with runs the code page lacks held apart. It also turns a "file:" address into a
 * path and builds a 12-character identifier from a clock value. FirstBytes supplies the bytes that
 * KindOf inspects. ReadTextFile passes what it reads to DecodeImportedText, and NewClockTextId
 * passes the current UTC file time to ClockTextId. No function keeps state between calls.
 */
#include "document_import.h"

#include "converters.h"
#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/case_table.h"
#include "platform/text/encoding.h"
#include "platform/text/held_text.h"

namespace glosshub {
namespace sys = platform::system;
using platform::text::TextEncoding;

namespace {

// 64 characters are used; the final "_" never is. Ñ and ñ are 0xD1, 0xF1.
constexpr std::string_view kIdAlphabet =
    "ABCDEFGHIJKLMN\xD1OPQRSTUVWXYZabcdefghijklmn\xF1opqrstuvwxyz0123456789_";

// The -1 lets the address decoder test both digits of an escape before it consumes any of them.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

DocumentKind KindOf(std::string_view first) {
  if (first.starts_with("%PDF")) return DocumentKind::kPdf;
  if (first.starts_with(std::string_view("PK\x03\x04", 4))) return DocumentKind::kZip;
  if (first.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return DocumentKind::kCompound;
  return DocumentKind::kText;
}

std::optional<std::string> FirstBytes(const std::string& path) {
  std::string native;
  if (!sys::ToNativePath(path, native)) return std::nullopt;
  std::string bytes;
  // Eight bytes cover the longest signature KindOf compares.
  if (!sys::ReadFileStart(native, 8, bytes)) return std::nullopt;
  return bytes;
}

std::optional<ImportedText> ReadTextFile(const std::string& path) {
  std::string native, bytes;
  if (!sys::ToNativePath(path, native) || sys::IsDirectory(native)) return std::nullopt;
  if (!sys::ReadWholeFile(native, bytes, nullptr, kMaxImportBytes)) return std::nullopt;
  return DecodeImportedText(std::move(bytes));
}

std::optional<ImportedText> DecodeImportedText(std::string bytes) {
  const TextEncoding encoding = platform::text::DetectTextEncoding(bytes);
  ImportedText out;
  // Windows-1252 needs no conversion, so such a text has no held runs.
  if (encoding == TextEncoding::kCp1252) {
    out.text = std::move(bytes);
  } else {
    std::optional<std::string> utf8 = platform::text::DecodeText(bytes, encoding);
    if (!utf8) return std::nullopt;
    platform::text::HeldText held = platform::text::Utf8ToHeld(*utf8);
    out.text = std::move(held.text);
    out.held = std::move(held.held);
  }
  // The parser reads up to the first NUL: one inside the text would cut it.
  const size_t nul = out.text.find('\0');
  if (nul != std::string::npos) {
    // Example: "ab\0\0" is cut to "ab", while "ab\0c" is refused because a byte follows the first
    // NUL.
    if (out.text.find_first_not_of('\0', nul) != std::string::npos) return std::nullopt;
    out.text.resize(nul);
  }
  return out;
}

std::optional<std::string> FileAddressPath(std::string_view address) {
  const size_t colon = address.find(':');
  if (colon == std::string_view::npos ||
      platform::text::ToLower(address.substr(0, colon)) != "file") {
    return std::nullopt;
  }
  std::string_view rest = address.substr(colon + 1);
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    // The host ends at the next "/" or "\"; a drive ("C|", "C:") is no host.
    const size_t slash = rest.find_first_of("/\\");
    const std::string_view host = rest.substr(0, slash);
    const bool drive = host.size() == 2 && IsLetter(host[0]) && (host[1] == '|' || host[1] == ':');
    // When no slash follows a real host, no path is left.
    if (!drive) rest = slash == std::string_view::npos ? "" : rest.substr(slash);
  }
  std::string path;
  for (size_t i = 0; i < rest.size(); ++i) {
    // A "%" needs two hexadecimal digits after it: "%41" becomes "A", while "%4" at the end or
    // "%zz" is copied as written.
    if (rest[i] == '%' && i + 2 < rest.size() && HexValue(rest[i + 1]) >= 0 &&
        HexValue(rest[i + 2]) >= 0) {
      path += static_cast<char>(HexValue(rest[i + 1]) * 16 + HexValue(rest[i + 2]));
      i += 2;
    } else {
      path += rest[i] == '|' ? ':' : rest[i];
    }
  }
  if (path.starts_with('\\')) path.erase(0, 1);
  // "/C:/x" becomes "C:/x"; "/share/x" keeps its slash, because no drive follows.
  if (path.size() >= 3 && path[0] == '/' && IsLetter(path[1]) && path[2] == ':') path.erase(0, 1);
  return path;
}

std::string ClockTextId(uint64_t file_time) {
  std::string id;
  // The low half comes first. Each half yields six characters, but the sixth sees only the top 2
  // bits that remain after five shifts, so it is one of the alphabet's first four characters. A
  // file time of 0 gives twelve "A"s.
  for (uint32_t half : {static_cast<uint32_t>(file_time), static_cast<uint32_t>(file_time >> 32)}) {
    for (int i = 0; i < 6; ++i) {
      id += kIdAlphabet[half & 0x3F];
      half >>= 6;
    }
  }
  return id;
}

std::string NewClockTextId() { return ClockTextId(sys::UtcFileTime()); }

}  // namespace glosshub
