// A text of the variable pool with a mark on each byte: script bytes may be
// evaluated, literal bytes (a data value, a function's result) are plain
// text whatever they hold. Internal to the pool.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qob::common {

struct MarkedText {
  std::string text;
  // One byte per byte of `text`: 1 literal, 0 script. Same size as `text`.
  std::string literal;

  static MarkedText Script(std::string_view text) { return {std::string(text), std::string(text.size(), 0)}; }
  size_t size() const { return text.size(); }
  void Append(std::string_view part, bool is_literal) {
    text += part;
    literal.append(part.size(), is_literal ? 1 : 0);
  }
  void Append(const MarkedText& other, size_t from, size_t count = std::string::npos) {
    text.append(other.text, from, count);
    literal.append(other.literal, from, count);
  }
  MarkedText Sub(size_t from, size_t count = std::string::npos) const {
    return {text.substr(from, count), literal.substr(from, count)};
  }
  bool IsScript(size_t at) const { return at < literal.size() && literal[at] == 0; }
  // The first occurrence of `what` at or after `from` whose bytes are all
  // script; npos when none.
  size_t FindScript(std::string_view what, size_t from = 0) const {
    if (what.empty()) return std::string::npos;
    for (size_t at = text.find(what, from); at != std::string::npos; at = text.find(what, at + 1))
      if (std::string_view(literal).substr(at, what.size()).find('\1') == std::string_view::npos) return at;
    return std::string::npos;
  }
};

// CParseVars::SplitArgs over a marked text: literal commas, quotes,
// parentheses, "\," and "NULL" are plain characters. An empty `literal`
// marks every byte script.
int SplitMarkedArgs(std::string_view text, std::string_view literal, std::vector<std::string>& items);

}  // namespace qob::common
