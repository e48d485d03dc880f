// Reading the merge and choice tables from their text form.
#include "qob/roots/root_tables.h"

#include <charconv>
#include <string>
#include <utility>

#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/text/ascii.h"

namespace qob {
namespace {

// ParseNumber's two-digit limit already keeps every value at or below this bound.
constexpr int kMaxFieldValue = 99;

// Blank, tab and carriage return: a line of a CRLF file keeps its carriage return.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// words := the pieces of `s` split at blanks; empty pieces are dropped. The
// caller's array keeps its room from line to line (the tables are read at
// every start).
void Words(std::string_view s, std::vector<std::string_view>& words) {
  words.clear();
  size_t i = 0;
  // Skips a run of blanks, then takes the next run of non-blanks: " VV  m=4 " gives "VV" and
  // "m=4".
  while (i < s.size()) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    const size_t start = i;
    while (i < s.size() && !IsBlank(s[i])) ++i;
    if (i > start) words.push_back(s.substr(start, i - start));
  }
}

// Accepts one or two decimal digits within [0, max]. "07" gives 7, while "", "-1", "100" and "4x"
// fail. `value` is left untouched on failure.
bool ParseNumber(std::string_view text, int max, int& value) {
  if (text.empty() || text.size() > 2) return false;
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < 0 || v > max) return false;
  value = v;
  return true;
}

bool IsTypeCode(std::string_view text, size_t max_length) {
  if (text.empty() || text.size() > max_length) return false;
  for (char c : text) {
    if (c < 'A' || c > 'Z') return false;
  }
  return true;
}

// Reads one row ("VV m=4 p=0"), its words split into `words`. On failure
// `why` says what is wrong.
bool ParseRow(std::string_view text, bool result, RootAnalysis& row, std::string& why,
              std::vector<std::string_view>& words) {
  Words(text, words);
  if (words.empty()) {
    why = "a row without a type code";
    return false;
  }
  // A result row may name a type of up to three letters, while a pattern row is limited by
  // RootAnalysis::kMaxTypeLength. Only capital letters A to Z are accepted.
  if (!IsTypeCode(words[0], result ? 3 : RootAnalysis::kMaxTypeLength)) {
    why = "\"" + std::string(words[0]) + "\" is not a type code";
    return false;
  }
  // The row is reset first, so any field not named keeps RootAnalysis's default value.
  row = RootAnalysis();
  row.Type = std::string(words[0]);
  // Bit i of `seen` marks kFields[i] as already given, so "m=4 m=5" fails on the second m.
  unsigned seen = 0;
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string_view word = words[i];
    const size_t eq = word.find('=');
    // A word without '=' uses the whole word as its name, and the check below then rejects it.
    const std::string_view name = word.substr(0, eq == std::string_view::npos ? word.size() : eq);
    struct Field {
      std::string_view name;
      int32_t RootAnalysis::*member;
      int max;
    };
    // The field's name picks which RootAnalysis member receives the value through a member
    // pointer. pl is limited to 0 or 1.
    static constexpr Field kFields[] = {
        {"n", &RootAnalysis::Number, kMaxFieldValue}, {"g", &RootAnalysis::Gender, kMaxFieldValue},
        {"d", &RootAnalysis::Degree, kMaxFieldValue}, {"p", &RootAnalysis::Person, kMaxFieldValue},
        {"t", &RootAnalysis::Time, kMaxFieldValue},   {"m", &RootAnalysis::Mood, kMaxFieldValue},
        {"pl", &RootAnalysis::PluralMark, 1},
    };
    size_t index = 0;
    while (index < std::size(kFields) && kFields[index].name != name) ++index;
    if (eq == std::string_view::npos || index == std::size(kFields)) {
      why = "\"" + std::string(word) + "\" is not a field (n, g, d, p, t, m or pl with =value)";
      return false;
    }
    if (seen & (1u << index)) {
      why = "field " + std::string(name) + " given twice";
      return false;
    }
    seen |= 1u << index;
    int value = 0;
    if (!ParseNumber(word.substr(eq + 1), kFields[index].max, value)) {
      why = "field " + std::string(name) + " needs a number from 0 to " +
            std::to_string(kFields[index].max);
      return false;
    }
    // Example: "VV m=4 p=0" leaves Type "VV", Mood 4, Person 0, and every other field at its
    // default.
    row.*(kFields[index].member) = value;
  }
  // This is checked after all fields are read, so "SS pl=1" is rejected as a pattern row but
  // accepted after "->".
  if (!result && row.PluralMark != 0) {
    why = "the plural mark belongs to the result row";
    return false;
  }
  return true;
}

}  // namespace

