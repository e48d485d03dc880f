/*
 * Splits and joins path text whose separators are whatever IsPathSeparator accepts. Joins use "/"
 * when the text built so far is a native path and "\" otherwise. Trailing blanks and separators
 * are trimmed before parent, name and join work, and a native path trimmed to nothing stays "/".
 * Extensions count only after the last separator and ignore trailing dots. Short and long path
 * forms are returned unchanged.
 */
#include "qob/common/path_text.h"

#include "platform/system/paths.h"
#include "platform/text/case_table.h"
#include "qob/pattern/text_utils.h"

namespace qob::common {
namespace {

bool IsBlankOrSeparator(char c) { return c == ' ' || IsSeparator(c); }

// The index of the last separator, or npos.
size_t LastSeparator(std::string_view path) {
  // Scans from the end, so it finds the last separator without a second pass.
  for (size_t i = path.size(); i > 0; --i)
    if (IsSeparator(path[i - 1])) return i - 1;
  return std::string_view::npos;
}

// The last dot of `path` when it stands after the last separator, else npos.
size_t ExtensionDot(std::string_view path) {
  const size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return dot;
  const size_t separator = LastSeparator(path);
  // A dot inside a folder part doesn't count, so "dir.d/file" has none.
  return (separator == std::string_view::npos || dot > separator) ? dot : std::string_view::npos;
}

// Dropping the dots makes "name." have no extension and gives "a.txt.." the extension "txt".
std::string_view WithoutTrailingDots(std::string_view path) {
  while (!path.empty() && path.back() == '.') path.remove_suffix(1);
  return path;
}

// Appends `part` to `out` as MakePath joins: trailing blanks and separators
// of `out` and leading ones of `part` dropped, one separator between.
void AppendPart(std::string& out, std::string_view part) {
  // The separator is chosen from `out` before its trailing blanks and separators are trimmed.
  const char separator = platform::system::IsNativePath(out) ? '/' : '\\';
  while (!out.empty() && IsBlankOrSeparator(out.back())) out.pop_back();
  size_t start = 0;
  while (start < part.size() && IsBlankOrSeparator(part[start])) ++start;
  // An empty `part` still adds the separator, so the result then ends with one.
  out += separator;
  out.append(part.substr(start));
}

}  // namespace

bool IsSeparator(char c) { return platform::system::IsPathSeparator(c); }

// Trims trailing blanks and separators. A native path made only of these becomes "/", while any
// other such text becomes empty.
std::string RemoveTrailingSlash(std::string_view path) {
  const bool native = platform::system::IsNativePath(path);
  while (!path.empty() && IsBlankOrSeparator(path.back())) path.remove_suffix(1);
  if (path.empty() && native) return "/";
  return std::string(path);
}

std::string MakePath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  if (name.empty()) return std::string(folder);
  std::string out(folder);
  AppendPart(out, name);
  return out;
}

// Null or empty first and second parts return the other. Joining stops at the first null pointer
// from `p2` onward, so later parts are ignored.
std::string MakePathN(const char* p1, const char* p2, const char* p3, const char* p4,
                      const char* p5, const char* p6) {
  const std::string_view first = p1 ? p1 : "";
  const std::string_view second = p2 ? p2 : "";
  if (first.empty()) return std::string(second);
  if (second.empty()) return std::string(first);
  std::string out(first);
  for (const char* part : {p2, p3, p4, p5, p6}) {
    if (!part) break;
    AppendPart(out, part);
  }
  return out;
}

// For example, "/usr/lib/" gives "/usr", "/usr" gives "/", and "/" or a bare name gives empty
// text.
std::string GetParentFolder(std::string_view path) {
  const std::string trimmed = RemoveTrailingSlash(path);
  if (trimmed == "/") return {};
  const size_t separator = LastSeparator(trimmed);
  if (separator == std::string::npos) return {};
  if (separator == 0 && platform::system::IsNativePath(trimmed)) return "/";
  return RemoveTrailingSlash(std::string_view(trimmed).substr(0, separator));
}

// Trailing separators are trimmed first, so "/usr/lib/" gives "lib".
std::string GetFileName(std::string_view path) {
  std::string trimmed = RemoveTrailingSlash(path);
  const size_t separator = LastSeparator(trimmed);
  return separator == std::string::npos ? trimmed : trimmed.substr(separator + 1);
}

// Only the last dot counts: "a.tar.gz" gives "gz".
std::string GetExtension(std::string_view path) {
  path = WithoutTrailingDots(path);
  const size_t dot = ExtensionDot(path);
  return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot + 1));
}

std::string RemoveExtension(std::string_view path) {
  path = WithoutTrailingDots(path);
  return std::string(path.substr(0, ExtensionDot(path)));
}

std::string ChangeExtension(std::string_view path, std::string_view extension) {
  std::string out(path);
  ChangeFileExtension(out, extension);
  return out;
}

// Only text holding a blank is quoted. Any quotes and blanks already at its ends are stripped
// first, so a quoted path isn't quoted twice.
std::string QuotePath(std::string_view path) {
  if (path.find(' ') == std::string_view::npos) return std::string(path);
  auto quote_or_blank = [](char c) { return c == ' ' || c == '"'; };
  while (!path.empty() && quote_or_blank(path.front())) path.remove_prefix(1);
  while (!path.empty() && quote_or_blank(path.back())) path.remove_suffix(1);
  std::string out = "\"";
  out.append(path);
  out += '"';
  return out;
}

int FindNoCase(std::string_view text, std::string_view part) {
  // An empty part is found at 0; otherwise both texts are upper-cased and searched with an exact
  // match.
  if (part.empty()) return 0;
  const size_t at = platform::text::ToUpper(text).find(platform::text::ToUpper(part));
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

std::string GetShortPath(std::string_view path) { return std::string(path); }

std::string GetLongPath(std::string_view path) { return std::string(path); }

}  // namespace qob::common
