#include "translator/rtf_text.h"

#include <algorithm>
#include <cstdint>

#include "char_classes.h"
#include "platform/text/rtf_token.h"

namespace translator {
namespace {

using internal::IsAsciiDigit;
using internal::IsHexDigit;
using platform::text::ReadRtfControlWord;
using platform::text::ReadRtfHexEscape;
using platform::text::RtfControlWord;

// The splitter reads names the way the format writes them, in lower case: a
// capital after a backslash is a control symbol and ends a name.
constexpr auto kLowerCase = platform::text::RtfWordLetters::kLowerCase;

unsigned char At(std::string_view text, size_t i) { return internal::ByteAt(text, i); }

// Decoding these would make structure (braces, a backslash) or end the text.
bool StaysEscaped(int value) { return value == 0 || value == '{' || value == '}' || value == '\\'; }

// Whether the control word read ended at its delimiter space.
bool EndsWithDelimiter(std::string_view text, const RtfControlWord& word) {
  return word.end > 0 && text[word.end - 1] == ' ';
}

struct QuoteWord {
  std::string_view name;
  char quote;
};
constexpr QuoteWord kQuoteWords[] = {
    {"rquote", '\''}, {"lquote", '\''}, {"rdblquote", '"'}, {"ldblquote", '"'}};

// The quote a quote word stands for when one, without a parameter and with
// its delimiter space, is at `pos`; 0 otherwise.
char QuoteWordAt(std::string_view text, size_t pos, size_t& end) {
  RtfControlWord word;
  if (!ReadRtfControlWord(text, pos, word, kLowerCase) || word.has_parameter ||
      !EndsWithDelimiter(text, word)) {
    return 0;
  }
  for (const QuoteWord& q : kQuoteWords) {
    if (word.name == q.name) {
      end = word.end;
      return q.quote;
    }
  }
  return 0;
}

// Appends the plain text of the control word or symbol whose backslash is at
// `pos` and returns the index after it.
size_t AppendControlAsPlain(std::string_view text, size_t pos, std::string& out) {
  RtfControlWord word;
  if (ReadRtfControlWord(text, pos, word, kLowerCase)) {
    if (word.name == "tab" && !word.has_parameter) out += '\t';
    return word.end;
  }
  const int value = ReadRtfHexEscape(text, pos);
  if (value >= 0) {
    if (value != 0) out += static_cast<char>(value);
    return pos + 4;
  }
  const size_t end = FindControlWordEnd(text, pos + 1);
  const std::string_view symbol = text.substr(pos + 1, end - (pos + 1));
  if (symbol == "~") {
    out += '\xA0';
  } else if (symbol == "_") {
    out += '-';
  }
  return end;
}

}  // namespace

size_t FindControlWordEnd(std::string_view text, size_t pos) {
  pos = std::min(pos, text.size());
  const unsigned char first = At(text, pos);
  if (first == 0 || pos == 0) return pos;
  RtfControlWord word;
  if (ReadRtfControlWord(text, pos - 1, word, kLowerCase)) {
    return EndsWithDelimiter(text, word) ? word.end - 1 : word.end;
  }
  if (first != '\'') return pos + 1;
  if (ReadRtfHexEscape(text, pos - 1) >= 0) return pos + 3;
  return IsHexDigit(At(text, pos + 1)) ? pos + 2 : pos + 1;  // cut short: takes its one digit
}

size_t FindGroupEnd(std::string_view text, size_t pos) {
  const size_t n = text.size();
  size_t depth = 0;
  for (size_t i = pos; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\\') {
      ++i;  // the escaped byte, or the first letter of a word: never a brace
    } else if (c == '{') {
      ++depth;
    } else if (c == '}') {
      if (depth == 0) return i + 1;
      if (depth == 1) {
        ++i;
        while (i < n && internal::IsWhiteSpace(static_cast<unsigned char>(text[i]))) ++i;
        return i;
      }
      --depth;
    }
  }
  return n;
}

bool IsKeptControlWord(std::string_view word) {
  if (word.empty()) return false;
  const std::string_view list = internal::kKeptControlWords;
  for (size_t at = list.find(word); at != std::string_view::npos; at = list.find(word, at + 1)) {
    if (at > 0 && list[at - 1] == ',' && at + word.size() < list.size() && list[at + word.size()] == ',') {
      return true;
    }
  }
  for (std::string_view prefix : internal::kKeptWordPrefixes) {
    if (word.size() > prefix.size() && word.starts_with(prefix) &&
        IsAsciiDigit(static_cast<unsigned char>(word[prefix.size()]))) {
      return true;
    }
  }
  return false;
}

int HexToInt(std::string_view digits) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  uint32_t value = 0;  // wraps past eight digits; callers pass two
  for (char c : digits) {
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    const size_t digit = kDigits.find(lower);
    if (digit == std::string_view::npos) break;
    value = value * 16 + static_cast<uint32_t>(digit);
  }
  return static_cast<int>(value);
}

void DecodeRtfEscapes(std::string& text) {
  const std::string_view in = text;
  std::string out;
  out.reserve(in.size());
  size_t i = 0;
  while (i < in.size()) {
    if (in[i] != '\\') {
      out += in[i++];
      continue;
    }
    if (At(in, i + 1) == '\\') {
      out.append(in.substr(i, 2));
      i += 2;
      continue;
    }
    const int value = ReadRtfHexEscape(in, i);
    if (value >= 0) {
      if (StaysEscaped(value)) {
        out.append(in.substr(i, 4));
      } else {
        out += static_cast<char>(value);
      }
      i += 4;
      continue;
    }
    size_t end = i;
    if (const char quote = QuoteWordAt(in, i, end)) {
      out += quote;
      i = end;
    } else {
      out += in[i++];
    }
  }
  text = std::move(out);
}

void EscapeHighBytes(std::string& text) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 0x81) {
      out += "\\'";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += ch;
    }
  }
  text = std::move(out);
}

void RtfFragmentToPlain(std::string& text) {
  const std::string_view in = text;
  const size_t n = in.size();
  std::string out;
  out.reserve(n);
  size_t i = in.starts_with("{\\rtf1") ? 1 : 0;
  // The last byte is never examined: a brace or backslash there stays.
  while (i + 1 < n) {
    const char c = in[i];
    const char next = in[i + 1];
    if (c == '\\' && (next == '{' || next == '}' || next == '\\')) {
      out += next;
      i += 2;
    } else if (c == '{' && next == '\\') {
      const size_t end = FindControlWordEnd(in, i + 2);
      i = IsKeptControlWord(in.substr(i + 2, end - (i + 2))) ? end : FindGroupEnd(in, i);
    } else if (c == '\\') {
      i = AppendControlAsPlain(in, i, out);
    } else if (c == '{' || c == '}') {
      ++i;
    } else {
      out += c;
      ++i;
    }
  }
  if (i < n) out.append(in.substr(i));
  text = std::move(out);
}

}  // namespace translator
