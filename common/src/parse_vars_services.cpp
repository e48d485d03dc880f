// CParseVars: the services the expression functions use: registry reads,
// module paths, versioned folders, text files and argument splitting.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/system/files.h"
#include "platform/system/registry_api.h"
#include "qob/common/file_helpers.h"
#include "marked_text.h"
#include "qob/common/parse_vars.h"
#include "platform/text/case_table.h"

namespace qob::common {

namespace sys = platform::system;

namespace {

// Text files read whole are bounded like settings files.
constexpr size_t kMaxTextFileBytes = kMaxIniTextBytes;

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

// Opens the key, reads the value into a buffer of `size` bytes and closes the key before the
// result is checked. A value of type 4 with at least four bytes becomes its signed decimal text.
// Any other value is cut at `size` and at its first NUL. Returns false, with `text` left empty,
// when the key or the value can't be read.
bool CParseVars::ReadRegString(HKEY hive, std::string_view key_path, std::string_view name,
                               std::string& text, size_t size) {
  text.clear();
  HKEY key = 0;
  if (sys::RegOpenKey(hive, std::string(key_path).c_str(), &key) != sys::ERROR_SUCCESS) return false;
  // At least one byte, so the buffer has storage even when `size` is zero.
  std::string data(std::max<size_t>(size, 1), '\0');
  uint32_t type = 0;
  // In and out: the buffer's capacity, clamped to 32 bits, goes in; on success it holds the byte
  // count the query reported.
  uint32_t data_size = static_cast<uint32_t>(std::min<size_t>(size, UINT32_MAX));
  const sys::LSTATUS status = sys::RegQueryValueEx(key, std::string(name).c_str(), nullptr, &type,
                                              reinterpret_cast<uint8_t*>(data.data()), &data_size);
  sys::RegCloseKey(key);
  if (status != sys::ERROR_SUCCESS) return false;
  if (type == 4 && data_size >= 4) {
    int32_t number = 0;
    std::memcpy(&number, data.data(), 4);
    text = std::to_string(number);
    return true;
  }
  // Never longer than the buffer, even if the reported count is larger; a value with no NUL is
  // kept whole.
  data.resize(std::min<size_t>(data_size, size));
  text = data.substr(0, data.find('\0'));
  return true;
}

std::string CParseVars::GetModuleFilePath(std::string_view module) { return GetModulePath(module); }

// Replaces the first "%d" or "%ld" with `major` and the second with `minor`; any later placeholder
// and any other "%" are copied as they stand. For example, "App %d.%d" with 10 and 2 gives "App
// 10.2".
std::string CParseVars::FormatVersionPattern(std::string_view pattern, int major, int minor) {
  std::string out;
  int used = 0;
  for (size_t i = 0; i < pattern.size();) {
    size_t length = 0;
    if (pattern[i] == '%' && used < 2) {
      if (pattern.substr(i, 2) == "%d") length = 2;
      else if (pattern.substr(i, 3) == "%ld") length = 3;
    }
    if (length == 0) {
      out += pattern[i++];
      continue;
    }
    out += std::to_string(used++ == 0 ? major : minor);
    i += length;
  }
  return out;
}

// The pattern is trimmed of blanks and tabs at both ends. Candidates run from 10.9 down to 6.0,
// fifty in all, newest first, and the first path that exists wins; otherwise `default_value` is
// returned.
std::string CParseVars::GetVersionDir(std::string_view pattern, std::string_view default_value) {
  while (!pattern.empty() && (pattern.front() == ' ' || pattern.front() == '\t')) pattern.remove_prefix(1);
  while (!pattern.empty() && (pattern.back() == ' ' || pattern.back() == '\t')) pattern.remove_suffix(1);
  std::string full(pattern);
  // A pattern with no placeholder gets " %d.%d", so "C:\Tools" is tried as "C:\Tools 10.9", then
  // "C:\Tools 10.8", and so on.
  if (full.find("%d") == std::string::npos && full.find("%ld") == std::string::npos) full += " %d.%d";
  for (int major = 10; major >= 6; --major)
    for (int minor = 9; minor >= 0; --minor) {
      std::string candidate = FormatVersionPattern(full, major, minor);
      if (FileExists(candidate)) return candidate;
    }
  return std::string(default_value);
}

// `length` chooses the mode: -2 reads the whole file through ReadWholeFile, -1 reads the first
// line without its trailing blanks, and n of zero or more reads at most n bytes. Any other
// negative value gives empty text. An empty or unconvertible path, a failed open or a non-regular
// file also give empty text.
std::string CParseVars::ReadTextFile(std::string_view path, long length) {
  std::string native;
  if (path.empty() || !NativePathOf(path, native)) return {};
  if (length == -2) {
    std::string data;
    return sys::ReadWholeFile(native, data, nullptr, kMaxTextFileBytes) ? data : std::string();
  }
  // Without waiting for a writer (a FIFO), and only a regular file.
  const int fd = open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {};
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return {};
  }
  std::string out;
  char buffer[4096];
  // -1 reads up to the first line end (bounded like a whole file); n reads n bytes.
  const size_t limit = length == -1 ? kMaxTextFileBytes : length < 0 ? 0 : static_cast<size_t>(length);
  // A read cut short by a signal is retried; end of file or an error stops the loop and keeps what
  // was read so far.
  while (out.size() < limit) {
    const ssize_t n = read(fd, buffer, std::min(sizeof buffer, limit - out.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    out.append(buffer, static_cast<size_t>(n));
    // Stops as soon as a line end has arrived, so at most one 4096-byte chunk past the line is
    // read.
    if (length == -1 && out.find_first_of("\r\n") != std::string::npos) break;
  }
  close(fd);
  if (length == -1) {
    // With no line end, find_first_of gives npos and the whole text is kept.
    out.resize(std::min(out.size(), out.find_first_of("\r\n")));
    while (!out.empty() && (out.back() == ' ' || out.back() == '\t')) out.pop_back();
  }
  return out;
}

namespace {

// The bytes of an argument text and their marks; literal bytes never act as
// separators, quotes or brackets.
struct ArgText {
  std::string_view text;
  // When non-empty, this must be at least as long as `text`; a nonzero byte marks the byte of
  // `text` at the same index as literal.
  std::string_view literal;  // empty: all script
  bool Script(size_t at) const { return literal.empty() || literal[at] == 0; }
  bool Is(size_t at, char c) const { return at < text.size() && text[at] == c && Script(at); }
  // Both views are cut at the same offset so the marks stay aligned with the text.
  ArgText From(size_t at) const { return {text.substr(at), literal.empty() ? literal : literal.substr(at)}; }
};

// A quoted argument runs through its closing script quote; an unclosed quote gives 0. Otherwise
// the scan skips literal bytes and stops at a script line break or at a top-level comma with no
// script backslash before it. Parentheses nest, and a surplus ")" is ignored. Trailing blanks are
// dropped, so "f(a,b), c" gives 6.
size_t NextArgLengthIn(const ArgText& arg) {
  const std::string_view text = arg.text;
  if (text.empty()) return 0;
  if (arg.Is(0, '"')) {
    for (size_t close = 1; close < text.size(); ++close)
      if (arg.Is(close, '"')) return close + 1;
    return 0;
  }
  int depth = 0;
  size_t p = 0;
  for (; p < text.size() && !(IsLineBreak(text[p]) && arg.Script(p)); ++p) {
    if (!arg.Script(p)) continue;
    const char c = text[p];
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (depth > 0) --depth;
    } else if (c == ',' && depth == 0 && !(p > 0 && arg.Is(p - 1, '\\'))) {
      break;
    }
  }
  while (p > 0 && (text[p - 1] == ' ' || text[p - 1] == '\t')) --p;
  return p;
}

}  // namespace

size_t CParseVars::NextArgLength(std::string_view text) { return NextArgLengthIn({text, {}}); }

size_t CParseVars::NextWordLength(std::string_view text) {
  const size_t end = text.find_first_of(" \t\r\n");
  return end == std::string_view::npos ? text.size() : end;
}

int CParseVars::SplitArgs(std::string_view text, std::vector<std::string>& items) {
  return SplitMarkedArgs(text, {}, items);
}

// Items are cleared first. The items of `"a", b\,c, NULL` are "a" and "b,c". Splitting ends at a
// script line break, or when an item starts with "NULL" in any case written as script.
int SplitMarkedArgs(std::string_view text, std::string_view literal, std::vector<std::string>& items) {
  const ArgText all{text, literal};
  items.clear();
  size_t p = 0;
  bool more = false;
  auto skip_blanks = [&] {
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t')) ++p;
  };
  // The first pass always runs; after that, a comma just taken or more text before a script line
  // break continues the list.
  for (bool first = true; first || more || (p < text.size() && !(IsLineBreak(text[p]) && all.Script(p)));
       first = false) {
    if (text.empty()) break;
    const size_t start = p;
    skip_blanks();
    if (text.size() - p >= 4 && platform::text::EqualsNoCase(text.substr(p, 4), "NULL") && all.Script(p) &&
        all.Script(p + 1) && all.Script(p + 2) && all.Script(p + 3))
      break;
    const size_t length = NextArgLengthIn(all.From(p));
    // Enclosing quotes go (all of them at both ends), then the "\" of each
    // "\,"; literal quotes and commas stay.
    size_t b = p, e = p + length;
    // Every leading and trailing script quote is removed, but only when the item both starts and
    // ends with one.
    if (length >= 2 && all.Is(b, '"') && all.Is(e - 1, '"')) {
      while (b < e && all.Is(b, '"')) ++b;
      while (e > b && all.Is(e - 1, '"')) --e;
    }
    std::string item;
    for (size_t at = b; at < e; ++at)
      if (!(all.Is(at, '\\') && all.Is(at + 1, ',') && at + 1 < e)) item += text[at];
    items.push_back(std::move(item));
    p += length;
    skip_blanks();
    more = all.Is(p, ',');
    if (more) {
      ++p;
      skip_blanks();
    } else if (p == start || length == 0) {
      break;  // no progress (an unclosed quote): the list ends here
    }
  }
  return static_cast<int>(items.size());
}

}  // namespace qob::common
