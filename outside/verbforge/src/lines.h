// Splitting a data file into directive lines.
//
// A line is: a keyword, blank-separated head fields, and optionally ":"
// followed by a list of ";"-separated items (trimmed; blanks inside an item
// are kept). "#" at the start of a line begins a comment; blank lines are
// skipped; a final "\r" is dropped. Every length and count is bounded, and
// an error names the file and line. The views point into the text given to
// the reader, which must outlive them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace verbforge {

inline constexpr size_t kMaxLineBytes = 4096;
inline constexpr size_t kMaxHeadFields = 48;
inline constexpr size_t kMaxListItems = 64;

struct Line {
  int number = 0;
  std::string_view keyword;
  std::vector<std::string_view> head;  // fields after the keyword
  bool has_list = false;
  std::vector<std::string_view> list;
};

class LineReader {
 public:
  LineReader(std::string_view text, std::string file);

  // The next directive line; false at the end or on an error (see error()).
  bool Next(Line& line);
  // The same in two steps, for a reader that handles some lines from their
  // text: the next directive line's text, its blanks trimmed and checked as
  // Next checks it, then (when wanted) its fields. False at the end or on
  // an error.
  bool NextText(std::string_view& text);
  bool Split(std::string_view text, Line& line);
  // The number of the line NextText gave last.
  int number() const { return number_; }

  const std::string& error() const { return error_; }
  const std::string& file() const { return file_; }
  // "file:line: message", for errors found while handling a line.
  std::string Where(int line, const std::string& message) const;

 private:
  // True when no line holds a control character (a NUL, or a CR other
  // than the one that may end a line): lines need not be checked one by
  // one.
  static bool HasNoControls(std::string_view text);

  std::string_view text_;
  std::string file_;
  bool plain_ = false;
  size_t pos_ = 0;
  int number_ = 0;
  std::string error_;
};

}  // namespace verbforge
