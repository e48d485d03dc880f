// Stage 20: pattern letters and the interchange of words.
#include "qob/insertion/word_order.h"

#include <algorithm>
#include <memory>

#include "platform/system/pump.h"
#include "qob/dictionary/huge_dic.h"
#include "qob/dictionary/kept_lookups.h"
#include "qob/translation_user.h"

namespace qob {
namespace {

// The letter of a node, or ' ' (no letter) for an empty node. A zero byte
// counts as no letter too: it could not be part of a stored key.
char LetterOf(const WordNode* node) {
  const CWord* word = node->Word();
  if (!word || word->Pattern == '\0') return ' ';
  return word->Pattern;
}

// Puts into nodes[k] the word that stood in nodes[order[k]].
void Permute(WordNode* const* nodes, const std::vector<size_t>& order) {
  std::vector<std::unique_ptr<CWord>> words;
  words.reserve(order.size());
  for (size_t k = 0; k < order.size(); ++k) words.push_back(nodes[k]->TakeWord());
  for (size_t k = 0; k < order.size(); ++k) nodes[k]->SetWord(std::move(words[order[k]]));
}

// Adds the boundary words for its lifetime; removes them only when it
// added them.
class BoundaryWords {
 public:
  explicit BoundaryWords(COracion& sentence)
      : sentence_(sentence), added_(sentence.AddBoundaryWords()) {}
  ~BoundaryWords() {
    if (added_) sentence_.RemoveBoundaryWords();
  }
  BoundaryWords(const BoundaryWords&) = delete;
  BoundaryWords& operator=(const BoundaryWords&) = delete;

 private:
  COracion& sentence_;
  bool added_;
};

}  // namespace

CHugeDic* CFillInterChangePattern::GetDictionary() const {
  return User ? User->PairData().SourceDictionary(1) : nullptr;
}

WordNode* CFillInterChangePattern::Step(WordNode* node, CWord* word) {
  CHugeDic* dictionary = GetDictionary();
  std::string data;
  // Every word asks for the entry of its type: few keys, asked again and
  // again.
  if (dictionary && KeptLookup(*dictionary, word->Type, data) && !data.empty()) {
    word->Pattern = data[0];
  }
  return node;
}

bool ParseInterchangeData(std::string_view data, size_t n, std::vector<size_t>& order) {
  if (data.size() < n) return false;
  order.assign(n, 0);
  std::vector<bool> named(n, false);
  for (size_t i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(data[i]);
    if (c <= '0' || static_cast<size_t>(c - '0') > n) return false;
    const size_t position = static_cast<size_t>(c - '1');
    if (named[position]) return false;
    named[position] = true;
    order[i] = position;
  }
  return true;
}

void ApplyInterChangePatterns(COracion& sentence, CHugeDic* patterns) {
  if (!patterns) {
    BoundaryWords boundary(sentence);
    return;
  }
  ApplyInterChangePatterns(sentence, [patterns](const std::string& key, std::string& data) {
    return patterns->Lookup(key, data) != 0;
  });
}

void ApplyInterChangePatterns(COracion& sentence, const InterchangeLookup& lookup) {
  BoundaryWords boundary(sentence);
  // The nodes stay where they are; only their words move.
  std::vector<WordNode*> nodes;
  nodes.reserve(sentence.Words.Count());
  for (WordNode* n = sentence.Words.Head(); n; n = n->Next()) nodes.push_back(n);

  std::string key;
  std::string data;
  std::vector<size_t> order;
  size_t i = 0;
  while (i < nodes.size()) {
    // The run from word i to the next word without a letter. No entry of
    // more than kMaxInterchangeWords letters can be applied, so no longer
    // key is tried.
    key.clear();
    for (size_t j = i; j < nodes.size() && key.size() < kMaxInterchangeWords; ++j) {
      const char letter = LetterOf(nodes[j]);
      if (letter == ' ') break;
      key += letter;
    }
    size_t moved = 0;
    for (size_t n = key.size(); n >= 2 && moved == 0; --n) {
      platform::system::PumpMessages();
      data.clear();
      if (lookup(key.substr(0, n), data) && ParseInterchangeData(data, n, order)) {
        Permute(&nodes[i], order);
        moved = n;
      }
    }
    // Past the words permuted, or else one word on: a run that starts at
    // the next word gets its chance.
    const size_t step = moved ? moved : 1;
    for (size_t k = 0; k < step; ++k) platform::system::PumpMessages();
    i += step;
  }
}

}  // namespace qob
