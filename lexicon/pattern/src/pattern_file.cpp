/*
 * Reads pattern files record by record. OpenPatternFile turns a path into the native form and
 * opens the file. A LineReader then hands out its lines, with line ends removed and over-long
 * lines split. ReadRecord groups one to three lines into a PatternRecord, replacing escapes in
 * each line and reading the id line with ParseIdLine. Any result other than kLine is passed
 * straight back to the caller.
 */
#include "pattern_file.h"

#include <cerrno>
#include <climits>
#include <system_error>

#include "platform/system/paths.h"
#include "platform/text/case_table.h"

namespace qob::pattern_internal {

void ReplaceLineEscapes(std::string& line) {
  // Escapes never overlap (the second character of one is a letter), so one
  // pass from the start gives what replacing each escape in turn gives.
  size_t out = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '\\' && i + 1 < line.size()) {
      switch (line[i + 1]) {
        case 'n':
        case 'N':
          c = '\n';
          ++i;
          break;
        case 'r':
        case 'R':
          c = '\r';
          ++i;
          break;
        case 't':
        case 'T':
          c = '\t';
          ++i;
          break;
        default:
          break;
      }
    }
    // out never passes i, so each write lands on a character already read.
    line[out++] = c;
  }
  line.resize(out);
}

int ParseIdLine(std::string_view line) {
  size_t i = 0;
  while (i < line.size() && platform::text::IsSpace(static_cast<unsigned char>(line[i]))) ++i;
  bool negative = false;
  if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
  long long value = 0;
  for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
    value = value * 10 + (line[i] - '0');
    // The cap keeps the sum from overflowing on long digit runs and still lets "-2147483648"
    // negate to INT_MIN, while "99999999999" caps at 2147483648 and becomes INT_MAX below.
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

LineReader::Result LineReader::Next(std::string& line) {
  line.clear();
  int c = std::getc(file_);
  // A file ending in "\n" gives no empty line after it; end of file with nothing read is kEnd.
  if (c == EOF) {
    if (std::ferror(file_)) {
      error_ = "read error";
      return Result::kError;
    }
    return Result::kEnd;
  }
  // With a limit of 4, "abcd\n" gives "abcd", then the next call reads only the newline and
  // returns an empty line.
  for (; c != EOF && c != '\n'; c = std::getc(file_)) {
    line.push_back(static_cast<char>(c));
    // A longer line is read as several: the rest is the next line.
    if (line.size() >= max_line_) return Result::kLine;
  }
  if (c == EOF && std::ferror(file_)) {
    error_ = "read error";
    return Result::kError;
  }
  // Only a "\r" before a "\n" is dropped; one right before end of file stays in the line.
  if (c == '\n' && !line.empty() && line.back() == '\r') line.pop_back();
  return Result::kLine;
}

LineReader::Result ReadRecord(LineReader& reader, bool numbered, bool replacing,
                              PatternRecord& record) {
  using Result = LineReader::Result;
  std::string line;
  // Records read without an id line keep -1, and a replacement cleared below keeps no text from
  // the previous record.
  record.id = -1;
  if (numbered) {
    if (const Result r = reader.Next(line); r != Result::kLine) return r;
    ReplaceLineEscapes(line);
    record.id = ParseIdLine(line);
  }
  if (const Result r = reader.Next(record.pattern); r != Result::kLine) return r;
  ReplaceLineEscapes(record.pattern);
  record.replacement.clear();
  if (replacing) {
    if (const Result r = reader.Next(record.replacement); r != Result::kLine) return r;
    ReplaceLineEscapes(record.replacement);
  }
  return Result::kLine;
}

std::FILE* OpenPatternFile(std::string_view path, std::string* error) {
  // "\" and "/" both separate names; a drive letter goes through the drive
  // map; the file system takes the UTF-8 form.
  std::string native;
  if (!platform::system::ToNativePath(path, native)) {
    *error = "cannot open the pattern file " + std::string(path) + ": not a usable path";
    return nullptr;
  }
  std::FILE* file = std::fopen(native.c_str(), "rbe");
  if (file == nullptr) {
    *error = "cannot open the pattern file " + native + ": " +
             std::error_code(errno, std::generic_category()).message();
  }
  return file;
}

}  // namespace qob::pattern_internal
