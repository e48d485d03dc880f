// Addresses, e-mail addresses and paths: text that stays byte for byte.
#include <algorithm>

#include "platform/text/case_table.h"
#include "qob/analysis/not_translate_marks.h"

namespace qob {
namespace {

bool IsAlnum(char c) {
  const auto b = static_cast<unsigned char>(c);
  return platform::text::IsLetter(b) || platform::text::IsDigit(b);
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Where a unit stops: a blank, a quote or an angle bracket.
bool EndsUnit(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '"' || c == '<' || c == '>' ||
         c == '\xAB' || c == '\xBB' || c == '\x93' || c == '\x94';
}

// Whether a unit may start at `at`: the start of a word.
bool WordStart(std::string_view text, size_t at) {
  if (at == 0) return true;
  const char before = text[at - 1];
  return !IsAlnum(before) && std::string_view("._-/\\@:~%+").find(before) == std::string_view::npos;
}

// "scheme://x", "www.x", "mailto:x".
bool IsAddress(std::string_view word) {
  if (word.size() > 4 && platform::text::ToLower(word.substr(0, 4)) == "www." &&
      IsAlnum(word[4])) {
    return true;
  }
  if (word.size() > 7 && platform::text::ToLower(word.substr(0, 7)) == "mailto:") return true;
  size_t i = 0;
  if (word.empty() || !IsAsciiLetter(word[0])) return false;
  while (i < word.size() && (IsAsciiLetter(word[i]) || (word[i] >= '0' && word[i] <= '9') ||
                             word[i] == '+' || word[i] == '.' || word[i] == '-')) {
    ++i;
  }
  return i >= 2 && word.substr(i, 3) == "://" && word.size() > i + 3;
}

// name@domain.tld: letters before the "@", a dot with letters on both
// sides after it.
bool IsMailAddress(std::string_view word) {
  const size_t at = word.find('@');
  if (at == 0 || at == std::string_view::npos || at + 1 >= word.size()) return false;
  const std::string_view domain = word.substr(at + 1);
  const size_t dot = domain.rfind('.');
  return IsAlnum(word[at - 1]) && dot != std::string_view::npos && dot > 0 && dot + 1 < domain.size() &&
         IsAlnum(domain[0]) && IsAlnum(domain[dot + 1]);
}

// "C:\x", "\\server\x", "/dir/x".
bool IsPath(std::string_view word) {
  if (word.size() > 3 && IsAsciiLetter(word[0]) && word[1] == ':' && word[2] == '\\') return true;
  if (word.size() > 2 && word[0] == '\\' && word[1] == '\\' && IsAlnum(word[2])) return true;
  if (word.size() > 1 && word[0] == '/' && IsAlnum(word[1])) {
    return word.find('/', 1) != std::string_view::npos;
  }
  return false;
}

// The length of `word` without the punctuation that ends the sentence or
// the clause it stands in, or a closing bracket it does not open.
size_t WithoutClosingPunctuation(std::string_view word) {
  size_t n = word.size();
  while (n > 0) {
    const char c = word[n - 1];
    if (std::string_view(".,;:!?'").find(c) != std::string_view::npos) {
      --n;
      continue;
    }
    const char opener = c == ')' ? '(' : c == ']' ? '[' : '\0';
    if (opener != '\0') {
      const std::string_view kept = word.substr(0, n);
      if (std::count(kept.begin(), kept.end(), opener) < std::count(kept.begin(), kept.end(), c)) {
        --n;
        continue;
      }
    }
    break;
  }
  return n;
}

// The units of `text`, a stretch outside marked spans, at offset `base`.
void UnitsIn(std::string_view text, size_t base, std::vector<NotTranslateSpan>& units) {
  size_t i = 0;
  while (i < text.size()) {
    if (EndsUnit(text[i]) || !WordStart(text, i)) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && !EndsUnit(text[end])) ++end;
    std::string_view word = text.substr(i, end - i);
    // A bracket or quote that opens the word is not part of it.
    size_t lead = 0;
    while (lead < word.size() && std::string_view("([{'\x91").find(word[lead]) != std::string_view::npos) ++lead;
    word.remove_prefix(lead);
    word = word.substr(0, WithoutClosingPunctuation(word));
    if (IsAddress(word) || IsMailAddress(word) || IsPath(word)) {
      units.push_back({base + i + lead, base + i + lead + word.size(), true});
    }
    i = end;
  }
}

}  // namespace

std::vector<NotTranslateSpan> FindWrittenUnits(std::string_view text) {
  std::vector<NotTranslateSpan> units;
  UnitsIn(text, 0, units);
  return units;
}

std::vector<NotTranslateSpan> FindUntranslatedSpans(std::string_view text, std::string_view begin,
                                                    std::string_view end) {
  std::vector<NotTranslateSpan> spans;
  size_t at = 0;
  for (const NotTranslateSpan& span : FindNotTranslateSpans(text, begin, end)) {
    UnitsIn(text.substr(at, span.begin - at), at, spans);
    spans.push_back(span);
    if (span.end == std::string_view::npos) return spans;
    at = span.After(end.size());
  }
  UnitsIn(text.substr(at), at, spans);
  return spans;
}

}  // namespace qob
