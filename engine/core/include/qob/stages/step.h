// The stage framework: the roots every stage and every translation mode
// derive from, the walk over a sentence's word nodes (CStepInSentence) and
// its bracketing variant (CStepInSentenceWithXX).
//
// Ownership. A stage object knows its user and its sentence but owns
// neither; it is built on its runner's stack, run once and destroyed. The
// words it changes belong to the sentence. A bracketing object puts an "XX"
// boundary word at each end of the sentence while it lives and takes them
// away in its destructor, so objects alive at once nest like brackets and
// must be destroyed in the reverse order of their construction (which the
// stack guarantees).
//
// Threads: none; a stage lives on its caller's thread for one runner step.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "qob/sentence.h"

namespace qob {

class CHugeDic;
class CTranslationUser;

// The root that knows the user (null for the stages that need none).
class CTranslationDataObject {
 public:
  explicit CTranslationDataObject(CTranslationUser* user = nullptr) : User(user) {}
  virtual ~CTranslationDataObject() = default;
  virtual void SetUser(CTranslationUser* user) { User = user; }

  CTranslationUser* User;  // not owned
};

// The holder of the sentence.
class CSentenceDataObject {
 public:
  explicit CSentenceDataObject(COracion* sentence = nullptr) : Sentence(sentence) {}
  virtual ~CSentenceDataObject() = default;

  COracion* Sentence;  // not owned
};

// One walk over the word nodes of a sentence, from FirstNode up to (not
// including) EndNode, calling Step for each node that holds a word.
class CStepInSentence : public CTranslationDataObject, public CSentenceDataObject {
 public:
  // FirstNode := `first`, else the head of the sentence's words (null for a
  // null sentence); EndNode := `end` (null: the end of the list).
  CStepInSentence(CTranslationUser* user, COracion* sentence, WordNode* first = nullptr,
                  WordNode* end = nullptr);
  CStepInSentence(const CStepInSentence&) = delete;
  CStepInSentence& operator=(const CStepInSentence&) = delete;
  ~CStepInSentence() override = default;

  // The walk: while the node is neither null nor EndNode, a node that holds
  // a word becomes Step's result; then, unless null, the node after it.
  virtual void Run();
  // A hook before the walk; no stage gives it work.
  virtual void Prepare() {}
  // The work on one word. Returns the node after which the walk continues
  // (the same node to go on with the next), or null to stop.
  virtual WordNode* Step(WordNode* node, CWord* word);
  // Records `text` in the stage's dictionary (RecordDictionary) and/or the
  // sentence's TranslatedText:
  //  - `lower`: the text is lower-cased first; an empty text records nothing;
  //  - `count` (with a dictionary): the entry of the text gets its field F
  //    raised by one (F1 for a new entry);
  //  - `append`: TranslatedText gets ";" (unless empty) and the text.
  virtual void RecordWord(std::string_view text, bool lower, bool append, bool count);
  // The dictionary RecordWord counts in: the Dictionary member of the stage
  // classes that write to one; null (the base) records in none.
  virtual CHugeDic* RecordDictionary() const { return nullptr; }

  WordNode* StartNode = nullptr;  // handed over by some runners; no walk reads it
  WordNode* FirstNode = nullptr;  // where the walk starts
  WordNode* EndNode = nullptr;    // where it stops; null = the end of the list
};

// A walk with an "XX" boundary word at each end of the sentence for the
// object's lifetime.
// Bounds of the context a pass over one span of a long sentence reaches:
// the node `count` nodes before `node` (the head when fewer precede it),
// and the node `count` nodes after `node` (null, the end of the list, when
// fewer follow it). Each walks at most `count` nodes.
WordNode* NodeBefore(WordNode* node, size_t count);
WordNode* NodeAfter(WordNode* node, size_t count);

class CStepInSentenceWithXX : public CStepInSentence {
 public:
  // As CStepInSentence, then the boundary words are added and FirstNode :=
  // `first`, else the new head (the boundary word).
  CStepInSentenceWithXX(CTranslationUser* user, COracion* sentence, WordNode* first = nullptr,
                        WordNode* end = nullptr);
  // Removes the boundary words this object added.
  ~CStepInSentenceWithXX() override;

  // `variants` := the word's Text; its Key when that differs; its Root when
  // that differs from both. Not const: the phrase finders that override it
  // count what they list (wildcard occurrences, the types of a run).
  virtual void ListVariants(std::vector<std::string>& variants, const CWord& word);

 private:
  bool bracketed_ = false;  // the boundary words were added (memory allowing)
};

}  // namespace qob
