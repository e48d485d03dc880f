// Scanner: reads characters, HTML tags and not-translate marks from one
// text for one parse. It remembers what its searches found (the closing
// text of each skipped block, the next ">" outside quotes from every
// position), so probing the same stretch again costs nothing more and a
// whole parse stays linear in the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <string>
#include <string_view>
#include <vector>

#include "glosshub/text_parser.h"

namespace glosshub::parser {

inline constexpr size_t kNone = static_cast<size_t>(-1);

// One character as read: a byte, or a decoded entity spanning several.
struct Char {
  char byte = 0;
  size_t start = 0;
  size_t end = 0;         // one past its last byte
  bool decoded = false;   // an entity: its raw text is [start, end)
  bool nbsp = false;      // the entity &nbsp; (any case)
  bool piece = false;     // a unit kept as it is (an RTF control symbol, an HTML
                          // reference to a character the code page lacks): a
                          // piece of its own in a sentence
};

// One RTF control text: a control word with its parameter and delimiter,
// a group opening ("{\b "), or a whole skipped group.
struct Control {
  size_t end = 0;
  std::string word;
  bool skipped = false;
};

// One HTML tag as read.
struct Tag {
  size_t start = 0;
  size_t end = 0;      // one past its ">" (or past a skipped block's closing text)
  std::string name;    // upper-cased
  bool end_tag = false;
};

class Scanner {
 public:
  Scanner(std::string_view text, TextFormat format, std::string_view begin_mark,
          std::string_view end_mark, IHtmlModify* modify);

  std::string_view Text() const { return text_; }
  size_t Size() const { return text_.size(); }
  TextFormat Format() const { return format_; }
  char At(size_t i) const { return i < text_.size() ? text_[i] : '\0'; }

  // The character at `i` (i < Size()).
  Char ReadChar(size_t i);

  // The tag at `i` ("<" there), or false.
  bool ReadTag(size_t i, Tag& tag);
  // The text of a tag being consumed: what an attached HtmlModify makes of it.
  std::string TagText(const Tag& tag);

  // RTF: the control text at `i` ("\" or "{"), or false.
  bool ReadControl(size_t i, Control& control);
  // RTF: the end of the run of control texts and closing braces at `i` (the
  // line ends after a closing brace with it); `i` when none starts there.
  // `ends` is set when the run holds a block control word or stops at a tab
  // followed by an upper-case letter.
  size_t ControlRunEnd(size_t i, bool& ends);

  // Not-translate marks at `i`: consumes a mark that changes the depth and
  // returns its length (0: no mark consumed).
  size_t ConsumeMark(size_t i);
  int Depth() const { return depth_; }
  const std::string& BeginMark() const { return begin_mark_; }
  const std::string& EndMark() const { return end_mark_; }

 private:
  // The first ">" at or after `from` outside double quotes (quotes open at
  // `from`), or kNone.
  size_t NextCloseAngle(size_t from);
  // Case-insensitive search of `closing` ("</SCRIPT>", "-->") from `from`.
  size_t FindClosing(const std::string& closing, size_t from);

  std::string_view text_;
  TextFormat format_;
  std::string begin_mark_;
  std::string end_mark_;
  IHtmlModify* modify_;
  int depth_ = 0;
  // next_close_[i]: the first ">" at or after i outside quotes (quotes
  // counted from i); built on first use.
  std::vector<uint32_t> next_close_;
  bool close_built_ = false;
  // RTF: the matching "}" of every "{" (escapes and \bin data passed over)
  // and the \uc count in force at every \u whose count is not 1; built
  // in one pass on first use.
  void BuildRtfIndex();
  // RTF: the character at a "\" (itself when nothing is decoded there).
  Char ReadRtfEscape(size_t i);
  int FallbackCount(size_t u) const;
  bool rtf_built_ = false;
  std::unordered_map<size_t, size_t> group_close_;
  std::unordered_map<size_t, int> uc_at_;
  // The last tag name scanned: [from, end) holds no blank and no ">".
  size_t name_scan_from_ = kNone;
  size_t name_scan_end_ = kNone;
  // Per closing text: the last search's start and what it found.
  std::map<std::string, std::pair<size_t, size_t>> closing_found_;
};

}  // namespace glosshub::parser
