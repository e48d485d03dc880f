// CIniFile: sections, keys, conditional blocks, references, lists and the
// enumerating reads.
#include <algorithm>

#include "ini_grammar.h"
#include "qob/common/ini_file.h"

namespace qob::common {

using ini::LineKind;

// Returns the first occurrence of `text` at or after `position` that has only blanks before it on
// its line. For each hit it walks back over blanks, and the hit counts if that walk reaches the
// start of the text or a line break. Example: in "a\n  [S]", "[S]" is found at 4, the walk stops
// at 2, and t[1] is '\n', so 4 is returned. An empty needle, no text, or a start at or past the
// end gives kNoPosition.
CIniFile::Position CIniFile::FindAtLineStart(std::string_view text, Position position) const {
  if (text.empty() || !has_text_ || position >= text_.size()) return kNoPosition;
  const std::string_view t = text_;
  // After a rejected hit the search resumes at q + 1, so a later occurrence on the same line can
  // still qualify.
  for (size_t q = t.find(text, position); q != std::string_view::npos; q = t.find(text, q + 1)) {
    size_t b = q;
    while (b > 0 && ini::IsBlank(t[b - 1])) --b;
    if (b == 0 || ini::IsBreak(t[b - 1])) return q;
  }
  return kNoPosition;
}

// Gives the start of the line after the header, which is the section's body. ApplyReloadRule runs
// before the empty-name check, so it runs on every call.
CIniFile::Position CIniFile::FindSection(std::string_view section) {
  ApplyReloadRule();
  if (section.empty() || !has_text_) return kNoPosition;
  // The match is an exact, case-sensitive find of the enclosed name, and it must begin a line
  // (leading blanks allowed).
  const Position header = FindAtLineStart(Enclose(section, '[', ']'), 0);
  return header == kNoPosition ? kNoPosition : ini::NextLine(text_, header);
}

// Takes the ValueLength-long text starting at `line`. It is evaluated by the pool when there is
// one, otherwise by RawCondition, and IsTrueValue decides the outcome.
bool CIniFile::ConditionHolds(Position line) {
  const std::string_view t = text_;
  const std::string_view text = t.substr(line, ini::ValueLength(t, line));
  return IsTrueValue(pool_ ? pool_->EvaluateConditionLine(text) : RawCondition(text));
}

// Returns the line of the matching #endif, or (with any_branch) an #elif/#else at the same level.
// Branch lines inside nested blocks are passed over. Example, starting after "#if a": the lines
// "#if b", "#else", "#endif", "#else" take depth to 1, ignore the inner #else, return to 0, and
// the second #else is returned. It returns the text size when nothing matches.
CIniFile::Position CIniFile::SkipToNextBranch(Position p, bool any_branch) const {
  // Lines that begin "#if" (any of them, "#ifdef" too) open a level, "#endif"
  // closes one; a header ends the block whatever the level.
  const std::string_view t = text_;
  int depth = 0;
  for (; p < t.size(); p = ini::NextLine(t, p)) {
    const LineKind kind = ini::KindAt(t, p);
    if (kind == LineKind::kHeader) return p;
    // Lines whose byte at p is not '#' can neither open nor close a level.
    if (t[p] != '#') continue;
    if (ini::OpensLevel(t, p)) {
      ++depth;
    } else if (kind == LineKind::kEndif) {
      if (depth == 0) return p;
      --depth;
    } else if (any_branch && (kind == LineKind::kElif || kind == LineKind::kElse) && depth == 0) {
      return p;
    }
  }
  return t.size();
}

// `line` is an #if or #elif line. The first branch whose condition holds has its body's first line
// returned. A false branch jumps to the next same-level branch: an #elif is tested in turn, while
// an #else or #endif yields the line after it. A header or the text end is returned as is, so the
// caller stops there.
CIniFile::Position CIniFile::SkipFalseBranches(Position line) {
  const std::string_view t = text_;
  for (;;) {
    if (ConditionHolds(line)) return ini::NextLine(t, line);
    const Position branch = SkipToNextBranch(ini::NextLine(t, line), true);
    const LineKind kind = ini::KindAt(t, branch);
    if (kind != LineKind::kElif) {
      return kind == LineKind::kElse || kind == LineKind::kEndif ? ini::NextLine(t, branch) : branch;
    }
    line = branch;
  }
}

// Used when a taken branch runs into its #elif/#else: the rest of the block is passed over to just
// after the matching #endif. If a header or the text end comes first, that position is returned
// instead, so the scan still stops on it.
CIniFile::Position CIniFile::SkipToEndif(Position line) const {
  const Position end = SkipToNextBranch(ini::NextLine(text_, line), false);
  return ini::KindAt(text_, end) == LineKind::kEndif ? ini::NextLine(text_, end) : end;
}

// Walks lines from `position` and returns the start of `key`'s value. On a miss, `stop` gets the
// position where the scan ended (a header, end marker, or the text size). On a hit, `stop` stays
// kNoPosition.
CIniFile::Position CIniFile::ScanForKey(Position position, std::string_view key, Position* stop) {
  if (stop) *stop = kNoPosition;
  if (position == kNoPosition || key.empty() || !has_text_) return kNoPosition;
  const std::string_view t = text_;
  // Clamping a position past the end makes the loop not run, so `stop` becomes the text size.
  Position p = std::min(position, t.size());
  while (p < t.size()) {
    const Position s = ini::SkipBlanks(t, p);
    const LineKind kind = ini::KindAt(t, s);
    switch (kind) {
      case LineKind::kEnd:
      case LineKind::kHeader:
      case LineKind::kEndsec:
        if (stop) *stop = s;
        return kNoPosition;
      case LineKind::kIf:
        // Without condition evaluation, directive lines are stepped over like other lines and keys
        // in every branch are found.
        p = evaluate_conditions_ ? SkipFalseBranches(s) : ini::NextLine(t, s);
        continue;
      case LineKind::kElif:
      case LineKind::kElse:
        // An #elif/#else reached here closes the branch being read, so the remaining branches are
        // never searched.
        p = evaluate_conditions_ ? SkipToEndif(s) : ini::NextLine(t, s);
        continue;
      case LineKind::kText: {
        const Position value = ini::KeyValueAt(t, s, key);
        // KeyValueAt yields npos for any line that is not `key`; other lines fall through to the
        // next one.
        if (value != std::string_view::npos) return value;
        break;
      }
      default: break;
    }
    p = ini::NextLine(t, s);
  }
  if (stop) *stop = t.size();
  return kNoPosition;
}

CIniFile::Position CIniFile::FindKey(Position position, std::string_view key) {
  return ScanForKey(position, key, nullptr);
}

// With a non-empty `name` this is a plain FindKey for that name. With an empty `name` it takes the
// next key line of the section, fills `name`, and returns its value position. Example: at "Path =
// C:\x", '=' is at offset 5, the name is trimmed to "Path", and the value starts after the blank
// that follows '='.
CIniFile::Position CIniFile::FindNextKey(Position position, std::string& name) {
  if (!has_text_ || position == kNoPosition || position >= text_.size()) return kNoPosition;
  if (!name.empty()) return FindKey(position, name);
  const std::string_view t = text_;
  Position p = position;
  while (p < t.size()) {
    const Position s = ini::SkipBlanks(t, p);
    const LineKind kind = ini::KindAt(t, s);
    if (kind == LineKind::kEnd || kind == LineKind::kHeader || kind == LineKind::kEndsec)
      return kNoPosition;
    if (evaluate_conditions_ && kind == LineKind::kIf) {
      p = SkipFalseBranches(s);
      continue;
    }
    if (evaluate_conditions_ && (kind == LineKind::kElif || kind == LineKind::kElse)) {
      p = SkipToEndif(s);
      continue;
    }
    if (kind == LineKind::kText) {
      const Position end = ini::LineEnd(t, s);
      const size_t eq = t.substr(s, end - s).find('=');
      if (eq != std::string_view::npos) {
        size_t name_end = s + eq;
        while (name_end > s && ini::IsBlank(t[name_end - 1])) --name_end;
        // A line starting with '=' (an empty name) ends the enumeration instead of being skipped.
        if (name_end == s) return kNoPosition;
        // Names longer than kMaxIniNameLength are cut to that length.
        name.assign(t.substr(s, std::min(name_end - s, kMaxIniNameLength)));
        // Blanks after '=' are skipped only up to the line end, so an empty value yields the line
        // end.
        return ini::SkipBlanks(t.substr(0, end), s + eq + 1);
      }
    }
    p = ini::NextLine(t, s);
  }
  return kNoPosition;
}

// Follows a value of the form "@Section.Key" (leading blanks allowed) to that key's value. The
// split is at the first dot, so "@Paths.Root.Dir" reads key "Root.Dir" in section "Paths". A
// missing '@' or dot, an over-long part, or a key that is not found gives kNoPosition.
CIniFile::Position CIniFile::ResolveReference(Position value) {
  const std::string_view t = text_;
  const Position at = ini::SkipBlanks(t, value);
  if (at >= t.size() || t[at] != '@') return kNoPosition;
  const Position end = ini::LineEnd(t, at);
  const std::string_view line = t.substr(at + 1, end - at - 1);
  const size_t dot = line.find('.');
  if (dot == std::string_view::npos) return kNoPosition;
  const std::string section(line.substr(0, dot));
  const std::string key(line.substr(dot + 1));
  if (section.size() > kMaxIniNameLength || key.size() > kMaxIniNameLength) return kNoPosition;
  return FindKey(FindSection(section), key);
}

// Only ValueLength bytes are taken, while LiteralValue takes the whole rest of the line minus
// trailing blanks.
std::string CIniFile::SingleValue(Position value) const {
  if (value >= text_.size()) return {};
  return text_.substr(value, ini::ValueLength(text_, value));
}

std::string CIniFile::LiteralValue(Position value) const {
  if (value >= text_.size()) return {};
  size_t end = ini::LineEnd(text_, value);
  while (end > value && ini::IsBlank(text_[end - 1])) --end;
  return text_.substr(value, end - value);
}

std::string CIniFile::ExtractValue(Position value) {
  if (!has_text_ || value == kNoPosition) return {};
  if (literal_values_) return LiteralValue(value);
  // Each step of a chain is expanded once more, as nested reads would; a
  // chain longer than the limit (a cycle) reads as written.
  const std::string written = SingleValue(value);
  Position at = value;
  int steps = 0;
  for (Position next; (next = ResolveReference(at)) != kNoPosition; at = next) {
    if (++steps > kMaxReferenceDepth) return ExpandValue(written);
  }
  // Example: A=@S.B where S.B is "%x%". One step is taken, so out is "%x%" from B, and it is
  // expanded twice, once per step plus once, as two nested reads would.
  std::string out = steps == 0 ? written : SingleValue(at);
  for (int i = 0; i <= steps; ++i) out = ExpandValue(out);
  return out;
}

std::string CIniFile::GetValueAt(Position value) { return ExtractValue(value); }

// Splits the value's line into comma-separated items. An item starting with "NULL" (per
// StartsNoCase) ends the list. Each item is trimmed of blanks and breaks at both ends.
CIniFile::StringArray CIniFile::SplitAt(Position value) const {
  StringArray items;
  const std::string_view t = text_;
  if (value > t.size()) return items;
  const Position end = ini::LineEnd(t, value);
  Position p = value;
  for (;;) {
    p = ini::SkipBlanks(t.substr(0, end), p);
    if (ini::StartsNoCase(t.substr(0, end), p, "NULL")) break;
    const size_t length = ini::NextItemLength(t, p);
    std::string_view raw = t.substr(p, length);
    while (!raw.empty() && (ini::IsBlank(raw.front()) || ini::IsBreak(raw.front()))) raw.remove_prefix(1);
    while (!raw.empty() && (ini::IsBlank(raw.back()) || ini::IsBreak(raw.back()))) raw.remove_suffix(1);
    std::string item(raw);
    // Three unescape passes run in this order, each over the previous pass's output.
    for (const auto& [from, to] : {std::pair<std::string_view, char>{"\\,", ','},
                                   {"\\\"", '"'},
                                   {"\\\\", '\\'}}) {
      std::string next;
      for (size_t i = 0; i < item.size();) {
        if (item.compare(i, 2, from) == 0) {
          next += to;
          i += 2;
        } else {
          next += item[i++];
        }
      }
      item.swap(next);
    }
    items.push_back(std::move(item));
    p += length;
    if (p >= end) break;
    ++p;  // the comma
  }
  return items;
}

// Resolves references like ExtractValue, but a chain longer than the limit splits the original
// value. Each item is expanded once, whatever the chain length. In literal mode it neither
// resolves nor expands.
CIniFile::StringArray CIniFile::SplitValue(Position value) {
  if (!has_text_ || value == kNoPosition) return {};
  Position at = value;
  if (!literal_values_) {
    int steps = 0;
    for (Position next; (next = ResolveReference(at)) != kNoPosition; at = next) {
      if (++steps > kMaxReferenceDepth) {
        at = value;
        break;
      }
    }
  }
  StringArray items = SplitAt(at);
  if (!literal_values_)
    for (std::string& item : items) item = ExpandValue(item);
  return items;
}

// A missing section or key makes FindKey return kNoPosition and the read yields an empty string.
std::string CIniFile::ReadKey(std::string_view section, std::string_view key) {
  return ExtractValue(FindKey(FindSection(section), key));
}

// The value already expanded by ExtractValue is expanded again with `pool`.
bool CIniFile::ReadBoolKey(std::string_view section, std::string_view key, IniPool* pool) {
  return IsTrueValue(ExpandValue(ReadKey(section, key), pool));
}

// Unlike FindKeyList, this leaves cursor_ where it was.
int CIniFile::ReadKeyList(std::string_view section, std::string_view key, StringArray& items) {
  const Position value = FindKey(FindSection(section), key);
  if (value == kNoPosition) {
    items.clear();
    return 0;
  }
  items = SplitValue(value);
  return static_cast<int>(items.size());
}

// Ends the body at the next header (or the text end), then drops empty lines in front of it while
// keeping the last content line's break. Example: "[A]\nx=1\n\n[B]" with the body at 4: the header
// is at 9, q backs over both '\n' to 7, "x=1" is not blank, so 8 is returned and the body is
// "x=1\n". A last line holding only blanks ends the body before its break, and a CRLF counts as
// two bytes.
CIniFile::Position CIniFile::GetSectionEnd(Position position) const {
  if (!has_text_ || position == kNoPosition) return kNoPosition;
  const std::string_view t = text_;
  const Position p = std::min(position, t.size());
  Position header = t.size();
  for (Position q = p; q < t.size(); q = ini::NextLine(t, q)) {
    const Position s = ini::SkipBlanks(t, q);
    if (ini::KindAt(t, s) == LineKind::kHeader) {
      header = s;
      break;
    }
  }
  Position q = ini::LineStart(t, header);
  while (q > p && ini::IsBreak(t[q - 1])) --q;
  // Nothing but breaks lies between the body start and the header, so the section ends at the
  // header.
  if (q <= p) return header;
  const Position line = std::max(ini::LineStart(t, q), p);
  bool blank_only = true;
  for (Position i = line; i < q; ++i) blank_only = blank_only && ini::IsBlank(t[i]);
  if (blank_only) return q;
  if (q >= t.size()) return t.size();
  if (t[q] == '\r' && q + 1 < t.size() && t[q + 1] == '\n') return q + 2;
  return q + 1;
}

std::string CIniFile::GetSectionText(std::string_view section) {
  const Position body = FindSection(section);
  if (body == kNoPosition) return {};
  const Position end = GetSectionEnd(body);
  // The body is expanded once, as a whole.
  return ExpandValue(std::string_view(text_).substr(body, end > body ? end - body : 0));
}

void CIniFile::TakeListHit(Position value, StringArray& items) {
  cursor_ = value;
  items = SplitValue(value);
  // With no text, the cursor becomes kNoPosition and the next enumerating read finds nothing.
  cursor_ = has_text_ ? ini::NextLine(text_, std::min(value, text_.size())) : kNoPosition;
}

std::string CIniFile::ReadFirstKey(std::string_view section, std::string& name) {
  // The name is cleared so FindNextKey takes whatever key comes first instead of searching for a
  // name.
  name.clear();
  const Position body = FindSection(section);
  const Position value = FindNextKey(body, name);
  if (value == kNoPosition) return {};
  cursor_ = value;
  std::string out = ExtractValue(value);
  cursor_ = has_text_ ? ini::NextLine(text_, std::min(value, text_.size())) : kNoPosition;
  return out;
}

std::string CIniFile::ReadNextKey(std::string& name) {
  name.clear();
  const Position value = FindNextKey(cursor_, name);
  if (value == kNoPosition) return {};
  cursor_ = value;
  std::string out = ExtractValue(value);
  cursor_ = has_text_ ? ini::NextLine(text_, std::min(value, text_.size())) : kNoPosition;
  return out;
}

int CIniFile::ReadFirstKeyList(std::string_view section, std::string& name, StringArray& items) {
  name.clear();
  const Position value = FindNextKey(FindSection(section), name);
  if (value == kNoPosition) return 0;
  TakeListHit(value, items);
  return static_cast<int>(items.size());
}

int CIniFile::ReadNextKeyList(std::string& name, StringArray& items) {
  name.clear();
  const Position value = FindNextKey(cursor_, name);
  if (value == kNoPosition) return 0;
  TakeListHit(value, items);
  return static_cast<int>(items.size());
}

int CIniFile::FindKeyList(std::string_view section, std::string_view key, StringArray& items) {
  const Position value = FindKey(FindSection(section), key);
  if (value == kNoPosition) {
    items.clear();
    return 0;
  }
  TakeListHit(value, items);
  return static_cast<int>(items.size());
}

// A named search that resumes at cursor_, giving later duplicates of `key` in turn.
int CIniFile::FindNextKeyList(std::string_view key, StringArray& items) {
  const Position value = FindKey(cursor_, key);
  if (value == kNoPosition) {
    items.clear();
    return 0;
  }
  TakeListHit(value, items);
  return static_cast<int>(items.size());
}

// Each search restarts on the line after the previous hit. A missing section gives 0, and the
// count never exceeds kMaxCountedKeys.
int CIniFile::CountKeys(std::string_view section, std::string_view key) {
  Position p = FindSection(section);
  int count = 0;
  while (count < kMaxCountedKeys) {
    const Position value = FindKey(p, key);
    if (value == kNoPosition) break;
    ++count;
    p = ini::NextLine(text_, value);
  }
  return count;
}

int CIniFile::FindSectionsWithPrefix(std::string_view prefix, StringArray& names) {
  ApplyReloadRule();
  // An empty prefix returns 0 before `names` is cleared, so the caller's list is left as it was.
  if (prefix.empty()) return 0;
  names.clear();
  const std::string header = Enclose(prefix, '[', 0);
  const std::string_view bare = std::string_view(header).substr(1);
  const std::string_view t = text_;
  for (Position q = FindAtLineStart(header, 0); q != kNoPosition; q = FindAtLineStart(header, q + 1)) {
    const Position end = ini::LineEnd(t, q);
    const size_t close = t.substr(q, end - q).find(']');
    // The name runs through the first ']' on the line (or to the line end), is cut to
    // kMaxIniHeaderLength, and is stripped of blanks and brackets at both ends. Example:
    // "[Lang.en]" for prefix "Lang" gives "Lang.en". A header equal to the bare prefix is left
    // out, and duplicates are kept.
    std::string_view name = t.substr(q, close == std::string_view::npos ? end - q : close + 1);
    name = name.substr(0, kMaxIniHeaderLength);
    while (!name.empty() && (ini::IsBlank(name.front()) || name.front() == '[' || name.front() == ']'))
      name.remove_prefix(1);
    while (!name.empty() && (ini::IsBlank(name.back()) || name.back() == '[' || name.back() == ']'))
      name.remove_suffix(1);
    if (!name.empty() && name != bare) names.emplace_back(name);
  }
  return static_cast<int>(names.size());
}

std::string CIniFile::LastSectionHeader() const {
  if (!has_text_) return {};
  const std::string_view t = text_;
  // After appends only the lines from the one that held the old end on can
  // hold a later header (an append never unmakes one): an uninstall log
  // appended line by line stays linear.
  size_t from = 0;
  // The cache is trusted only when the text has not shrunk below the scanned size. Otherwise the
  // whole text is rescanned from 0 and the old hit is dropped.
  if (header_known_ && header_scanned_ <= t.size()) {
    from = ini::LineStart(t, header_scanned_);
  } else {
    header_at_ = kNoPosition;
  }
  // Counts down from size - 1 to `from` inclusive, so the nearest header to the end wins. If no
  // newer header is found, the cached one stays.
  for (size_t i = t.size(); i-- > from;) {
    if (t[i] != '[') continue;
    size_t b = i;
    while (b > 0 && ini::IsBlank(t[b - 1])) --b;
    if (b != 0 && !ini::IsBreak(t[b - 1])) continue;
    const size_t end = ini::LineEnd(t, i);
    if (t.substr(i, end - i).find(']') != std::string_view::npos) {
      header_at_ = i;
      break;
    }
  }
  header_known_ = true;
  header_scanned_ = t.size();
  if (header_at_ == kNoPosition) return {};
  const size_t end = ini::LineEnd(t, header_at_);
  // Returns the header from '[' through its first ']'.
  return std::string(t.substr(header_at_, t.substr(header_at_, end - header_at_).find(']') + 1));
}

int CIniFile::ReadBinaryKey(std::string_view section, std::string_view key,
                            std::vector<uint8_t>& bytes, int maximum) {
  // Any negative maximum is passed on as -1. The result is the byte count, and it is 0 for a
  // missing key.
  bytes = HexPiecesToBytes(ReadKey(section, key), maximum < 0 ? -1 : maximum);
  return static_cast<int>(bytes.size());
}

}  // namespace qob::common
