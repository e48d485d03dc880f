#include "qob_translate/sentences.h"

#include "platform/text/case_table.h"

namespace qob::tools {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Quotes and brackets that close a sentence after its mark (Windows-1252
// right quotes and guillemet included).
bool IsClosing(char c) {
  const auto u = static_cast<unsigned char>(c);
  return c == '"' || c == '\'' || c == ')' || c == ']' || u == 0x92 || u == 0x94 || u == 0xBB;
}

// What may begin the next sentence: a capital, a digit, an opening quote or
// bracket, or the Spanish opening question and exclamation marks.
bool BeginsSentence(char c) {
  const auto u = static_cast<unsigned char>(c);
  return platform::text::IsUpper(u) || platform::text::IsDigit(u) || c == '"' || c == '(' ||
         u == 0x84 || u == 0x93 || u == 0xAB || u == 0xBF || u == 0xA1;
}

// A "." ends a sentence only after a word of two letters or more: a single
// letter is an initial or part of an abbreviation, a number an ordinal.
bool FullStopEnds(std::string_view line, size_t dot) {
  size_t letters = 0;
  for (size_t i = dot; i > 0 && letters < 2; --i) {
    const auto c = static_cast<unsigned char>(line[i - 1]);
    if (!platform::text::IsLetter(c)) break;
    ++letters;
  }
  return letters >= 2;
}

}  // namespace

std::vector<std::string_view> SplitSentences(std::string_view line) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c != '.' && c != '?' && c != '!') {
      ++i;
      continue;
    }
    const bool ends = c != '.' || FullStopEnds(line, i);
    size_t j = i + 1;
    while (j < line.size() && (line[j] == '.' || line[j] == '?' || line[j] == '!')) ++j;
    while (j < line.size() && IsClosing(line[j])) ++j;
    const size_t blanks = j;
    while (j < line.size() && IsBlank(line[j])) ++j;
    if (ends && j > blanks && j < line.size() && BeginsSentence(line[j])) {
      pieces.push_back(line.substr(start, j - start));
      start = j;
    }
    i = j > i ? j : i + 1;
  }
  if (start < line.size() || pieces.empty()) pieces.push_back(line.substr(start));
  return pieces;
}

}  // namespace qob::tools
