// CFindPhrasesInSentence: the longest-phrase search every phrase finder
// shares.
//
// At each word the search looks for the longest run of words starting there
// whose texts, joined by single blanks, form a key of the phrase dictionary
// (`Dictionary`), and merges that run into its first node, which then
// stands for the whole phrase. The subclasses decide which texts of a word
// take part (ListVariants), how a candidate becomes a key (MakeSearchKey),
// which answers count as a match (AcceptMatch) and what the merged word
// becomes (BuildPhraseWord, MergePhraseNodes).
//
// The search. A start word is accepted when one of its variants is a key or
// begins a key followed by a blank. The run is then extended word by word
// while some key still begins with the words taken so far; the longest
// exact key met on the way is the phrase; a start word taken by its root,
// a verb form written otherwise, begins only a key whose entry is a verb.
// Only the first variant of the start word that makes a phrase is used. A
// phrase next to a word of type "GG" is not merged. The cost per start
// word is bounded by the longest key of the dictionary: the extension stops
// as soon as no key begins with the candidate, and every step lengthens the
// candidate.
//
// Ownership: the finder borrows the user, the sentence and the dictionary;
// the words it merges away are freed, the first node keeps its word and
// takes the phrase's fields. It brackets the sentence with "XX" boundary
// words while it lives (stages/step.h). One object per pass, on the
// runner's stack. Not thread-safe.
#pragma once

#include <string>
#include <vector>

#include "qob/lookup/lookup_stages.h"

namespace qob {

class CFindPhrasesInSentence : public CScanWordsInDictionary {
 public:
  // Dictionary := `dictionary`, else the user's UserDictionary.
  CFindPhrasesInSentence(CTranslationUser* user, COracion* sentence,
                         CHugeDic* dictionary = nullptr);

  // The phrase search at `node`; the pass continues after the node returned
  // (always `node`, which holds the phrase when one was made).
  WordNode* Step(WordNode* node, CWord* word) override { return FindPhraseAt(node, word); }
  virtual WordNode* FindPhraseAt(WordNode* node, CWord* word);

  // The texts of `word` that may take part in a key: Text, Key, Root
  // (each once; see CStepInSentenceWithXX).
  void ListVariants(std::vector<std::string>& variants, const CWord& word) override;
  // 1 when `answer` (of FindExactOrPartial) makes `candidate` a phrase: the
  // base accepts exact keys only (answer 2).
  virtual int AcceptMatch(const std::string& candidate, int answer);
  // The dictionary key of `candidate`; the base uses it unchanged.
  virtual void MakeSearchKey(std::string& key, const std::string& candidate);
  // Replaces the nodes `first` to `last` by `first`, whose word takes the
  // phrase's fields from `phrase` (which may be that very word): every node
  // after `first` up to and including `last` is removed and its word freed;
  // the last enclosed group (AttachedText) of the run survives.
  virtual void MergePhraseNodes(CWord& phrase, WordNode* first, WordNode* last);
  // Makes the phrase word `phrase` (whose Root is the key found) for the run
  // `first` to `last`, then merges: looks the key up in the user's
  // UserDictionary, gathers the run's verb type, number, mood, tense,
  // person, case and the texts written around its words, merges, and adds
  // the key to the user's translated phrases. `count` is the number of
  // words the extension took (at least the run); `last_examined` the last
  // word it looked at (null when none), read before anything is merged.
  virtual void BuildPhraseWord(CWord& phrase, WordNode* first, WordNode* last, int count,
                               const CWord* last_examined);

  // Some search found a key (a phrase was made, or checked and refused).
  bool Matched = false;

 protected:
  // False when the entry of `key` in Dictionary has a type and it is no
  // verb's: such a phrase is not found through another form of a verb.
  bool IsVerbEntry(const std::string& key);

  // Called before the run is extended from each accepted variant of the
  // start word; the base does nothing.
  virtual void BeginExtension() {}

  // The texts written before, after and inside the words of a run, in
  // order: LeadingText and TrailingText of every word concatenated, and the
  // first non-empty PendingText.
  struct RunTexts {
    std::string leading;
    std::string trailing;
    std::string pending;
  };
  // The texts of the run `first` to `last` (at most `count` words).
  static RunTexts CollectRunTexts(WordNode* first, WordNode* last, int count);
  // `target` takes the texts of the run `first` to `last` (at most `count`
  // words), so that the markup written around the words stays with it.
  static void KeepRunTexts(CWord& target, WordNode* first, WordNode* last, int count);
  // Removes the nodes after `first` up to and including `last` and frees
  // their words. Returns the last non-empty AttachedText of the run
  // (`first` included) with its kind, which the caller gives the merged
  // word: an enclosed group written after the phrase stays with it.
  struct Attached {
    std::string text;
    int32_t kind = 0;
  };
  Attached RemoveRunAfter(WordNode* first, WordNode* last);
  // The base merge once the run is removed: the first node's word takes the
  // phrase's fields and the kept group.
  static void TakePhraseFields(CWord& target, const CWord& phrase, Attached attached);

 private:
  // FindPhraseAt's texts, kept from word to word so that their buffers are
  // reused: the start word's variants, the next word's, and a candidate
  // joined to one of them.
  std::vector<std::string> starts_;
  std::vector<std::string> variants_;
  std::string joined_;
  // The search's keys, kept with their room from start to start and call to
  // call: most are longer than a text holds without its own allocation.
  std::string last_;
  std::string candidate_;
  std::string key_;
};

}  // namespace qob
