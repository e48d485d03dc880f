/*
 * Checks the source texts of the data builder before anything is imported: dictionary texts of key
 * and data line pairs, pattern files, change tables, spell rules and word lists. Each of these
 * whole-file checkers first looks for UTF-8 byte pairs, then cuts the text with SplitLines and
 * appends a SourceError for each fault, with a 1-based line or 0 for the whole file. They go on
 * past a fault where they can, so one pass reports many faults, and callers compare the error
 * count before and after. CheckDictionaryText can also hand back the entries it read.
 */
#include "databuilder/source_check.h"

#include <map>

#include "platform/text/ascii.h"
#include "platform/text/case_table.h"
#include "platform/text/codec.h"
#include "qob/langdata/language_settings.h"

namespace databuilder {
namespace {

// Longest key the dictionary storage keeps.
constexpr size_t kMaxKeyBytes = 65535;

void Add(std::vector<SourceError>& errors, std::string_view file, int line, std::string message) {
  errors.push_back(SourceError{std::string(file), line, std::move(message)});
}

// A source text quoted in a message (UTF-8, cut when long).
std::string Quote(std::string_view text) {
  // The text is cut to 40 bytes before conversion; Windows-1252 has one byte per character, so a
  // 50-character key shows 40 characters and "...".
  constexpr size_t kShown = 40;
  std::string shown = platform::text::Cp1252ToUtf8(text.substr(0, kShown));
  if (text.size() > kShown) shown += "...";
  return "\"" + shown + "\"";
}

using platform::text::IsBlank;

// A program's brackets and quotes: the engine reads an unclosed one as a
// condition that never holds, so the entry would do nothing, unseen.
bool BracketsPair(std::string_view data, std::string& why) {
  // Each '"' toggles the quote state, and brackets inside quotes are not counted.
  bool quoted = false;
  int parentheses = 0, braces = 0;
  for (const char c : data) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    parentheses += c == '(' ? 1 : c == ')' ? -1 : 0;
    braces += c == '{' ? 1 : c == '}' ? -1 : 0;
    // The scan stops at the first closer without an opener, leaving the count negative, so ")("
    // fails even though it has one of each.
    if (parentheses < 0 || braces < 0) break;
  }
  // The quote fault wins over the bracket faults; `why` must come in empty, because an empty `why`
  // is what signals a pass.
  if (quoted)
    why = "a quoted text is not closed";
  else if (parentheses != 0)
    why = "the parentheses do not pair up";
  else if (braces != 0)
    why = "the braces do not pair up";
  return why.empty();
}

// An entry text: empty, or fields each "#" + a capital letter + a value.
bool IsEntryText(std::string_view data, std::string& why) {
  if (data.empty()) return true;
  if (data[0] != '#') {
    why = "the data does not begin with a field (\"#\" and a capital letter)";
    return false;
  }
  // The scan ignores quotes, so even a '#' inside a quoted text must be followed by a capital;
  // "#Tnoun#" fails at its last '#'.
  for (size_t i = 0; i < data.size(); ++i) {
    if (data[i] != '#') continue;
    if (i + 1 >= data.size() || data[i + 1] < 'A' || data[i + 1] > 'Z') {
      why = "a \"#\" is not followed by a field letter (A-Z)";
      return false;
    }
  }
  return BracketsPair(data, why);
}

// True when the id line reads as a decimal number: blanks, a sign, digits,
// blanks.
bool IsNumberLine(std::string_view line) {
  // " -12 " passes; "+", "" and "1 2" fail.
  size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) ++i;
  const size_t digits = i;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
  if (i == digits) return false;
  while (i < line.size() && IsBlank(line[i])) ++i;
  return i == line.size();
}

}  // namespace

std::string SourceError::ToString() const {
  if (line > 0) return file + ":" + std::to_string(line) + ": " + message;
  return file + ": " + message;
}

// Cuts at '\n' and drops one '\r' before it; a final '\n' adds no empty line, and empty input
// gives no lines. A last line without '\n' is kept as it stands, carriage return included.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

