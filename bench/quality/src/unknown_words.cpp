#include "bench_quality/unknown_words.h"

#include <algorithm>
#include <utility>

#include "platform/text/case_table.h"

namespace qob::bench {
namespace {

using platform::text::IsDigit;
using platform::text::IsLetter;

bool IsApostrophe(unsigned char c) { return c == '\'' || c == 0x92; }  // ' and ’

bool IsWordByte(unsigned char c) {
  return IsLetter(c) || IsDigit(c) || IsApostrophe(c) || c == '-';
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

void UnknownTally::Add(std::string_view source, const std::vector<std::string>& unknown,
                       std::string_view reference) {
  const std::vector<std::string> words = WordsOf(source);
  const std::vector<std::string> reference_words = WordsOf(reference);
  auto is_name = [&](const std::string& word) {
    return platform::text::IsUpper(static_cast<unsigned char>(word[0])) &&
           std::find(reference_words.begin(), reference_words.end(), word) !=
               reference_words.end();
  };
  ++sentences_;
  words_ += static_cast<int64_t>(words.size());
  // Each reported word is matched to the first source word equal to it
  // (letter case aside) not matched before, which gives it as the source
  // writes it.
  std::vector<bool> taken(words.size(), false);
  int64_t here = 0;
  for (const std::string& span : unknown) {
    for (const std::string& word : WordsOf(span)) {
      if (here == static_cast<int64_t>(words.size())) break;
      size_t at = 0;
      while (at < words.size() &&
             (taken[at] || !platform::text::EqualsNoCase(words[at], word))) {
        ++at;
      }
      std::string as_written = word;
      if (at < words.size()) {
        taken[at] = true;
        as_written = words[at];
        if (is_name(words[at])) ++names_;
      }
      ++counts_[as_written];
      ++here;
    }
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

std::string UnknownTally::List() const {
  std::vector<std::pair<std::string, int64_t>> rows(counts_.begin(), counts_.end());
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

}  // namespace qob::bench
