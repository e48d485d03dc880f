#include "ngram_statistics.h"

#include <map>

#include "member_sources.h"
#include "platform/system/files.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/statistics/ngram_scoring.h"

namespace databuilder {
namespace {

using Counts = std::map<std::string, unsigned long long>;

// Adds every window of kNgramOrder tokens (cut to `ending` characters when
// above 0) of `tokens` to `counts`.
void CountWindows(const std::vector<std::string>& tokens, uint32_t ending, Counts& counts) {
  constexpr size_t order = kNgramOrder;
  for (size_t s = 0; s + order <= tokens.size(); ++s) {
    ++counts[qob::NgramWindow(tokens, s, order, ending)];
  }
}

// Writes `counts` with `header` (key, data pairs first) as a dictionary
// text, then imports it as the dictionary file `file`.
bool WriteDictionary(const Counts& counts, const std::vector<std::pair<std::string, std::string>>& header,
                     const std::string& text_file, const std::string& file,
                     std::vector<SourceError>& errors) {
  std::string text;
  for (const auto& [key, data] : header) text += key + "\n" + data + "\n";
  for (const auto& [key, count] : counts) text += key + "\n" + std::to_string(count) + ";\n";
  std::string why;
  if (!platform::system::WriteFileAtomic(text_file, text, 0644, &why)) {
    errors.push_back(SourceError{text_file, 0, "cannot be written: " + why});
    return false;
  }
  qob::CHugeDic dictionary;
  const bool ok = ImportDictionary(text_file, DataKind::kAny, file, dictionary, errors);
  dictionary.Close();
  return ok;
}

}  // namespace

bool BuildWordStatistics(const std::string& source, const std::string& words_text,
                         const std::string& words_file, const std::string& ngram_text,
                         const std::string& ngram_file, std::vector<SourceError>& errors) {
  std::string bytes;
  if (!ReadSource(source, bytes, errors)) return false;
  const size_t before = errors.size();
  CheckNotUtf8(source, bytes, errors);
  if (errors.size() != before) return false;
  Counts words, ngrams;
  // Line by line, as the engine scores one sentence at a time: every line
  // has its own "xxxx" edges.
  for (const std::string_view line : SplitLines(bytes)) {
    const auto tokens = qob::PrepareNgramTokens(line, qob::kScoringSeparators);
    if (tokens.size() <= 2) continue;  // nothing between the edges
    for (size_t i = 1; i + 1 < tokens.size(); ++i) ++words[tokens[i]];
    CountWindows(tokens, kNgramEnding, ngrams);
  }
  return WriteDictionary(words, {}, words_text, words_file, errors) &&
         WriteDictionary(ngrams,
                         {{"<ngram>", std::to_string(kNgramOrder)},
                          {"<suffix>", std::to_string(kNgramEnding)}},
                         ngram_text, ngram_file, errors);
}

bool BuildTypeStatistics(const std::string& source, const std::string& types_text,
                         const std::string& types_file, std::vector<SourceError>& errors) {
  std::string bytes;
  if (!ReadSource(source, bytes, errors)) return false;
  Counts types;
  for (const std::string_view line : SplitLines(bytes)) {
    std::vector<std::string> tokens;
    qob::SplitText("XX " + std::string(line) + " XX", tokens, " ");
    if (tokens.size() <= 2) continue;
    CountWindows(tokens, 0, types);
  }
  return WriteDictionary(types, {{"<ngram>", std::to_string(kNgramOrder)}}, types_text,
                         types_file, errors);
}

}  // namespace databuilder
