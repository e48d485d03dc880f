// The lexer of the rule-file language. Internal to the rule library.
//
// The text is Windows-1252. Blanks, tabs, line ends and "//" comments
// separate tokens; each LF outside a string counts a line. Strings run
// between double or single quotes (no escapes, line ends allowed). A word
// starts with a letter (ASCII or an accented Windows-1252 letter) and goes
// on with letters and digits; it is upper-cased and is a keyword, a STRING
// of one or two characters, or an IDENTIFIER. Digits make a NUMERO. Any
// other byte is a token of its own (bytes from 0x80 as negative numbers),
// which the grammar refuses unless it is one of its punctuation marks. A
// NUL byte ends the text only when nothing but NUL bytes follows it.
//
// The lexer borrows the text, which must outlive it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/case_table.h"

namespace qob::rules_internal {

struct TokenValue {
  int token = 0;
  int32_t number = 0;  // NUMERO: the value, held at INT32_MAX when larger
  std::string text;    // STRING and IDENTIFIER: the value
  int line = 1;        // line on which the token starts
};

class RuleLexer {
 public:
  explicit RuleLexer(std::string_view text);

  // Reads the next token into `value` and returns its number.
  int Next(TokenValue& value);

  // Text of the last token (the string without quotes, the upper-cased
  // word, the digits or the single character; empty at the end).
  const std::string& LastTokenText() const { return last_text_; }
  int Line() const { return line_; }
  // Read position: just after the last token.
  size_t Position() const { return pos_; }
  std::string_view Text() const { return text_; }

 private:
  void SkipToLineEnd();

  std::string_view text_;
  size_t end_;  // the text without the NUL bytes that end it
  size_t pos_ = 0;
  int line_ = 1;
  std::string last_text_;
};

// A letter of the rule files' alphabet or a digit: what a name is made of.
inline bool IsWordChar(unsigned char c) {
  return platform::text::IsLetter(c) || (c >= '0' && c <= '9');
}

}  // namespace qob::rules_internal
