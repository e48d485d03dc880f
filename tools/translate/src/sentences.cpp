#include "qob_translate/sentences.h"

#include "platform/text/ascii.h"
#include "platform/text/case_table.h"

namespace qob::tools {
namespace {

using platform::text::IsBlank;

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

// Titles and abbreviations of the five languages that are written with a
// full stop before a name or a word of the same sentence ("Mr. Smith",
// "Dr. Weber", "Sig. Rossi", "usw. Dann" is left whole too: not cutting
// leaves the line as the engine always took it).
constexpr std::string_view kAbbreviations[] = {
    "mr", "mrs", "ms", "dr", "st", "jr", "sr", "sra", "srta", "dra", "sres", "ud", "uds",
    "prof", "sig", "sigra", "dott", "ing", "avv", "mme", "mlle", "hr", "frl", "nr", "bzw",
    "usw", "vgl", "ggf", "evtl", "str", "etc", "ecc", "ca", "vs", "tel", "pag"};

bool IsAbbreviation(std::string_view word) {
  if (word.size() > 5) return false;
  char lower[5];
  for (size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    if (c < 'A' || (c > 'Z' && c < 'a') || c > 'z') return false;  // ASCII only
    lower[i] = static_cast<char>(c | 0x20);
  }
  const std::string_view key(lower, word.size());
  for (std::string_view a : kAbbreviations)
    if (a == key) return true;
  return false;
}

// A "." ends a sentence only after a word of two letters or more that is no
// title or abbreviation, or after a number standing as a word: a single
// letter is an initial or part of an abbreviation. Where the language writes
// its ordinals with a dot ("3. Mai"), a number of one or two digits is such
// an ordinal and ends nothing, while a longer one is a year or an amount
// ("geboren 1888. Er").
bool FullStopEnds(std::string_view line, size_t dot, bool ordinal_dots) {
  size_t digits = 0;
  while (digits < dot &&
         platform::text::IsDigit(static_cast<unsigned char>(line[dot - digits - 1])))
    ++digits;
  if (digits > 0) {
    // "A1234." is a code, a part of a name, not a number.
    if (digits < dot &&
        platform::text::IsLetter(static_cast<unsigned char>(line[dot - digits - 1])))
      return false;
    return !ordinal_dots || digits >= 3;
  }
  size_t start = dot;
  while (start > 0 && platform::text::IsLetter(static_cast<unsigned char>(line[start - 1])) &&
         dot - start < 6)
    --start;
  const size_t letters = dot - start;
  if (letters < 2) return false;
  return letters > 5 || !IsAbbreviation(line.substr(start, letters));
}

}  // namespace

std::vector<std::string_view> SplitSentences(std::string_view line, bool ordinal_dots) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c != '.' && c != '?' && c != '!') {
      ++i;
      continue;
    }
    const bool ends = c != '.' || FullStopEnds(line, i, ordinal_dots);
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
