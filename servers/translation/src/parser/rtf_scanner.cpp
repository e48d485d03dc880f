// The RTF side of the scanner: escapes, \u characters with their fallback,
// control symbols, control words and groups.
#include <limits>

#include "char_table.h"
#include "platform/text/codec.h"
#include "platform/text/rtf_token.h"
#include "scanner.h"

namespace glosshub::parser {
namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A control word at `i` ("\" there): its letters end at `*letters_end`,
// its value and whether digits followed in `*value` and `*has_value`, its
// space delimiter included in the returned end. 0 letters: returns i.
size_t ControlWordEnd(std::string_view t, size_t i, size_t* letters_end, long long* value,
                      bool* has_value) {
  platform::text::RtfControlWord word;
  if (!platform::text::ReadRtfControlWord(t, i, word)) return i;
  if (letters_end) *letters_end = i + 1 + word.name.size();
  if (has_value) *has_value = word.has_parameter;
  if (value) *value = word.parameter;
  return word.end;
}

}  // namespace

void Scanner::BuildRtfIndex() {
  rtf_built_ = true;
  std::vector<size_t> open;
  std::vector<int> uc{1};
  const size_t n = text_.size();
  for (size_t k = 0; k < n;) {
    const char c = text_[k];
    if (c == '{') {
      open.push_back(k);
      uc.push_back(uc.back());
      ++k;
    } else if (c == '}') {
      if (!open.empty()) {
        group_close_[open.back()] = k;
        open.pop_back();
        uc.pop_back();
      }
      ++k;
    } else if (c == '\\' && (k + 1 >= n || !IsAsciiLetter(text_[k + 1]))) {
      k += 2;  // an escape or control symbol: its brace counts for nothing
    } else if (c == '\\') {
      size_t letters = 0;
      long long value = 0;
      bool has_value = false;
      const size_t end = ControlWordEnd(text_, k, &letters, &value, &has_value);
      const std::string_view word = text_.substr(k + 1, letters - k - 1);
      if (word == "uc" && has_value) {
        uc.back() = static_cast<int>(std::min<long long>(std::max<long long>(value, 0), 16));
      } else if (word == "u" && has_value && uc.back() != 1) {
        uc_at_[k] = uc.back();
      }
      k = end;
      if (word == "bin" && has_value && value > 0) {
        // Raw data follows: never past the text's end.
        k += static_cast<size_t>(std::min<long long>(value, static_cast<long long>(n - k)));
      }
    } else {
      ++k;
    }
  }
}

int Scanner::FallbackCount(size_t u) const {
  const auto it = uc_at_.find(u);
  return it == uc_at_.end() ? 1 : it->second;
}

Char Scanner::ReadRtfEscape(size_t i) {
  Char c{'\\', i, i + 1, false, false, false};
  const size_t n = text_.size();
  if (i + 1 >= n) return c;
  const char next = text_[i + 1];
  auto decoded = [&](char byte, size_t end) {
    c.byte = byte;
    c.end = end;
    c.decoded = true;
    return c;
  };
  auto unit = [&](size_t end) {
    c.byte = '\x01';  // no word flag: markup outside sentences, a piece inside
    c.end = end;
    c.piece = true;
    return c;
  };
  if (next == '{' || next == '}' || next == '\\') return decoded(next, i + 2);
  if (next == '~') return decoded(' ', i + 2 < n && text_[i + 2] == ' ' ? i + 3 : i + 2);
  if (next == '\'') {
    const int value = platform::text::ReadRtfHexEscape(text_, i);
    if (value < 0) return c;
    return value >= 33 ? decoded(static_cast<char>(value), i + 4) : unit(i + 4);
  }
  if (next == '_' || next == '-' || next == '|' || next == ':') return unit(i + 2);
  if (!IsAsciiLetter(next)) return c;
  size_t letters = 0;
  long long value = 0;
  bool has_value = false;
  const size_t end = ControlWordEnd(text_, i, &letters, &value, &has_value);
  const std::string_view word = text_.substr(i + 1, letters - i - 1);
  const bool quote_follows = letters >= n || text_[letters] == ' ' || text_[letters] == '\\';
  if (!has_value && quote_follows) {
    const size_t after = letters < n && text_[letters] == ' ' ? letters + 1 : letters;
    if (word == "rquote" || word == "lquote") return decoded('\'', after);
    if (word == "rdblquote" || word == "ldblquote") return decoded('"', after);
  }
  if (word != "u" || !has_value) return c;
  // \uN and its fallback: one character or one \'hh per count.
  if (!rtf_built_) BuildRtfIndex();
  size_t k = end;
  for (int left = FallbackCount(i); left > 0 && k < n; --left) {
    if (text_[k] == '\\' && k + 3 < n && text_[k + 1] == '\'') {
      k += 4;
    } else if (text_[k] == '\\' || text_[k] == '{' || text_[k] == '}') {
      break;
    } else {
      ++k;
    }
  }
  const long long code = ((value % 65536) + 65536) % 65536;
  unsigned char byte = 0;
  // A fallback holding the placeholder byte keeps the whole control as one
  // unit, written back as it stood, whatever character it decodes to.
  const bool placeholder_in_fallback =
      text_.substr(end, k - end).find(kPlaceholder) != std::string_view::npos;
  if (code != 0 && !placeholder_in_fallback &&
      platform::text::CodePointToCp1252(static_cast<char32_t>(code), byte) &&
      byte != static_cast<unsigned char>(kPlaceholder)) {
    return decoded(static_cast<char>(byte), k);
  }
  return unit(k);
}

bool Scanner::ReadControl(size_t i, Control& control) {
  const size_t n = text_.size();
  size_t j = i;
  bool group = false, star = false;
  if (j < n && text_[j] == '{') {
    size_t k = j + 1;
    while (k < n && IsBlank(text_[k])) ++k;
    if (k >= n || text_[k] != '\\') return false;
    group = true;
    j = k;
    if (j + 1 < n && text_[j + 1] == '*') {
      k = j + 2;
      while (k < n && IsBlank(text_[k])) ++k;
      if (k >= n || text_[k] != '\\') return false;
      star = true;
      j = k;
    }
  }
  if (j >= n || text_[j] != '\\') return false;
  size_t letters = 0;
  const size_t end = ControlWordEnd(text_, j, &letters, nullptr, nullptr);
  if (end == j) return false;
  control.word.assign(text_.substr(j + 1, letters - j - 1));
  control.end = end;
  control.skipped = false;
  // Shape properties ("{\sp{\sn ...}{\sv ...}}") are skipped like
  // destinations, so their names and values never reach the engine.
  if (group && (star || IsSkippedDestination(control.word) || control.word == "sp")) {
    if (!rtf_built_) BuildRtfIndex();
    const auto close = group_close_.find(i);
    if (close != group_close_.end()) {
      control.end = close->second + 1;
      control.skipped = true;
    }
  }
  return true;
}

size_t Scanner::ControlRunEnd(size_t i, bool& ends) {
  const size_t n = text_.size();
  ends = false;
  size_t k = i;
  while (k < n) {
    const char c = text_[k];
    if (c == '}') {
      ++k;
      while (k < n && (text_[k] == '\r' || text_[k] == '\n')) ++k;
      continue;
    }
    if (c == '\t') {
      size_t m = k + 1;
      while (m < n && IsBlank(text_[m])) ++m;
      if (k > i && m < n && IsUpper(text_[m])) ends = true;
      break;
    }
    if (c != '\\' && c != '{') break;
    if (c == '\\' && ReadChar(k).end != k + 1) break;  // an escape or unit, not a word
    Control control;
    if (!ReadControl(k, control)) break;
    if (IsBlockControlWord(control.word)) ends = true;
    k = control.end;
    while (k < n && (text_[k] == '\r' || text_[k] == '\n')) ++k;
  }
  return k;
}

}  // namespace glosshub::parser
