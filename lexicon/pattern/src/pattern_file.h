// Reading pattern files: whole lines, line ends removed, escapes replaced,
// grouped into records of id, pattern and replacement lines.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace qob::pattern_internal {

// Replaces \n \N, \r \R and \t \T by a line feed, a carriage return and a
// tab, in place. A backslash before anything else stays as it is.
void ReplaceLineEscapes(std::string& line);

// The number at the start of an id line, as the usual text-to-integer
// conversion reads it: leading blanks, a sign, digits; 0 when there are
// none; clamped to the 32-bit range.
int ParseIdLine(std::string_view line);

// Reads lines of a file it borrows.
class LineReader {
 public:
  enum class Result { kLine, kEnd, kError };

  LineReader(std::FILE* file, size_t max_line_bytes) : file_(file), max_line_(max_line_bytes) {}

  // The next line without its "\n" or "\r\n"; a line longer than the limit
  // comes as several lines of the limit's length and a last one with the
  // rest. kEnd when the file has no more lines; kError for a read error.
  Result Next(std::string& line);
  const std::string& error() const { return error_; }

 private:
  std::FILE* file_;
  size_t max_line_;
  std::string error_;
};

struct PatternRecord {
  int id = -1;
  std::string pattern;
  std::string replacement;
};

// Reads the next record: the id line when `numbered`, the pattern line, and
// the replacement line when `replacing`, each with its escapes replaced.
// kEnd when the file ends before the record is whole (the part read is
// dropped).
LineReader::Result ReadRecord(LineReader& reader, bool numbered, bool replacing,
                              PatternRecord& record);

// Opens a pattern file named by a system path text for reading. Null with
// `error` set when it cannot be opened.
std::FILE* OpenPatternFile(std::string_view path, std::string* error);

}  // namespace qob::pattern_internal
