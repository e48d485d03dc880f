// Conditions of the settings-script dialect: words joined left to right by
// "|" / "||" and "&" / "&&", without precedence or grouping.
#include <vector>

#include "ini_grammar.h"
#include "qob/common/ini_file.h"
#include "qob/common/parse_vars.h"

namespace qob::common {

namespace {

using ini::IsBlank;

// The words of the text up to its end or first line break.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t p = 0;
  while (true) {
    while (p < text.size() && IsBlank(text[p])) ++p;
    if (p >= text.size() || text[p] == '\r' || text[p] == '\n') break;
    const size_t length = CParseVars::NextWordLength(text.substr(p));
    words.push_back(text.substr(p, length));
    p += length;
  }
  return words;
}

}  // namespace

std::string CParseVars::EvaluateCondition(std::string_view text) {
  if (text.find_first_of("|&") == std::string_view::npos) return std::string(text);
  const std::vector<std::string_view> words = Words(text);
  bool value = !words.empty() && CIniFile::IsTrueValue(words[0]);
  // Operators at odd positions, each with the operand after it; an
  // operator without one does nothing, an unknown word is passed over.
  for (size_t i = 1; i + 1 < words.size(); i += 2) {
    const std::string_view op = words[i];
    const bool operand = CIniFile::IsTrueValue(words[i + 1]);
    if (op == "|" || op == "||") {
      value = value || operand;
    } else if (op == "&" || op == "&&") {
      value = value && operand;
    }
  }
  return value ? "1" : "0";
}

std::string CParseVars::EvaluateConditionLine(std::string_view line) {
  const std::string condition = RawCondition(line);
  if (condition.empty()) return condition;
  return EvaluateCondition(ParseString(condition));
}

}  // namespace qob::common
