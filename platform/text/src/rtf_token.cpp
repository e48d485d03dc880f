/*
 * Reads RTF control words and \'hh escapes at a position in a text, checking every index against
 * the text's size. Neither reader allocates. A control word's name is a view into the caller's
 * text and is valid only while that text lives.
 */
#include "platform/text/rtf_token.h"

namespace platform::text {
namespace {

bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsAsciiLetter(char c) { return IsAsciiLower(c) || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ReadRtfControlWord(std::string_view text, size_t pos, RtfControlWord& word,
                        RtfWordLetters letters) {
  const size_t n = text.size();
  const bool lower_only = letters == RtfWordLetters::kLowerCase;
  size_t k = pos + 1;
  while (k < n && (lower_only ? IsAsciiLower(text[k]) : IsAsciiLetter(text[k]))) ++k;
  if (k == pos + 1 || pos >= n) return false;
  word.name = text.substr(pos + 1, k - pos - 1);
  bool negative = false;
  // For example, \fs-24 x gives name fs, parameter -24, two digits, and `end` just after the
  // space. In \b-x the '-' is not followed by a digit, so it stays outside the word.
  if (k + 1 < n && text[k] == '-' && IsAsciiDigit(text[k + 1])) {
    negative = true;
    ++k;
  }
  long long value = 0;
  const size_t first_digit = k;
  while (k < n && IsAsciiDigit(text[k])) {
    value = value * 10 + (text[k] - '0');
    // Capping after each digit keeps value * 10 within long long, however many digits follow.
    if (value > kRtfParameterCap) value = kRtfParameterCap;
    ++k;
  }
  word.digits = k - first_digit;
  word.has_parameter = word.digits > 0;
  word.parameter = negative ? -value : value;
  if (k < n && text[k] == ' ') ++k;
  word.end = k;
  return true;
}

int ReadRtfHexEscape(std::string_view text, size_t pos) {
  // Needs four bytes from `pos`, so an escape cut at the end of the text gives -1.
  if (pos + 3 >= text.size() || text[pos] != '\\' || text[pos + 1] != '\'') return -1;
  const int hi = HexDigit(text[pos + 2]);
  const int lo = HexDigit(text[pos + 3]);
  return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

}  // namespace platform::text
