// Checks of the text sources the data builder reads, line by line.
//
// The sources are in the system's own text formats, so that the builder
// hands them unchanged to the system's readers: dictionary texts are pairs
// of lines (a key line, then a data line) as the dictionary import reads
// them, pattern files are records of lines as pattern arrays read them.
// Those readers accept much that is a mistake in a source (a key line left
// without its data, a record cut short, an id that is not a number, an
// empty pattern that is silently skipped and shifts every later record), so
// the builder checks each file first and names the file and line of the
// first fault of each kind.
//
// Texts are Windows-1252. Thread-safe (pure functions).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace databuilder {

// One fault of a source: `file`:`line`: `message` (line 0: the whole file).
// The message is UTF-8.
struct SourceError {
  std::string file;
  int line = 0;
  std::string message;

  // "file:line: message", or "file: message" when line is 0.
  std::string ToString() const;
};

// What the data lines of a dictionary text must be.
enum class DataKind {
  kAny,        // any text (rule data of the language's own dictionaries)
  kEntryText,  // an entry text: fields "#" + capital letter + value
  kSettings,   // the key is one of the 25 settings keys
  kProgram,    // a program of the dictionary language: its brackets pair up
};

// One entry of a dictionary text, with the line of its key.
struct SourceEntry {
  std::string key;
  std::string data;
  int line = 0;
};

// Checks the bytes of a dictionary text named `file`; appends each fault
// to `errors`. The entries read go to `entries` when not null.
void CheckDictionaryText(std::string_view file, std::string_view bytes, DataKind kind,
                         std::vector<SourceError>& errors,
                         std::vector<SourceEntry>* entries = nullptr);

// Checks the record structure of a pattern file named `file`: whole
// records, numeric id lines when `numbered`, no empty pattern line.
// Whether the patterns compile is checked on the loaded array
// (PatternLine tells where each one was written).
void CheckPatternFile(std::string_view file, std::string_view bytes, bool replacing, bool numbered,
                      std::vector<SourceError>& errors);

// The line of the pattern of record `index` (from 0) of a pattern file.
int PatternLine(size_t index, bool replacing, bool numbered);

// Checks that the text is Windows-1252 rather than UTF-8: a pair of bytes
// that spells an accented letter in UTF-8 ("Ã©") is reported with its line.
void CheckNotUtf8(std::string_view file, std::string_view bytes, std::vector<SourceError>& errors);

// Limits of the spell checker's change table: rows of a pattern and up to
// four replacements, each at most four characters. The checker silently
// drops what does not fit, so a source beyond them is refused here.
inline constexpr size_t kMaxChangeRows = 40;
inline constexpr size_t kMaxChangeTokens = 5;
inline constexpr size_t kMaxChangeTokenChars = 4;

// Checks a change-table source: at most kMaxChangeRows lines, each holding
// 1 to kMaxChangeTokens comma-separated tokens of at most
// kMaxChangeTokenChars characters. A blank line is refused too, because the
// checker stops reading the table at an empty row.
void CheckChangeTable(std::string_view file, std::string_view bytes,
                      std::vector<SourceError>& errors);

// Checks a spelling rules source: pattern and replacement lines in pairs,
// none empty (the checker drops such a pair), an even number of lines.
void CheckSpellRules(std::string_view file, std::string_view bytes,
                     std::vector<SourceError>& errors);

// Checks a word list (one word a line: no blank, no capital letter, not
// empty) and appends its words to `words` when not null.
void CheckWordList(std::string_view file, std::string_view bytes, std::vector<SourceError>& errors,
                   std::vector<std::string>* words = nullptr);

// The lines of a text: split at "\n", a "\r" before it removed; a final
// line end ends the last line (it does not open an empty one).
std::vector<std::string_view> SplitLines(std::string_view bytes);

}  // namespace databuilder
