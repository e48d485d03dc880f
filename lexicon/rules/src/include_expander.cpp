/*
 * Replaces each INCLUDE(name) directive in a rule file's text with the expanded text of the named
 * file, and reports every failure through the reporter. Expand clears the chain of open files,
 * puts the top file's key on it, and calls ExpandText. ExpandText scans the text the way the lexer
 * does and passes each directive to ExpandOne. ExpandOne checks the name, depth, size and cycles,
 * reads each file once into the cache, then recurses into ExpandText with that file pushed on the
 * chain. The cache lasts across Expand calls on the same expander; the chain is rebuilt on each
 * call.
 */
#include "include_expander.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "lexer.h"
#include "messages.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/case_table.h"

namespace qob::rules_internal {
namespace {

// The key under which a file is known in the include chain and the cache:
// the native path, with links and "." resolved where the file exists.
std::string FileKey(const std::string& native) {
  std::error_code ec;
  // Resolves the part of the path that exists; when that fails, falls back to lexical clean-up, so
  // "a/./b/../c" becomes "a/c".
  std::filesystem::path p = std::filesystem::weakly_canonical(native, ec);
  if (ec) p = std::filesystem::path(native).lexically_normal();
  return p.string();
}

// True when `name` would leave the folder it is relative to: an absolute
// name, a drive, or a ".." part.
bool LeavesFolder(std::string_view name) {
  if (name.empty()) return false;
  if (platform::system::IsPathSeparator(name[0])) return true;
  // A second character ':' counts as a drive, as in "C:x.txt".
  if (name.size() >= 2 && name[1] == ':') return true;
  size_t start = 0;
  // Runs up to i == size so the last part is also checked: "sub/.." splits into "sub" and ".." and
  // is refused, while "..x" passes.
  for (size_t i = 0; i <= name.size(); ++i) {
    if (i == name.size() || platform::system::IsPathSeparator(name[i])) {
      if (name.substr(start, i - start) == "..") return true;
      start = i + 1;
    }
  }
  return false;
}

}  // namespace

bool ReadRuleFile(const std::string& path, std::string& text, size_t max_bytes) {
  text.clear();
  if (path.empty()) return false;
  std::string native;
  if (!platform::system::ToNativePath(path, native)) return false;
  if (!platform::system::PathExists(native) || platform::system::IsDirectory(native)) return false;
  return platform::system::ReadWholeFile(native, text, nullptr, max_bytes);
}

// folder_ keeps the trailing separator so that folder_ + name forms a path: "rules/top.txt" gives
// "rules/". A bare "top.txt" leaves folder_ empty, and ExpandOne then refuses every directive.
IncludeExpander::IncludeExpander(std::string base_path, size_t max_bytes, Reporter report)
    : base_path_(std::move(base_path)), max_bytes_(max_bytes), report_(std::move(report)) {
  for (size_t i = base_path_.size(); i > 0; --i) {
    if (platform::system::IsPathSeparator(base_path_[i - 1])) {
      folder_ = base_path_.substr(0, i);
      break;
    }
  }
}

bool IncludeExpander::Expand(std::string_view text, std::string& out) {
  out.clear();
  chain_.clear();
  std::string native;
  // Putting the top file on the chain makes INCLUDE of itself a cycle. When its path can't be
  // converted, it stays off the chain.
  if (platform::system::ToNativePath(base_path_, native)) chain_.push_back(FileKey(native));
  return ExpandText(text, base_path_, out, 0);
}

void IncludeExpander::Fail(DiagnosticKind kind, std::string message, int line,
                           const std::string& source) {
  Diagnostic d;
  d.kind = kind;
  d.icon = DiagnosticIcon::kDefault;
  d.message = std::move(message);
  d.line = line;
  d.source = source;
  report_(std::move(d));
}

// Walks `in` as the lexer would, copying it to `out` and expanding each
// directive in place.
bool IncludeExpander::ExpandText(std::string_view in, const std::string& in_source,
                                 std::string& out, int depth) {
  size_t pos = 0;
  size_t copied = 0;
  // Lines are counted within `in` and reported against in_source.
  int line = 1;
  const size_t n = in.size();
  while (pos < n) {
    const unsigned char c = static_cast<unsigned char>(in[pos]);
    if (c == '\n') {
      ++line;
      ++pos;
    } else if (c == '/' && pos + 1 < n && in[pos + 1] == '/') {
      while (pos < n && in[pos] != '\r' && in[pos] != '\n' && in[pos] != '\0') ++pos;
    } else if (c == '"' || c == '\'') {
      // Skips a string up to its matching quote or a NUL, counting its line ends, so an INCLUDE
      // inside a string is not a directive.
      ++pos;
      while (pos < n && in[pos] != static_cast<char>(c) && in[pos] != '\0') {
        if (in[pos] == '\n') ++line;
        ++pos;
      }
      if (pos < n && in[pos] == static_cast<char>(c)) ++pos;
    } else if (c >= '0' && c <= '9') {
      while (pos < n && in[pos] >= '0' && in[pos] <= '9') ++pos;
    } else if (platform::text::IsLetter(c)) {
      const size_t start = pos;
      while (pos < n && IsWordChar(static_cast<unsigned char>(in[pos]))) ++pos;
      // Exact letter case, unlike the lexer's upper-casing: "include" is copied as written.
      if (in.substr(start, pos - start) != "INCLUDE") continue;
      const int directive_line = line;
      size_t p = pos;
      int lines_before_paren = 0;
      // Blanks and line ends may come between INCLUDE and "("; lines_before_paren keeps the line
      // count right after the jump.
      while (p < n && (in[p] == ' ' || in[p] == '\t' || in[p] == '\r' || in[p] == '\n')) {
        if (in[p] == '\n') ++lines_before_paren;
        ++p;
      }
      if (p >= n || in[p] != '(') continue;  // not a directive; the parser reports it
      // The explicit length 4 keeps the NUL in the stop set. The first ')', CR, LF or NUL found
      // decides whether the directive is closed.
      const size_t close = in.find_first_of(std::string_view(")\r\n\0", 4), p + 1);
      if (close == std::string_view::npos || in[close] != ')') {
        const size_t end = close == std::string_view::npos ? n : close;
        Fail(DiagnosticKind::kIncludeUnclosed,
             IncludeUnclosedMessage(in.substr(start, end - start), base_path_), directive_line,
             in_source);
        out.append(in.substr(copied));
        return false;
      }
      // Copies the text up to the INCLUDE word; the directive itself is dropped from `out`.
      out.append(in.substr(copied, start - copied));
      // The name is the raw text between the parentheses, not trimmed: "INCLUDE( a )" names " a ".
      const std::string name(in.substr(p + 1, close - p - 1));
      switch (ExpandOne(name, directive_line, in_source, out, depth)) {
        case Outcome::kExpanded:
          break;
        case Outcome::kRefused:
          // The refused directive and everything after it stay as written.
          out.append(in.substr(start));
          return false;
        case Outcome::kFailedInside:
          // The partial expansion is already in `out`; only the text after ")" is added.
          out.append(in.substr(close + 1));
          return false;
      }
      // ")" sits on the same line as "(", so only the lines before "(" are added.
      line += lines_before_paren;
      pos = copied = close + 1;
    } else {
      ++pos;
    }
  }
  out.append(in.substr(copied));
  return true;
}

IncludeExpander::Outcome IncludeExpander::ExpandOne(const std::string& name, int line,
                                                    const std::string& in_source, std::string& out,
                                                    int depth) {
  if (folder_.empty()) {
    Fail(DiagnosticKind::kIncludePath, IncludePathMessage(), line, in_source);
    return Outcome::kRefused;
  }
  // Names are always joined to the top file's folder, also inside nested files.
  const std::string included = folder_ + name;
  if (LeavesFolder(name)) {
    Fail(DiagnosticKind::kIncludeOutside, IncludeOutsideMessage(included, base_path_), line,
         in_source);
    return Outcome::kRefused;
  }
  // Checked before reading, against the text built so far.
  if (depth + 1 > kMaxDepth || out.size() > max_bytes_) {
    Fail(DiagnosticKind::kIncludeTooLarge, IncludeTooLargeMessage(included, base_path_), line,
         in_source);
    return Outcome::kRefused;
  }
  std::string native;
  if (!platform::system::ToNativePath(included, native)) {
    Fail(DiagnosticKind::kIncludeLoad, IncludeLoadMessage(included, base_path_), line, in_source);
    return Outcome::kRefused;
  }
  const std::string key = FileKey(native);
  // Only files still being expanded count, so including the same file twice in a row is allowed
  // and the second copy comes from the cache.
  for (const std::string& open : chain_) {
    if (open == key) {
      Fail(DiagnosticKind::kIncludeCycle, IncludeCycleMessage(included, base_path_), line,
           in_source);
      return Outcome::kRefused;
    }
  }
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    std::string content;
    if (!ReadRuleFile(included, content, max_bytes_)) {
      Fail(DiagnosticKind::kIncludeLoad, IncludeLoadMessage(included, base_path_), line, in_source);
      return Outcome::kRefused;
    }
    // The cache is keyed by the resolved path, so different spellings of one file share a single
    // read.
    it = cache_.emplace(key, std::move(content)).first;
  }
  chain_.push_back(key);
  // The cached text stays put while it is expanded: the map never moves
  // its values.
  const bool ok = ExpandText(it->second, included, out, depth + 1);
  // Popped before `ok` is tested, so the chain stays balanced on every path.
  chain_.pop_back();
  if (!ok) return Outcome::kFailedInside;
  // Checked again because `out` grew during the nested expansion.
  if (out.size() > max_bytes_) {
    Fail(DiagnosticKind::kIncludeTooLarge, IncludeTooLargeMessage(included, base_path_), line,
         in_source);
    return Outcome::kFailedInside;
  }
  return Outcome::kExpanded;
}

}  // namespace qob::rules_internal
