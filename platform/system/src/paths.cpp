/*
 * Turns drive-letter paths such as "C:\dir\f" into native ones, using a per-letter folder table
 * set by SetDriveFolder, and offers path helpers that accept either separator. ToNativePath
 * resolves "." and ".." under the drive's folder, passes rooted native and relative paths through
 * with forward slashes, and converts the result from CP1252 to UTF-8. FromNativePath converts
 * back. JoinPath and SplitPath work on the text alone, and file names compare byte for byte.
 */
#include "platform/system/paths.h"

#include <array>
#include <mutex>
#include <vector>

#include "platform/text/codec.h"

namespace platform::system {
namespace {

// Holds one folder per drive letter, guarded by `mutex`; an empty string means the letter has no
// folder, so ToNativePath refuses it.
struct DriveMap {
  std::mutex mutex;
  std::array<std::string, 26> folders;  // index 0 = A:
};

DriveMap& TheDriveMap() {
  static DriveMap* map = new DriveMap;  // never destroyed: usable at exit
  return *map;
}

// Letters of either case map to the same slot: 'c' and 'C' both give 2. Any other character gives
// -1, which every caller treats as "no drive".
int DriveIndex(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a';
  return -1;
}

bool HasDrive(std::string_view path) {
  return path.size() >= 2 && DriveIndex(path[0]) >= 0 && path[1] == ':';
}

// Names between separators, with "." dropped and ".." taking back one name
// (never more than there are).
std::vector<std::string_view> ResolvedNames(std::string_view rest) {
  std::vector<std::string_view> names;
  size_t start = 0;
  // The loop runs with `start == rest.size()` too, so the text after the last separator is still
  // read. Example: "\a\.\b\..\c" yields "a" and "c".
  while (start <= rest.size()) {
    size_t end = start;
    while (end < rest.size() && !IsPathSeparator(rest[end])) ++end;
    const std::string_view name = rest.substr(start, end - start);
    if (name == "..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
    start = end + 1;
  }
  return names;
}

std::string WithSlashes(std::string_view path) {
  std::string out(path);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

}  // namespace

bool IsPathSeparator(char c) { return c == '\\' || c == '/'; }

bool IsNativePath(std::string_view path) {
  if (path.empty() || !IsPathSeparator(path[0])) return false;
  // "\\server" is a network path; "//x" is still a native one.
  return !(path.size() >= 2 && path[0] == '\\' && path[1] == '\\');
}

bool SetDriveFolder(char drive, std::string folder) {
  const int index = DriveIndex(drive);
  if (index < 0) return false;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  DriveMap& map = TheDriveMap();
  std::lock_guard lock(map.mutex);
  map.folders[static_cast<size_t>(index)] = std::move(folder);
  return true;
}

std::string DriveFolder(char drive) {
  const int index = DriveIndex(drive);
  if (index < 0) return {};
  DriveMap& map = TheDriveMap();
  std::lock_guard lock(map.mutex);
  return map.folders[static_cast<size_t>(index)];
}

// `native` is cleared first, so on false it is left empty. A rooted path must be a native one,
// which rules out "\\server".
bool ToNativePath(std::string_view path, std::string& native) {
  native.clear();
  if (path.empty()) return false;
  std::string out;
  if (HasDrive(path)) {
    out = DriveFolder(path[0]);
    // A drive with no folder set cannot be mapped.
    if (out.empty()) return false;
    for (std::string_view name : ResolvedNames(path.substr(2))) {
      // This avoids a doubled slash when the folder is "/": "C:\x" becomes "/x".
      if (out.back() != '/') out += '/';
      out += name;
    }
  } else if (IsPathSeparator(path[0])) {
    if (!IsNativePath(path)) return false;
    out = WithSlashes(path);
  } else {
    out = WithSlashes(path);
  }
  native = text::Cp1252ToUtf8(out);
  return true;
}

std::string FromNativePath(std::string_view native) { return text::Utf8ToCp1252(native); }

std::string JoinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  if (name.empty()) return std::string(folder);
  // A native folder is joined with '/', anything else with '\'. Separators where the two meet
  // collapse to one: ("C:\dir\", "\f") gives "C:\dir\f".
  const char separator = IsNativePath(folder) ? '/' : '\\';
  size_t end = folder.size();
  while (end > 0 && IsPathSeparator(folder[end - 1])) --end;
  size_t start = 0;
  while (start < name.size() && IsPathSeparator(name[start])) ++start;
  std::string out(folder.substr(0, end));
  out += separator;
  out += name.substr(start);
  return out;
}

PathParts SplitPath(std::string_view path) {
  PathParts parts;
  size_t last = std::string_view::npos;
  for (size_t i = 0; i < path.size(); ++i)
    if (IsPathSeparator(path[i])) last = i;
  const size_t drive = HasDrive(path) ? 2 : 0;
  if (last == std::string_view::npos) {
    parts.folder = std::string(path.substr(0, drive));
    parts.file = std::string(path.substr(drive));
  } else {
    // A root ("/", "\\", "C:\\") keeps its separator.
    const size_t keep = (last == drive) ? last + 1 : last;
    parts.folder = std::string(path.substr(0, keep));
    parts.file = std::string(path.substr(last + 1));
  }
  const auto dot = parts.file.rfind('.');
  // With `dot > 0`, ".profile" has no extension. The extension keeps its dot: "a.tar.gz" gives
  // ".gz".
  if (dot != std::string::npos && dot > 0) parts.extension = parts.file.substr(dot);
  return parts;
}

// The order is byte-wise and case-sensitive, reduced to -1, 0 or 1.
int CompareFileNames(std::string_view a, std::string_view b) {
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool SameFileName(std::string_view a, std::string_view b) { return a == b; }

}  // namespace platform::system
