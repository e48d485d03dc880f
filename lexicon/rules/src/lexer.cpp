/*
 * Splits rule text into tokens on demand. Each Next call skips blanks, line ends and comments,
 * then returns one token, advances pos_ and line_, and records the token's text for LastTokenText.
 * The constructor sets end_ to leave out trailing NUL bytes, so only NULs followed by other bytes
 * become kNulChar tokens.
 */
#include "lexer.h"

#include <climits>

#include "platform/text/case_table.h"
#include "tokens.h"

namespace qob::rules_internal {
namespace {

bool IsWordStart(unsigned char c) { return platform::text::IsLetter(c); }

bool IsDigitChar(unsigned char c) { return c >= '0' && c <= '9'; }

}  // namespace

// "AB\0\0" gives end_ 2, while "A\0B" keeps end_ 3.
RuleLexer::RuleLexer(std::string_view text) : text_(text), end_(text.size()) {
  while (end_ > 0 && text_[end_ - 1] == '\0') --end_;
}

void RuleLexer::SkipToLineEnd() {
  while (pos_ < text_.size() && text_[pos_] != '\r' && text_[pos_] != '\n' && text_[pos_] != '\0') {
    ++pos_;
  }
}

int RuleLexer::Next(TokenValue& value) {
  value.number = 0;
  value.text.clear();
  for (;;) {
    if (pos_ >= end_) {
      // pos_ jumps to the full size, so Position reports the end even when trailing NULs were
      // skipped.
      pos_ = text_.size();
      last_text_.clear();
      value.line = line_;
      return value.token = kEnd;
    }
    const unsigned char c = static_cast<unsigned char>(text_[pos_]);
    if (c == ' ' || c == '\t' || c == '\r') {
      ++pos_;
      continue;
    }
    if (c == '\n') {
      ++pos_;
      ++line_;
      continue;
    }
    // Stops before the line end, which the next turn counts.
    if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
      SkipToLineEnd();
      continue;
    }
    value.line = line_;
    const size_t start = pos_;
    if (c == '"' || c == '\'') {
      // A string ends at the same quote; one left open runs to the end of
      // the text (or to a NUL, which then shows as an error of its own).
      size_t end = start + 1;
      while (end < text_.size() && text_[end] != static_cast<char>(c) && text_[end] != '\0') ++end;
      value.text.assign(text_.substr(start + 1, end - start - 1));
      // An LF inside a string does not advance line_. For an unclosed string cut by a NUL, pos_
      // stops on the NUL, and the next call returns kNulChar.
      pos_ = (end < text_.size() && text_[end] == static_cast<char>(c)) ? end + 1 : end;
      last_text_ = value.text;
      return value.token = kString;
    }
    if (IsWordStart(c)) {
      size_t end = start;
      while (end < text_.size() && IsWordChar(static_cast<unsigned char>(text_[end]))) ++end;
      pos_ = end;
      std::string word = platform::text::ToUpper(text_.substr(start, end - start));
      last_text_ = word;
      // A nonzero lookup is a keyword. Other words of one or two characters are strings: "ab"
      // gives STRING "AB", and "abc" gives IDENTIFIER.
      if (const int keyword = LookupKeyword(word)) return value.token = keyword;
      value.text = std::move(word);
      return value.token = value.text.size() <= 2 ? kString : kIdentifier;
    }
    if (IsDigitChar(c)) {
      int64_t n = 0;
      size_t end = start;
      while (end < text_.size() && IsDigitChar(static_cast<unsigned char>(text_[end]))) {
        // Accumulation stops once n passes INT32_MAX, so the int64 never overflows. "99999999999"
        // is then clamped to INT32_MAX.
        if (n <= INT32_MAX) n = n * 10 + (text_[end] - '0');
        ++end;
      }
      pos_ = end;
      value.number = n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n);
      last_text_.assign(text_.substr(start, end - start));
      return value.token = kNumero;
    }
    ++pos_;
    if (c == '\0') {
      last_text_.clear();
      return value.token = kNulChar;
    }
    last_text_.assign(1, static_cast<char>(c));
    // Going through signed char makes bytes from 0x80 negative: 0x80 becomes -128.
    return value.token = static_cast<signed char>(c);
  }
}

}  // namespace qob::rules_internal
