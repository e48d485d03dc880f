// WordList: the ordered word nodes of a sentence.
//
// A doubly linked list of WordNode. Each node holds one CWord or nothing (a
// stage may destroy a node's word before the node is removed). The list owns
// its nodes and the words they hold; a WordNode pointer stays valid until
// that node is removed or the list is cleared, whatever else is inserted or
// removed, so stages can keep node pointers across a walk.
// Not thread-safe.
#pragma once

#include <cstddef>
#include <memory>

#include "qob/word.h"

namespace qob {

class WordList;

class WordNode {
 public:
  WordNode(const WordNode&) = delete;
  WordNode& operator=(const WordNode&) = delete;

  WordNode* Next() const { return next_; }
  WordNode* Prev() const { return prev_; }
  // The word held, or null.
  CWord* Word() const { return word_.get(); }
  // Puts `word` into the node and returns the word it held before.
  std::unique_ptr<CWord> SetWord(std::unique_ptr<CWord> word);
  // Takes the word out, leaving the node empty.
  std::unique_ptr<CWord> TakeWord() { return std::move(word_); }

 private:
  friend class WordList;
  explicit WordNode(std::unique_ptr<CWord> word) : word_(std::move(word)) {}

  std::unique_ptr<CWord> word_;
  WordNode* next_ = nullptr;
  WordNode* prev_ = nullptr;
};

class WordList {
 public:
  WordList() = default;
  WordList(const WordList&) = delete;
  WordList& operator=(const WordList&) = delete;
  ~WordList() { Clear(); }

  WordNode* Head() const { return head_; }
  WordNode* Tail() const { return tail_; }
  // Number of nodes (also those that hold no word).
  size_t Count() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }

  // Each insert returns the new node. `word` may be null (an empty node).
  WordNode* AddHead(std::unique_ptr<CWord> word);
  WordNode* AddTail(std::unique_ptr<CWord> word);
  // `node` must belong to this list.
  WordNode* InsertAfter(WordNode* node, std::unique_ptr<CWord> word);
  WordNode* InsertBefore(WordNode* node, std::unique_ptr<CWord> word);

  // Unlinks and frees `node` (which must belong to this list) and returns the
  // word it held, so the caller decides whether it lives on.
  std::unique_ptr<CWord> Remove(WordNode* node);
  // Unlinks `node` (which must belong to this list) and gives it, with its
  // word, to the caller: a node kept aside to be linked again later costs
  // no allocation.
  std::unique_ptr<WordNode> Detach(WordNode* node);
  // Links a detached node (not null) at the head or the tail; returns it.
  WordNode* AttachHead(std::unique_ptr<WordNode> node);
  WordNode* AttachTail(std::unique_ptr<WordNode> node);
  // Frees every node and every word.
  void Clear();

 private:
  WordNode* Link(WordNode* node, WordNode* prev, WordNode* next);

  WordNode* head_ = nullptr;
  WordNode* tail_ = nullptr;
  size_t count_ = 0;
};

}  // namespace qob
