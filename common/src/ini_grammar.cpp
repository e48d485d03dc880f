/*
 * Finds line bounds in a text by byte offset, classifies each line by its significant start, and
 * reads key values and comma-separated list items out of a line. CR and LF each count as a break,
 * and NextLine skips any run of them, so blank lines between entries are passed over. Offsets
 * beyond the text are clamped, so callers may pass positions at or past its end.
 */
#include "ini_grammar.h"

#include "platform/text/case_table.h"

namespace qob::common::ini {

size_t SkipBlanks(std::string_view t, size_t pos) {
  if (pos > t.size()) return t.size();
  while (pos < t.size() && IsBlank(t[pos])) ++pos;
  return pos;
}

size_t LineEnd(std::string_view t, size_t pos) {
  if (pos >= t.size()) return t.size();
  const size_t end = t.find_first_of("\r\n", pos);
  return end == std::string_view::npos ? t.size() : end;
}

size_t NextLine(std::string_view t, size_t pos) {
  size_t p = LineEnd(t, pos);
  while (p < t.size() && IsBreak(t[p])) ++p;
  return SkipBlanks(t, p);
}

size_t LineStart(std::string_view t, size_t pos) {
  if (pos > t.size()) pos = t.size();
  while (pos > 0 && !IsBreak(t[pos - 1])) --pos;
  return pos;
}

// The bounds check keeps substr from throwing when pos lies past the text.
bool StartsNoCase(std::string_view t, size_t pos, std::string_view word) {
  if (pos > t.size() || t.size() - pos < word.size()) return false;
  return platform::text::EqualsNoCase(t.substr(pos, word.size()), word);
}

bool OpensLevel(std::string_view t, size_t s) { return StartsNoCase(t, s, "#if"); }

// "#if" is a condition only when a blank or "(" follows it: "#if(A)" is kIf, while "#ifx", or
// "#if" at the very end of the text, is kOtherHash.
LineKind KindAt(std::string_view t, size_t s) {
  if (s >= t.size()) return LineKind::kEnd;
  const char c = t[s];
  if (c == '[') return LineKind::kHeader;
  if (c == '#') {
    if (OpensLevel(t, s)) {
      const size_t after = s + 3;
      if (after < t.size() && (IsBlank(t[after]) || t[after] == '(')) return LineKind::kIf;
      return LineKind::kOtherHash;
    }
    if (StartsNoCase(t, s, "#elif")) return LineKind::kElif;
    if (StartsNoCase(t, s, "#else")) return LineKind::kElse;
    if (StartsNoCase(t, s, "#endif")) return LineKind::kEndif;
    if (StartsNoCase(t, s, "#endsec")) return LineKind::kEndsec;
    return LineKind::kOtherHash;
  }
  if (c == '\'' || c == ';' || (c == '/' && s + 1 < t.size() && t[s + 1] == '/'))
    return LineKind::kComment;
  return LineKind::kText;
}

size_t ValueLength(std::string_view t, size_t value) {
  if (value >= t.size()) return 0;
  size_t end = LineEnd(t, value);
  const size_t comment = t.substr(value, end - value).find(" //");
  if (comment != std::string_view::npos) end = value + comment;
  while (end > value && IsBlank(t[end - 1])) --end;
  return end - value;
}

size_t KeyValueAt(std::string_view t, size_t s, std::string_view key) {
  while (!key.empty() && IsBlank(key.front())) key.remove_prefix(1);
  while (!key.empty() && IsBlank(key.back())) key.remove_suffix(1);
  if (key.empty() || !StartsNoCase(t, s, key)) return std::string_view::npos;
  // The line's name is everything before its first "=", blanks around it
  // dropped: "Install Path = x" is no line of "Install".
  const size_t end = LineEnd(t, s);
  const size_t eq = t.substr(s, end - s).find('=');
  if (eq == std::string_view::npos) return std::string_view::npos;
  size_t name_end = s + eq;
  while (name_end > s && IsBlank(t[name_end - 1])) --name_end;
  if (name_end - s != key.size()) return std::string_view::npos;
  // Limiting the view to the line end means the blank skip stops there, so an empty value yields
  // the line end rather than the next line.
  return SkipBlanks(t.substr(0, end), s + eq + 1);
}

// Commas inside quotes or parentheses do not end an item, and a backslash before a quote or comma
// takes away its meaning. An unmatched ")" is ignored, so "a(1,2), b" gives 6.
size_t NextItemLength(std::string_view t, size_t pos) {
  const size_t end = LineEnd(t, pos);
  int depth = 0;
  bool quoted = false;
  size_t p = pos;
  for (; p < end; ++p) {
    const char c = t[p];
    const bool escaped = p > pos && t[p - 1] == '\\';
    if (c == '"' && !escaped) {
      quoted = !quoted;
    } else if (!quoted && c == '(') {
      ++depth;
    } else if (!quoted && c == ')') {
      if (depth > 0) --depth;
    } else if (c == ',' && !quoted && depth == 0 && !escaped) {
      break;
    }
  }
  return p - pos;
}

}  // namespace qob::common::ini
