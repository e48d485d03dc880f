#include "qob/common/path_list.h"

#include <unordered_set>
#include <utility>

#include "platform/text/case_table.h"

namespace qob::common {
namespace {

using platform::text::EqualsNoCase;

constexpr std::string_view kLeadTrim = " ;,\\\"'";
constexpr std::string_view kTailTrim = " ;,\\\"'/";
constexpr std::string_view kSeparators = ";,";

// The extent [first, last) of the text once CleanFolder's characters are
// trimmed from both ends.
std::pair<size_t, size_t> CleanExtent(std::string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && kLeadTrim.find(text[first]) != std::string_view::npos) ++first;
  while (last > first && kTailTrim.find(text[last - 1]) != std::string_view::npos) --last;
  return {first, last};
}

// Whether the trimmed entry text names the cleaned folder: equal without
// case, where an entry ending in ":" stands for the drive's root.
bool Names(std::string_view trimmed, std::string_view clean_folder) {
  if (!trimmed.empty() && trimmed.back() == ':')
    return clean_folder.size() == trimmed.size() + 1 && clean_folder.back() == '\\' &&
           EqualsNoCase(trimmed, clean_folder.substr(0, trimmed.size()));
  return EqualsNoCase(trimmed, clean_folder);
}

// The first entry at or after `from` (an entry's start) that names the
// cleaned folder: its trimmed extent, or npos.
std::pair<size_t, size_t> FindEntry(std::string_view list, std::string_view clean_folder, size_t from) {
  size_t start = from;
  while (start <= list.size()) {
    size_t end = list.find_first_of(kSeparators, start);
    if (end == std::string_view::npos) end = list.size();
    const auto [first, last] = CleanExtent(list.substr(start, end - start));
    if (Names(list.substr(start + first, last - first), clean_folder))
      return {start + first, start + last};
    start = end + 1;
  }
  return {std::string_view::npos, std::string_view::npos};
}

// `part` joined behind `out` with ";" when both are non-empty.
void Join(std::string& out, std::string_view part) {
  if (!out.empty() && !part.empty()) out += ';';
  out.append(part);
}

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
// Blank, tab and "@": a batch line's echo-off mark is skipped like a blank.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '@'; }

bool StartsNoCase(std::string_view text, size_t at, std::string_view prefix) {
  return text.size() - at >= prefix.size() && EqualsNoCase(text.substr(at, prefix.size()), prefix);
}

}  // namespace

std::string CleanFolder(std::string_view text) {
  const auto [first, last] = CleanExtent(text);
  std::string out(text.substr(first, last - first));
  if (!out.empty() && out.back() == ':') out += '\\';
  return out;
}

int FindInList(std::string_view list, std::string_view folder) {
  const std::string clean = CleanFolder(folder);
  if (clean.empty()) return -1;
  const size_t at = FindEntry(list, clean, 0).first;
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

std::string DedupList(std::string_view list) {
  std::string out;
  std::unordered_set<std::string> seen;
  size_t start = 0;
  while (start <= list.size()) {
    size_t end = list.find_first_of(kSeparators, start);
    if (end == std::string_view::npos) end = list.size();
    std::string_view entry = list.substr(start, end - start);
    start = end + 1;
    const size_t first = entry.find_first_not_of(" \t");
    if (first == std::string_view::npos) continue;
    entry = entry.substr(first, entry.find_last_not_of(" \t") - first + 1);
    const std::string key = platform::text::ToUpper(CleanFolder(entry));
    if (key.empty() || !seen.insert(key).second) continue;
    Join(out, entry);
  }
  return out;
}

bool AddToList(std::string& list, std::string_view folder, int mode) {
  const std::string clean = CleanFolder(folder);
  if (clean.empty() || FindInList(list, clean) >= 0) return false;
  std::string rest = CleanFolder(list);
  std::string out;
  if (mode == 1) {
    out = clean;
    Join(out, rest);
  } else {
    out = std::move(rest);
    Join(out, clean);
  }
  list = std::move(out);
  return true;
}

bool RemoveFromList(std::string& list, std::string_view folder) {
  if (list.empty()) return false;
  const size_t first = list.find_first_not_of(" \t\r\n");
  std::string_view trimmed;
  if (first != std::string::npos)
    trimmed = std::string_view(list).substr(first, list.find_last_not_of(" \t\r\n") - first + 1);
  const std::string clean = CleanFolder(folder);
  // Each removal joins the cleaned text before the entry with the cleaned
  // text behind it. The text before never names the folder again, so one
  // walk from left to right gives what removing the first entry over and
  // over would give, in linear time.
  std::string out;
  bool removed = false;
  size_t from = 0;
  if (!clean.empty()) {
    for (;;) {
      const auto [at, end] = FindEntry(trimmed, clean, from);
      if (at == std::string_view::npos) break;
      Join(out, CleanFolder(trimmed.substr(from, at - from)));
      from = end;
      removed = true;
    }
  }
  std::string result;
  if (removed) {
    result = std::move(out);
    Join(result, CleanFolder(trimmed.substr(from)));
  } else {
    result = std::string(trimmed);
  }
  if (EqualsNoCase(result, "%PATH%")) {
    result.clear();
    removed = true;
  }
  list = std::move(result);
  return removed;
}

int FindVariable(std::string_view text, std::string_view name, size_t start) {
  if (name.empty()) return -1;
  size_t at = start;
  while (at < text.size()) {
    while (at < text.size() && (IsLineEnd(text[at]) || IsBlank(text[at]))) ++at;
    if (at >= text.size()) break;
    const bool skipped = StartsNoCase(text, at, "rem ") || StartsNoCase(text, at, "remark ") ||
                         StartsNoCase(text, at, "echo ");
    if (!skipped) {
      size_t behind = std::string_view::npos;
      if (StartsNoCase(text, at, name))
        behind = at + name.size();
      else if (StartsNoCase(text, at, "set ") && StartsNoCase(text, at + 4, name))
        behind = at + 4 + name.size();
      if (behind < text.size() &&
          (text[behind] == ' ' || text[behind] == '\t' || text[behind] == '=')) {
        while (behind < text.size() && IsBlank(text[behind])) ++behind;
        if (behind < text.size() && text[behind] == '=') ++behind;
        while (behind < text.size() && IsBlank(text[behind])) ++behind;
        return static_cast<int>(behind);
      }
    }
    while (at < text.size() && !IsLineEnd(text[at])) ++at;
  }
  return -1;
}

}  // namespace qob::common