void CheckNotUtf8(std::string_view file, std::string_view bytes, std::vector<SourceError>& errors) {
  int line = 1;
  // Only the first such pair is reported; `line` counts the newlines before byte i, and input
  // under two bytes is never scanned.
  for (size_t i = 0; i + 1 < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == '\n') ++line;
    const auto next = static_cast<unsigned char>(bytes[i + 1]);
    // A lead byte of a two-byte sequence (U+0080 to U+07FF) before a
    // continuation byte: in Windows-1252 that is "Â" or "Ã" and a symbol,
    // which no source of ours spells.
    if ((c == 0xC2 || c == 0xC3) && next >= 0x80 && next <= 0xBF) {
      Add(errors, file, line, "the text looks like UTF-8; sources are Windows-1252");
      return;
    }
  }
}

void CheckDictionaryText(std::string_view file, std::string_view bytes, DataKind kind,
                         std::vector<SourceError>& errors, std::vector<SourceEntry>* entries) {
  // Entries are collected even when their pair has a fault, so callers must check the error count
  // before they use them.
  CheckNotUtf8(file, bytes, errors);
  const std::vector<std::string_view> lines = SplitLines(bytes);
  // The map holds views into `bytes`, valid only while the caller's buffer lives.
  std::map<std::string_view, int> seen;  // key -> line
  for (size_t i = 0; i < lines.size(); i += 2) {
    const int line = static_cast<int>(i) + 1;
    const std::string_view key = lines[i];
    if (i + 1 >= lines.size()) {
      Add(errors, file, line, "key " + Quote(key) + " has no data line after it");
      break;
    }
    const std::string_view data = lines[i + 1];
    // An empty key skips the other checks, but its data line is still used up, so later pairs stay
    // in step.
    if (key.empty()) {
      Add(errors, file, line, "empty key line");
      continue;
    }
    if (IsBlank(key.front()) || IsBlank(key.back())) {
      Add(errors, file, line, "key " + Quote(key) + " begins or ends with a blank");
    }
    if (key.size() > kMaxKeyBytes) Add(errors, file, line, "key longer than 65535 bytes");
    if (key.find('\0') != std::string_view::npos || data.find('\0') != std::string_view::npos) {
      Add(errors, file, line, "a zero byte in the text");
    }
    // Entry texts begin with '#', so a key beginning with '#' points to one missing line that
    // shifted every later pair.
    if (kind == DataKind::kEntryText && key[0] == '#') {
      Add(errors, file, line, "key " + Quote(key) + " looks like a data line (lines out of step?)");
    }
    // The first line holding the key is kept, and each repeat is reported with that line.
    if (const auto [it, fresh] = seen.emplace(key, line); !fresh) {
      Add(errors, file, line,
          "key " + Quote(key) + " already given at line " + std::to_string(it->second));
    }
    std::string why;
    if (kind == DataKind::kEntryText && !IsEntryText(data, why)) {
      Add(errors, file, line + 1, why);
    }
    if (kind == DataKind::kProgram && !BracketsPair(data, why)) {
      Add(errors, file, line + 1, why);
    }
    qob::LanguageSetting setting;
    if (kind == DataKind::kSettings && !qob::FindLanguageSetting(key, setting)) {
      Add(errors, file, line, "unknown settings key " + Quote(key));
    }
    // Key and data are copied into owned strings, so the entries outlive `bytes`.
    if (entries) entries->push_back(SourceEntry{std::string(key), std::string(data), line});
  }
}

// A record is an optional id line, a pattern line and an optional replacement line; with both
// options on there are 3 lines a record, and index 2 gives 2*3 + 1 + 1 = 8.
int PatternLine(size_t index, bool replacing, bool numbered) {
  const size_t per_record = 1 + (numbered ? 1 : 0) + (replacing ? 1 : 0);
  return static_cast<int>(index * per_record) + (numbered ? 1 : 0) + 1;
}

