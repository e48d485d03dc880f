#include "bench_quality/unknown_words.h"

#include <algorithm>
#include <utility>

#include "platform/text/ascii.h"
#include "platform/text/case_table.h"

namespace qob::bench {
namespace {

using platform::text::IsDigit;
using platform::text::IsLetter;
using platform::text::kWhiteSpace;
using platform::text::Trim;

bool IsApostrophe(unsigned char c) { return c == '\'' || c == 0x92; }  // ' and ’

bool IsWordByte(unsigned char c) {
  return IsLetter(c) || IsDigit(c) || IsApostrophe(c) || c == '-';
}


// English contractions after an apostrophe and the words they stand for.
constexpr std::string_view kContractions[][2] = {
    {"ll", "will"}, {"re", "are"}, {"ve", "have"}, {"m", "am"},
    {"d", "would"}, {"s", "is"},   {"s", "us"},    {"t", "not"},
};

// Whether `piece`, after an apostrophe, is an English contraction.
bool IsContraction(std::string_view piece) {
  for (const auto& [short_form, full] : kContractions) {
    if (platform::text::EqualsNoCase(piece, short_form)) return true;
  }
  return false;
}

// Whether the engine, reporting `reported` unknown, spoke of the source word
// `word`: the word itself, or a piece of it between apostrophes and hyphens
// ("ascenseur" of "L'ascenseur", "end" of "week-end"), an elided piece
// restored ("se" of "s'il", "la" of "l'ultimo"), or an English
// contraction's word ("do" of "don't", "will" of "I'll").
bool StandsFor(std::string_view word, std::string_view reported) {
  using platform::text::EqualsNoCase;
  if (EqualsNoCase(word, reported)) return true;
  std::vector<std::string_view> pieces;
  std::vector<bool> elided;  // the piece ends at an apostrophe
  size_t start = 0;
  for (size_t i = 0; i <= word.size(); ++i) {
    const bool apostrophe = i < word.size() && IsApostrophe(static_cast<unsigned char>(word[i]));
    if (i < word.size() && !apostrophe && word[i] != '-') continue;
    pieces.push_back(word.substr(start, i - start));
    elided.push_back(apostrophe);
    start = i + 1;
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    const std::string_view piece = pieces[i];
    if (EqualsNoCase(piece, reported)) return true;
    const bool contracted = elided[i] && i + 1 < pieces.size() && IsContraction(pieces[i + 1]);
    if (elided[i] && !contracted && reported.size() == piece.size() + 1 &&
        EqualsNoCase(reported.substr(0, piece.size()), piece)) {
      return true;
    }
    if (contracted && EqualsNoCase(pieces[i + 1], "t") &&
        piece.size() > 1 && (piece.back() == 'n' || piece.back() == 'N') &&
        EqualsNoCase(piece.substr(0, piece.size() - 1), reported)) {
      return true;
    }
    if (i > 0 && elided[i - 1]) {
      for (const auto& [short_form, full] : kContractions) {
        if (EqualsNoCase(piece, short_form) && EqualsNoCase(reported, full)) return true;
      }
    }
  }
  return false;
}

// Whether `word`, capitalised in the source, is written the same in the
// reference: a name, which every system keeps.
bool IsName(const std::string& word, const std::vector<std::string>& reference_words) {
  return platform::text::IsUpper(static_cast<unsigned char>(word[0])) &&
         std::find(reference_words.begin(), reference_words.end(), word) != reference_words.end();
}

}  // namespace

std::vector<std::string> WordsOf(std::string_view sentence) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < sentence.size()) {
    if (!IsWordByte(static_cast<unsigned char>(sentence[i]))) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < sentence.size() && IsWordByte(static_cast<unsigned char>(sentence[end]))) ++end;
    std::string_view run = sentence.substr(i, end - i);
    i = end;
    auto edge = [](unsigned char c) { return IsApostrophe(c) || c == '-'; };
    while (!run.empty() && edge(static_cast<unsigned char>(run.front()))) run.remove_prefix(1);
    while (!run.empty() && edge(static_cast<unsigned char>(run.back()))) run.remove_suffix(1);
    if (std::any_of(run.begin(), run.end(),
                    [](char c) { return IsLetter(static_cast<unsigned char>(c)); })) {
      words.emplace_back(run);
    }
  }
  return words;
}

