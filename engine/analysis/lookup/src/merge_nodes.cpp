#include "qob/lookup/merge_nodes.h"

#include <utility>

namespace qob {

WordNode* MergeNodes(COracion& sentence, std::unique_ptr<CWord>& word, WordNode* first,
                     WordNode* last) {
  if (!word || !first || !last) return nullptr;
  // Checked before anything changes: the run must end at `last` and every
  // node of it must hold a word. A `last` that is not reached (one before
  // `first`, or of another list) would otherwise take every node after
  // `first` with it.
  for (WordNode* node = first;; node = node->Next()) {
    if (!node || !node->Word()) return nullptr;
    if (node == last) break;
  }
  std::unique_ptr<CWord> phrase = std::move(word);
  phrase->Components.push_back(first->TakeWord());
  if (first != last) {
    WordNode* node = first->Next();
    while (true) {
      WordNode* next = node->Next();
      const bool at_last = node == last;
      phrase->Components.push_back(sentence.Words.Remove(node));
      if (at_last) break;
      node = next;
    }
  }
  first->SetWord(std::move(phrase));
  return first;
}

}  // namespace qob
