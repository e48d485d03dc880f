/*
 * Keeps words in a doubly linked list of nodes, each owning one word. Insertions and attaches all
 * go through Link, which counts; Remove frees the node and returns its word, Detach returns the
 * unlinked node for attaching elsewhere.
 */
#include "qob/word_list.h"

namespace qob {

// Swaps in the new word and returns the one it replaces, possibly null.
std::unique_ptr<CWord> WordNode::SetWord(std::unique_ptr<CWord> word) {
  std::swap(word_, word);
  return word;
}

// A null prev makes the node the head, a null next the tail; on an empty list both are null, so it
// becomes both.
WordNode* WordList::Link(WordNode* node, WordNode* prev, WordNode* next) {
  node->prev_ = prev;
  node->next_ = next;
  (prev ? prev->next_ : head_) = node;
  (next ? next->prev_ : tail_) = node;
  ++count_;
  return node;
}

WordNode* WordList::AddHead(std::unique_ptr<CWord> word) {
  return Link(new WordNode(std::move(word)), nullptr, head_);
}

WordNode* WordList::AddTail(std::unique_ptr<CWord> word) {
  return Link(new WordNode(std::move(word)), tail_, nullptr);
}

WordNode* WordList::InsertAfter(WordNode* node, std::unique_ptr<CWord> word) {
  return Link(new WordNode(std::move(word)), node, node->next_);
}

WordNode* WordList::InsertBefore(WordNode* node, std::unique_ptr<CWord> word) {
  return Link(new WordNode(std::move(word)), node->prev_, node);
}

std::unique_ptr<CWord> WordList::Remove(WordNode* node) {
  (node->prev_ ? node->prev_->next_ : head_) = node->next_;
  (node->next_ ? node->next_->prev_ : tail_) = node->prev_;
  --count_;
  std::unique_ptr<CWord> word = std::move(node->word_);
  delete node;
  return word;
}

std::unique_ptr<WordNode> WordList::Detach(WordNode* node) {
  (node->prev_ ? node->prev_->next_ : head_) = node->next_;
  (node->next_ ? node->next_->prev_ : tail_) = node->prev_;
  --count_;
  node->prev_ = node->next_ = nullptr;
  return std::unique_ptr<WordNode>(node);
}

WordNode* WordList::AttachHead(std::unique_ptr<WordNode> node) {
  return Link(node.release(), nullptr, head_);
}

WordNode* WordList::AttachTail(std::unique_ptr<WordNode> node) {
  return Link(node.release(), tail_, nullptr);
}

// Deleting each node also destroys the word it owns.
void WordList::Clear() {
  WordNode* node = head_;
  head_ = tail_ = nullptr;
  count_ = 0;
  while (node) {
    WordNode* next = node->next_;
    delete node;
    node = next;
  }
}

}  // namespace qob
