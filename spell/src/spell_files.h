// The two optional text files of a language: the change table (letter
// groups writers confuse, and what to try instead) and the rules file
// (pattern and replacement lines in pairs).
//
// Both are read whole. Lines end at LF; the LF, and a CR before it, are
// removed and nothing else, so a last line without a line end keeps all its
// characters and a line of any length stays one line.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orthokit {

inline constexpr int kCellsPerRow = 5;
inline constexpr int kChangeRows = 40;
inline constexpr int kChangeCells = kCellsPerRow * kChangeRows;
// Longest text a change-table cell holds.
inline constexpr size_t kMaxCellChars = 4;
// Larger files fail like unreadable ones.
inline constexpr size_t kMaxSpellFileBytes = size_t{1} << 20;

// Rows of five cells: cell 0 the pattern, cells 1-4 its replacements. A null
// cell holds nothing; an empty text is a valid pattern and replacement. The
// first row with a null cell 0 ends the table for its readers.
using ChangeTable = std::array<std::optional<std::string>, kChangeCells>;

struct RuleList {
  std::vector<std::string> patterns;
  std::vector<std::string> replacements;  // same length as patterns
};

// The lines of `text` without their line ends; no line after a final LF.
std::vector<std::string_view> SplitLines(std::string_view text);

// Fills `table` from a change-table text. One line per row: the line is split
// at commas, empty pieces vanish, a token of exactly one blank is the empty
// text. Rows after the 40th and tokens after a line's fifth are ignored; a
// line holding a token longer than four characters takes no row, so the next
// line fills it.
void ParseChangeTable(std::string_view text, ChangeTable& table);

// Appends the pairs of a rules text: a pattern line, then its replacement
// line; a pair with an empty line is dropped, a last line without partner
// ignored.
void ParseRules(std::string_view text, RuleList& rules);

// Reads the file named by a system path (a drive path or a native one).
// False when it does not name a readable regular file of at most
// kMaxSpellFileBytes.
bool ReadSpellFile(const std::string& path, std::string& text);

}  // namespace orthokit
