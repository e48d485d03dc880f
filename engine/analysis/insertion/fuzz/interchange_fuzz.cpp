// Interchange data from the pair data files against sentences of any
// pattern letters: the input is the letters of the words, a newline, then
// lines "key=data" of the interchange dictionary. The words must come out
// as a permutation of those that went in, each exactly once.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "qob/insertion/word_order.h"
#include "qob/sentence.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(bytes), size);
  const size_t line_end = input.find('\n');
  const std::string_view letters = input.substr(0, line_end);
  if (letters.size() > 400) return 0;
  std::map<std::string, std::string> entries;
  size_t pos = line_end == std::string_view::npos ? input.size() : line_end + 1;
  while (pos < input.size()) {
    size_t end = input.find('\n', pos);
    if (end == std::string_view::npos) end = input.size();
    const std::string_view line = input.substr(pos, end - pos);
    const size_t eq = line.find('=');
    if (eq != std::string_view::npos) {
      entries[std::string(line.substr(0, eq))] = std::string(line.substr(eq + 1));
    }
    pos = end + 1;
  }

  qob::COracion sentence("fuzz");
  for (size_t i = 0; i < letters.size(); ++i) {
    auto word = std::make_unique<qob::CWord>(std::to_string(i));
    word->Pattern = letters[i];
    sentence.Words.AddTail(std::move(word));
  }
  qob::ApplyInterChangePatterns(sentence, [&entries](const std::string& key, std::string& data) {
    auto it = entries.find(key);
    if (it == entries.end()) return false;
    data = it->second;
    return true;
  });

  std::set<std::string> seen;
  for (qob::WordNode* n = sentence.Words.Head(); n; n = n->Next()) {
    if (!n->Word() || !seen.insert(n->Word()->Text).second) std::abort();
  }
  if (seen.size() != letters.size() || sentence.Words.Count() != letters.size()) std::abort();
  return 0;
}
