// Page addresses: parser, decoder, splitter and result extensions.

#include "netglot/web_address.h"
#include "platform/text/ascii.h"

#include <array>

namespace netglot {
namespace {

// Returns -1 for any character that is not a hex digit, which DecodeUrlPath uses to leave a bad
// escape as it is.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

struct Scheme {
  std::string_view prefix;
  int service;
};
constexpr std::array<Scheme, 5> kSchemes{{
    {"ftp://", kServiceFtp},
    {"gopher://", kServiceGopher},
    {"http://", kServiceHttp},
    {"https://", kServiceHttps},
    {"file://", kServiceFile},
}};

}  // namespace

std::string_view ServicePrefix(int service) {
  for (const Scheme& s : kSchemes) {
    if (s.service == service) return s.prefix;
  }
  return {};
}

UrlParts ParseUrl(std::string_view address) {
  UrlParts parts;
  const std::string head = platform::text::AsciiLower(address.substr(0, 9));
  for (const Scheme& s : kSchemes) {
    if (head.compare(0, s.prefix.size(), s.prefix) != 0) continue;
    parts.service = s.service;
    const std::string_view rest = address.substr(s.prefix.size());
    if (s.service == kServiceFile) {
      parts.object = std::string(rest);
    } else {
      const size_t end = rest.find_first_of("/\\?#");
      parts.server = std::string(rest.substr(0, end));
      parts.object = end == std::string_view::npos ? std::string() : std::string(rest.substr(end));
      if (!parts.object.empty() && parts.object[0] != '/' && parts.object[0] != '\\')
        parts.object.insert(0, "/");
    }
    if (parts.object.empty()) parts.object = "/";
    return parts;
  }
  parts.object = std::string(address);
  return parts;
}

// Decodes in place, because out never passes in. "%41" becomes "A" and '|' becomes ':', so
// "C|/a%20b" gives "C:/a b". A '%' that is not followed by two hex digits is copied as it is, and
// a single leading backslash is dropped.
void DecodeUrlPath(std::string& text) {
  size_t in = (!text.empty() && text[0] == '\\') ? 1 : 0;
  size_t out = 0;
  while (in < text.size()) {
    const char c = text[in];
    if (c == '%' && in + 2 < text.size() && HexValue(text[in + 1]) >= 0 && HexValue(text[in + 2]) >= 0) {
      text[out++] = static_cast<char>(HexValue(text[in + 1]) * 16 + HexValue(text[in + 2]));
      in += 3;
    } else {
      text[out++] = c == '|' ? ':' : c;
      ++in;
    }
  }
  text.resize(out);
}

PathParts SplitPath(std::string_view path) {
  PathParts parts;
  // A drive is taken only as a letter followed by ':' at the very start. For example,
  // "C:\dir\page.htm" gives drive "C:", folder "\dir\", name "page" and ext ".htm".
  if (path.size() >= 2 && path[1] == ':' &&
      ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'))) {
    parts.drive = std::string(path.substr(0, 2));
    path.remove_prefix(2);
  }
  size_t last = std::string_view::npos;
  for (size_t i = 0; i < path.size(); ++i) {
    if (IsSeparator(path[i])) last = i;
  }
  const size_t name_start = last == std::string_view::npos ? 0 : last + 1;
  parts.folder = std::string(path.substr(0, name_start));
  const std::string_view file = path.substr(name_start);
  // The last dot of the file part splits the name from the extension. With no dot the extension is
  // empty, and "/dir/.cfg" gives an empty name and ext ".cfg".
  const size_t dot = file.rfind('.');
  parts.name = std::string(file.substr(0, dot));
  if (dot != std::string_view::npos) parts.ext = std::string(file.substr(dot));
  return parts;
}

std::string SplitPagePath(std::string& object) {
  PathParts parts = SplitPath(object);
  // Both a fragment and a query are cut from the name shown.
  const size_t cut = parts.ext.find_first_of("#?");
  if (cut != std::string::npos) {
    parts.ext.resize(cut);
    object = parts.drive + parts.folder + parts.name + parts.ext;
  }
  std::string name = parts.name + parts.ext;
  DecodeUrlPath(name);
  if (name.size() > kMaxShownName) name.resize(kMaxShownName);
  return name;
}

// Any extension other than .htm, .html or .txt, compared case-blind, becomes ".htm", so every
// result name ends in one of these three lower-case forms.
std::string ResultExtension(std::string_view ext) {
  const std::string lower = platform::text::AsciiLower(ext);
  if (lower == ".htm" || lower == ".html" || lower == ".txt") return lower;
  return ".htm";
}

}  // namespace netglot