ReportedLine TakeApertiumMarks(std::string_view line) {
  ReportedLine out;
  out.text.reserve(line.size());
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    const bool starts_word =
        i == 0 || !IsWordByte(static_cast<unsigned char>(line[i - 1]));
    if ((c == '*' || c == '#' || c == '@') && starts_word) {
      if (c == '*') {
        size_t end = i + 1;
        while (end < line.size() && IsWordByte(static_cast<unsigned char>(line[end]))) ++end;
        if (end > i + 1) out.unknown.emplace_back(line.substr(i + 1, end - i - 1));
      }
      continue;
    }
    out.text.push_back(c);
  }
  return out;
}

void UnknownTally::Add(std::string_view source, std::string_view reference,
                       const ReportedLine& output) {
  const std::vector<std::string> words = WordsOf(source);
  const std::vector<std::string> reference_words = WordsOf(reference);
  ++sentences_;
  words_ += static_cast<int64_t>(words.size());
  // Each reported word is matched to the first source word not matched
  // before that equals it (letter case aside), else to the first that it
  // stands for, unmatched first (the second piece of a word already
  // counted counts no more); that gives it as the source writes it.
  std::vector<bool> untranslated(words.size(), false);
  auto find = [&](const std::string& word, bool exact, bool matched) {
    for (size_t at = 0; at < words.size(); ++at) {
      if (untranslated[at] != matched) continue;
      if (exact ? platform::text::EqualsNoCase(words[at], word) : StandsFor(words[at], word)) {
        return at;
      }
    }
    return words.size();
  };
  for (const std::string& span : output.unknown) {
    for (const std::string& word : WordsOf(span)) {
      size_t at = find(word, true, false);
      if (at == words.size()) at = find(word, false, false);
      if (at == words.size() && find(word, false, true) != words.size()) continue;
      if (at == words.size()) {
        ++not_in_source_[word];
        continue;
      }
      untranslated[at] = true;
      ++counts_[words[at]];
    }
  }
  const std::string_view trimmed_source = Trim(source, kWhiteSpace);
  if (Trim(output.text, kWhiteSpace) == trimmed_source &&
      Trim(reference, kWhiteSpace) != trimmed_source) {
    ++whole_;
    untranslated.assign(words.size(), true);
  }
  int64_t here = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    if (!untranslated[i]) continue;
    ++here;
    if (IsName(words[i], reference_words)) ++names_;
  }
  unknown_ += here;
  if (here > 0) ++sentences_with_unknown_;
}

double UnknownTally::Share() const {
  return words_ == 0 ? 0 : 100.0 * static_cast<double>(unknown_) / static_cast<double>(words_);
}

double UnknownTally::ShareWithoutNames() const {
  return words_ == 0 ? 0
                     : 100.0 * static_cast<double>(unknown_ - names_) / static_cast<double>(words_);
}

std::string UnknownTally::ListOf(const std::map<std::string, int64_t>& counts) {
  std::vector<std::pair<std::string, int64_t>> rows(counts.begin(), counts.end());
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  std::string out;
  for (const auto& [word, count] : rows) {
    out += std::to_string(count);
    out += '\t';
    out += word;
    out += '\n';
  }
  return out;
}

int64_t PassThroughTally::Add(std::string_view source, std::string_view reference,
                              std::string_view output) {
  const std::vector<std::string> words = WordsOf(source);
  const std::vector<std::string> reference_words = WordsOf(reference);
  // The output's words and their pieces between apostrophes and hyphens
  // ("ultimo" of "l'ultimo").
  std::vector<std::string> out;
  for (const std::string& word : WordsOf(output)) {
    out.push_back(word);
    size_t start = 0;
    for (size_t i = 0; i <= word.size(); ++i) {
      if (i < word.size() && !IsApostrophe(static_cast<unsigned char>(word[i])) && word[i] != '-') {
        continue;
      }
      if (start > 0 || i < word.size()) out.push_back(word.substr(start, i - start));
      start = i + 1;
    }
  }
  words_ += static_cast<int64_t>(words.size());
  int64_t here = 0;
  for (const std::string& word : words) {
    const bool letters = std::all_of(word.begin(), word.end(), [](char c) {
      return IsLetter(static_cast<unsigned char>(c));
    });
    if (!letters || IsName(word, reference_words)) continue;
    const bool unchanged = std::any_of(out.begin(), out.end(), [&](const std::string& o) {
      return platform::text::EqualsNoCase(o, word);
    });
    if (!unchanged || (is_target_word_ && is_target_word_(word))) continue;
    ++here;
    ++counts_[word];
  }
  passed_ += here;
  return here;
}

double PassThroughTally::Share() const {
  return words_ == 0 ? 0 : 100.0 * static_cast<double>(passed_) / static_cast<double>(words_);
}

}  // namespace qob::bench