void CheckPatternFile(std::string_view file, std::string_view bytes, bool replacing, bool numbered,
                      std::vector<SourceError>& errors) {
  CheckNotUtf8(file, bytes, errors);
  const std::vector<std::string_view> lines = SplitLines(bytes);
  const size_t per_record = 1 + (numbered ? 1 : 0) + (replacing ? 1 : 0);
  for (size_t first = 0; first < lines.size(); first += per_record) {
    const int line = static_cast<int>(first) + 1;
    if (first + per_record > lines.size()) {
      Add(errors, file, line,
          "record cut short: " + std::to_string(lines.size() - first) + " of " +
              std::to_string(per_record) + " lines (" + (numbered ? "id, " : "") + "pattern" +
              (replacing ? ", replacement" : "") + ")");
      break;
    }
    size_t at = first;
    if (numbered) {
      if (!IsNumberLine(lines[at])) {
        Add(errors, file, line, "id line " + Quote(lines[at]) + " is not a number");
      }
      ++at;
    }
    // Only the pattern line must be non-empty; the replacement line may be empty.
    if (lines[at].empty()) {
      Add(errors, file, static_cast<int>(at) + 1, "empty pattern line");
    }
  }
}

void CheckChangeTable(std::string_view file, std::string_view bytes,
                      std::vector<SourceError>& errors) {
  CheckNotUtf8(file, bytes, errors);
  const std::vector<std::string_view> lines = SplitLines(bytes);
  // Rows past the limit are reported once, at the first extra line, and are not checked.
  if (lines.size() > kMaxChangeRows) {
    Add(errors, file, static_cast<int>(kMaxChangeRows) + 1,
        "more than " + std::to_string(kMaxChangeRows) + " rows");
  }
  for (size_t i = 0; i < lines.size() && i < kMaxChangeRows; ++i) {
    const int line = static_cast<int>(i) + 1;
    size_t tokens = 0;
    size_t start = 0;
    for (;;) {
      // For the last token comma is npos, so substr takes the rest of the line; empty tokens are
      // not counted, so "a,,b," holds 2.
      const size_t comma = lines[i].find(',', start);
      const std::string_view token = lines[i].substr(start, comma - start);
      if (!token.empty()) {
        ++tokens;
        if (token.size() > kMaxChangeTokenChars) {
          Add(errors, file, line,
              "token " + Quote(token) + " longer than " + std::to_string(kMaxChangeTokenChars) +
                  " characters");
        }
      }
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    // An empty line counts as a row without tokens.
    if (tokens == 0) {
      Add(errors, file, line, "a row without tokens hides every row after it");
    } else if (tokens > kMaxChangeTokens) {
      Add(errors, file, line, "more than " + std::to_string(kMaxChangeTokens) + " tokens");
    }
  }
}

void CheckSpellRules(std::string_view file, std::string_view bytes,
                     std::vector<SourceError>& errors) {
  CheckNotUtf8(file, bytes, errors);
  const std::vector<std::string_view> lines = SplitLines(bytes);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Even indexes are pattern lines and odd indexes replacement lines.
    if (lines[i].empty()) {
      Add(errors, file, static_cast<int>(i) + 1,
          i % 2 == 0 ? "empty pattern line" : "empty replacement line");
    }
  }
  // An odd line count leaves the last pattern alone; the fault is placed on the last line.
  if (lines.size() % 2 != 0) {
    Add(errors, file, static_cast<int>(lines.size()), "pattern without its replacement line");
  }
}

void CheckWordList(std::string_view file, std::string_view bytes, std::vector<SourceError>& errors,
                   std::vector<std::string>* words) {
  CheckNotUtf8(file, bytes, errors);
  const std::vector<std::string_view> lines = SplitLines(bytes);
  // The faults are tried in order, so a line gets at most one of them, and only lines without a
  // fault reach `words`.
  for (size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    const std::string_view word = lines[i];
    if (word.empty()) {
      Add(errors, file, line, "empty line");
    } else if (word.find_first_of(std::string_view(" \t\0", 3)) != std::string_view::npos) {
      Add(errors, file, line, "word " + Quote(word) + " holds a blank");
    } else if (platform::text::ToLower(word) != word) {
      Add(errors, file, line, "word " + Quote(word) + " is not in small letters");
    } else if (words) {
      words->emplace_back(word);
    }
  }
}

}  // namespace databuilder