// Parsing goes into a local RootTables that replaces *this only after every line has parsed. A
// failed parse therefore leaves the loaded tables as they were.
bool RootTables::Parse(std::string_view text, std::string_view source, std::string* error) {
  RootTables parsed;
  std::vector<RootTableEntry>* table = nullptr;
  size_t table_size = 0;
  size_t line_number = 0;
  // Messages read "<source>:<line>: <why>"; when error is null, only false is returned.
  const auto fail = [&](const std::string& why) {
    if (error != nullptr) {
      *error = std::string(source) + ":" + std::to_string(line_number) + ": " + why;
    }
    return false;
  };
  if (text.size() > kMaxFileBytes) return fail("the tables are larger than " + std::to_string(kMaxFileBytes) + " bytes");

  std::vector<std::string_view> words;
  std::vector<std::string_view> row_words;
  size_t pos = 0;
  while (pos < text.size()) {
    // Lines are numbered from 1, and skipped lines are still counted. A final '\n' adds no empty
    // line, because pos then equals the size.
    ++line_number;
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    // The length limit applies to the raw line, comment included.
    if (line.size() > kMaxLineBytes) return fail("line longer than " + std::to_string(kMaxLineBytes) + " bytes");
    // Everything from '#' onward is a comment, so a line holding only blanks or a comment is
    // skipped.
    line = platform::text::Trim(line.substr(0, line.find('#')), " \t\r");
    if (line.empty()) continue;

    Words(line, words);
    // A "merge N" or "choice N" header selects the table that the following entries fill, up to
    // the next header. A repeated header appends to the same table.
    if (words[0] == "merge" || words[0] == "choice") {
      const bool merge = words[0] == "merge";
      const int low = merge ? kMinMerge : kMinChoice;
      const int high = merge ? kMaxMerge : kMaxChoice;
      int size = 0;
      if (words.size() != 2 || !ParseNumber(words[1], high, size) || size < low) {
        return fail(std::string(words[0]) + " needs a size from " + std::to_string(low) + " to " +
                    std::to_string(high));
      }
      table = merge ? &parsed.merge_[size] : &parsed.choice_[size];
      table_size = static_cast<size_t>(size);
      continue;
    }
    if (table == nullptr) return fail("an entry before the first \"merge\" or \"choice\" line");

    // The text after the first "->" is the result row. The text before it holds pattern rows
    // separated by ';', and an empty piece fails as a row without a type code.
    const size_t arrow = line.find("->");
    if (arrow == std::string_view::npos) return fail("an entry without \"->\" before its result row");
    RootTableEntry entry;
    std::string why;
    if (!ParseRow(line.substr(arrow + 2), true, entry.Result, why, row_words)) {
      return fail("result: " + why);
    }
    std::string_view patterns = line.substr(0, arrow);
    while (true) {
      const size_t semicolon = patterns.find(';');
      RootAnalysis row;
      if (!ParseRow(patterns.substr(0, semicolon), false, row, why, row_words)) {
        return fail("row " + std::to_string(entry.Rows.size() + 1) + ": " + why);
      }
      entry.Rows.push_back(std::move(row));
      // Stops one row past the table's size, so an over-long entry fails below without parsing its
      // remaining rows.
      if (entry.Rows.size() > table_size) break;
      if (semicolon == std::string_view::npos) break;
      patterns.remove_prefix(semicolon + 1);
    }
    // Example: under "choice 2", "SS ; AA ; VV -> ZB" has three rows and fails here.
    if (entry.Rows.size() != table_size) {
      return fail("this table's entries have " + std::to_string(table_size) + " rows before \"->\"");
    }
    // The limit is checked before the push, so a table never grows past kMaxEntriesPerTable
    // entries.
    if (table->size() >= kMaxEntriesPerTable) return fail("too many entries in one table");
    table->push_back(std::move(entry));
  }
  *this = std::move(parsed);
  return true;
}

bool RootTables::LoadFile(const std::string& path, std::string* error) {
  std::string native;
  if (!platform::system::ToNativePath(path, native)) {
    if (error != nullptr) *error = path + ": not a usable path";
    return false;
  }
  std::string text;
  std::string why;
  if (!platform::system::ReadWholeFile(native, text, &why, kMaxFileBytes)) {
    if (error != nullptr) *error = why;
    return false;
  }
  // Errors in the text are reported against `path` as given, not its native form.
  return Parse(text, path, error);
}

// A size outside [kMinMerge, kMaxMerge] gets a shared empty table instead of indexing merge_.
const std::vector<RootTableEntry>& RootTables::Merge(int k) const {
  static const std::vector<RootTableEntry> kNone;
  return k >= kMinMerge && k <= kMaxMerge ? merge_[static_cast<size_t>(k)] : kNone;
}

const std::vector<RootTableEntry>& RootTables::Choice(int n) const {
  static const std::vector<RootTableEntry> kNone;
  return n >= kMinChoice && n <= kMaxChoice ? choice_[static_cast<size_t>(n)] : kNone;
}

size_t RootTables::EntryCount() const {
  size_t count = 0;
  for (const auto& table : merge_) count += table.size();
  for (const auto& table : choice_) count += table.size();
  return count;
}

// Each entry counts its pattern rows plus its result row, so a "choice 2" entry counts 3.
size_t RootTables::RowCount() const {
  size_t count = 0;
  for (const auto& table : merge_) {
    for (const auto& entry : table) count += entry.Rows.size() + 1;
  }
  for (const auto& table : choice_) {
    for (const auto& entry : table) count += entry.Rows.size() + 1;
  }
  return count;
}

}  // namespace qob
