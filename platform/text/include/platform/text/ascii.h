// Small helpers on Windows-1252 text: trimming, blank tests, ASCII-only case
// mapping, and prefix and suffix tests without case (those fold through the
// one case table). They are the one home of these helpers; a caller that needs
// another rule (other blanks, a path's separators) says so where it keeps its
// own.
//
// Header-only, pure and thread-safe. Trim returns a view into its argument,
// so the caller keeps the text alive while it uses the result.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/case_table.h"

namespace platform::text {

// Blank and tab: what the system trims from fields and key texts.
inline constexpr std::string_view kBlanks = " \t";
// Blank, tab, carriage return and line feed: what it trims from lines.
inline constexpr std::string_view kBlanksAndLineEnds = " \t\r\n";
// The six white-space bytes of the case table's IsSpace.
inline constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

// True for a blank or a tab.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// True for a blank, tab, carriage return or line feed.
constexpr bool IsBlankOrLineEnd(char c) { return IsBlank(c) || c == '\r' || c == '\n'; }

// `text` without the leading characters found in `chars`.
constexpr std::string_view TrimLeft(std::string_view text, std::string_view chars = kBlanks) {
  const size_t first = text.find_first_not_of(chars);
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}
// `text` without the trailing characters found in `chars`.
constexpr std::string_view TrimRight(std::string_view text, std::string_view chars = kBlanks) {
  const size_t last = text.find_last_not_of(chars);
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}
// `text` without the leading and trailing characters found in `chars`.
constexpr std::string_view Trim(std::string_view text, std::string_view chars = kBlanks) {
  return TrimRight(TrimLeft(text, chars), chars);
}

// A-Z to a-z; every other byte unchanged (accented letters included).
constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
// a-z to A-Z; every other byte unchanged (accented letters included).
constexpr char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whole-text forms of AsciiLower and AsciiUpper.
inline std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiLower(c);
  return out;
}
inline std::string AsciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiUpper(c);
  return out;
}

// Whether `text` begins (ends) with `affix`, compared without case through
// the case table (EqualsNoCase).
inline bool StartsWithNoCase(std::string_view text, std::string_view affix) {
  return text.size() >= affix.size() && EqualsNoCase(text.substr(0, affix.size()), affix);
}
inline bool EndsWithNoCase(std::string_view text, std::string_view affix) {
  return text.size() >= affix.size() &&
         EqualsNoCase(text.substr(text.size() - affix.size()), affix);
}

}  // namespace platform::text
