/*
 * Small byte-level string helpers for paths, splitting, suffix rewriting, number parsing,
 * replacing and accent folding; each works on its arguments alone and shares no state. Separator
 * and removal sets are any set of single bytes tested through IsSeparator, and the one table,
 * built at compile time, gives the byte RemoveAccents writes for each byte.
 */
#include "qob/pattern/text_utils.h"

#include <algorithm>
#include <array>
#include <climits>
#include <limits>
#include <utility>

#include "platform/text/case_table.h"

namespace qob {
namespace {

bool IsSeparator(std::string_view separators, char c) {
  return separators.find(c) != std::string_view::npos;
}

// The byte that RemoveAccents puts in place of each byte.
constexpr std::array<unsigned char, 256> kUnaccented = [] {
  // Starts as the identity, so every byte not named below maps to itself.
  std::array<unsigned char, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
  auto map = [&t](std::string_view from, std::string_view to) {
    for (size_t i = 0; i < from.size(); ++i) {
      t[static_cast<unsigned char>(from[i])] = static_cast<unsigned char>(to[i]);
    }
  };
  map("\xE1\xE9\xED\xF3\xFA", "aeiou");  // á é í ó ú
  map("\xC1\xC9\xCD\xD3\xDA", "AEIOU");  // Á É Í Ó Ú
  map("\xE2\xEA\xEE\xF4\xFB", "aeiou");  // â ê î ô û
  map("\xC2\xCA\xCE\xD4", "AEIO");       // Â Ê Î Ô
  map("\xE3\xF5", "ao");                 // ã õ
  map("\xC3\xD5", "AO");                 // Ã Õ
  map("\xE0\xE8\xEC\xF2\xF9", "aeiou");  // à è ì ò ù
  map("\xC0\xC8\xCC\xD2\xD9", "AEIOU");  // À È Ì Ò Ù
  return t;
}();

}  // namespace

// Trailing dots of the path and leading dots of the extension are dropped first, so "a." with
// ".txt" gives "a.txt". A dot counts as the old extension only after the last slash or backslash:
// "dir.v1/file" with "txt" gives "dir.v1/file.txt".
void ChangeFileExtension(std::string& path, std::string_view extension) {
  while (!path.empty() && path.back() == '.') path.pop_back();
  while (!extension.empty() && extension.front() == '.') extension.remove_prefix(1);
  const size_t last_separator = path.find_last_of("\\/");
  const size_t dot = path.rfind('.');
  if (dot != std::string::npos && (last_separator == std::string::npos || dot > last_separator)) {
    path.erase(dot);
  }
  path.push_back('.');
  path.append(extension);
}

int GetWindowsMajorVersion() { return 6; }

// Skips blanks, takes one sign, then digits; the magnitude is held at INT_MAX + 1, so a negative
// overflow ends at INT_MIN and a positive one at INT_MAX. Null or no digits gives 0.
int LeadingDecimal(const char* text) {
  if (text == nullptr) return 0;
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  long long value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(value);
}

// Appends without clearing array, keeping empty pieces: "a,,b" with "," gives "a", "", "b". An
// empty text adds nothing, but a lone separator adds two empty pieces.
void SplitToArray(std::string_view text, std::vector<std::string>& array,
                  std::string_view separators) {
  if (text.empty()) return;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsSeparator(separators, text[i])) {
      array.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  array.emplace_back(text.substr(start));
}

// Keeps the remaining pieces in their order.
void DropEmptyPieces(std::vector<std::string>& array) {
  array.erase(
      std::remove_if(array.begin(), array.end(), [](const std::string& s) { return s.empty(); }),
      array.end());
}

// Separators become tokens too: a run of one repeated separator byte is a single token, so "a  b"
// with " " gives "a", "  ", "b"; differing separators side by side make separate tokens.
void TokenizeText(std::string_view text, std::vector<std::string>& array,
                  std::string_view separators) {
  size_t i = 0;
  while (i < text.size()) {
    size_t j = i;
    if (IsSeparator(separators, text[i])) {
      while (j < text.size() && text[j] == text[i]) ++j;
    } else {
      while (j < text.size() && !IsSeparator(separators, text[j])) ++j;
    }
    array.emplace_back(text.substr(i, j - i));
    i = j;
  }
}

// The list is "from,to;from,to"; items without a comma are skipped, only the first item whose from
// ends word is applied, and tail is appended either way: "city" with "y,ie" and "s" gives
// "cities".
void SplitPairList(std::string& word, std::string_view list, std::string_view tail) {
  while (!list.empty()) {
    const size_t end = list.find(';');
    const std::string_view item = list.substr(0, end);
    list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    const size_t comma = item.find(',');
    if (comma == std::string_view::npos) continue;
    const std::string_view from = item.substr(0, comma);
    const std::string_view to = item.substr(comma + 1);
    if (from.size() <= word.size() &&
        std::string_view(word).substr(word.size() - from.size()) == from) {
      word.replace(word.size() - from.size(), from.size(), to);
      break;
    }
  }
  word.append(tail);
}

// Clamps the magnitude to INT_MAX before the sign, so the result lies in -INT_MAX..INT_MAX.
long long LeadingInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && platform::text::IsSpace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > std::numeric_limits<int>::max()) value = std::numeric_limits<int>::max();
  }
  return negative ? -value : value;
}

void RemoveChars(std::string& text, std::string_view chars) {
  text.erase(
      std::remove_if(text.begin(), text.end(), [chars](char c) { return IsSeparator(chars, c); }),
      text.end());
}

// Replaces left to right without overlap: "aaa" with "aa" to "b" gives "ba".
void ReplaceEvery(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return;
  std::string out;
  size_t start = 0;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
    out.append(text, start, at - start);
    out += to;
    start = at + from.size();
  }
  // Nothing found leaves start at 0, so text is left as it is, with no copy.
  if (start == 0) return;
  out.append(text, start, std::string::npos);
  text = std::move(out);
}

void CapitalizeFirst(std::string& text) {
  if (!text.empty()) {
    text[0] = static_cast<char>(platform::text::ToUpper(static_cast<unsigned char>(text[0])));
  }
}

// One byte in, one byte out, so the length never changes.
void RemoveAccents(std::string& text) {
  for (char& c : text) c = static_cast<char>(kUnaccented[static_cast<unsigned char>(c)]);
}

}  // namespace qob
