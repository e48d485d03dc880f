// Helpers of the scan-stage tests: sentences written as "text/TYPE" tokens
// and the shape of a sentence after a split.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "lookup_fixture.h"

namespace qob::testing {

// A sentence of ordinary words from blank-separated "text/TYPE" tokens
// ("x/" gives an empty type; a token without "/" keeps no type).
inline std::unique_ptr<COracion> TypedSentence(std::string_view tokens) {
  auto sentence = SentenceOf("");
  size_t start = 0;
  while (start < tokens.size()) {
    size_t end = tokens.find(' ', start);
    if (end == std::string_view::npos) end = tokens.size();
    const std::string token(tokens.substr(start, end - start));
    const size_t slash = token.find('/');
    auto word = OrdinaryWord(token.substr(0, slash));
    if (slash != std::string::npos) word->Type = token.substr(slash + 1);
    sentence->Words.AddTail(std::move(word));
    start = end + 1;
  }
  return sentence;
}

// One node's shape: its type (or text; "-" when empty), and a phrase
// word's components in parentheses.
inline std::string Shape(const CWord& word, bool texts) {
  if (!word.Components.empty()) {
    std::string out = word.Type + '(';
    for (size_t i = 0; i < word.Components.size(); ++i) {
      if (i > 0) out += ' ';
      out += Shape(*word.Components[i], texts);
    }
    return out + ')';
  }
  const std::string& s = texts ? word.Text : word.Type;
  return s.empty() ? std::string("-") : s;
}

// The sentence's nodes, blank-separated: types (or texts) with each phrase
// word's components in parentheses.
inline std::string Layout(const COracion& sentence, bool texts = false) {
  std::string out;
  for (WordNode* n = sentence.Words.Head(); n; n = n->Next()) {
    if (!out.empty()) out += ' ';
    out += n->Word() ? Shape(*n->Word(), texts) : "?";
  }
  return out;
}

// The words of the sentence, those inside phrase words included (a phrase
// word itself is not counted).
inline size_t WordCount(const CWord& word) {
  if (word.Components.empty()) return 1;
  size_t n = 0;
  for (const auto& part : word.Components) n += WordCount(*part);
  return n;
}
inline size_t WordCount(const COracion& sentence) {
  size_t n = 0;
  for (WordNode* node = sentence.Words.Head(); node; node = node->Next()) {
    if (node->Word()) n += WordCount(*node->Word());
  }
  return n;
}

}  // namespace qob::testing
