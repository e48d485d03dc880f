// The small generic stages the interpreter and the modes use directly:
// emptying the words, the letter-case tests, the sentence length and the
// stop test, the type signature, the filling of the sentence's word lists
// and the copying of a word's grammatical features into the sentence.
//
// Each is a CStepInSentence built on its runner's stack for one walk; none
// owns anything but its own flags and texts. A type "occurs in" a list when
// its text is a substring of the list, so an empty type occurs in every
// list. Threads: none.
#pragma once

#include <cstdint>
#include <string>

#include "qob/stages/step.h"

namespace qob {

// Destroys every node's word; its destructor removes every node.
class CEmptyWordsInSentence : public CStepInSentence {
 public:
  CEmptyWordsInSentence(CTranslationUser* user, COracion* sentence)
      : CStepInSentence(user, sentence) {}
  ~CEmptyWordsInSentence() override;
  // Walks only when the sentence has word nodes.
  void Run() override;
  WordNode* Step(WordNode* node, CWord* word) override;
};

// Frees every word's readings (and, through the base's destructor, removes
// every node).
class CEmptyWordAceptionsInSentence : public CEmptyWordsInSentence {
 public:
  using CEmptyWordsInSentence::CEmptyWordsInSentence;
  WordNode* Step(WordNode* node, CWord* word) override;
};

// Whether every ordinary word (token class 24) is written in capitals.
class CIsAllWordInUpperCase : public CStepInSentence {
 public:
  CIsAllWordInUpperCase(CTranslationUser* user, COracion* sentence)
      : CStepInSentence(user, sentence) {}
  WordNode* Step(WordNode* node, CWord* word) override;
  // result := 1, seen := 0, walk; 1 when both are then 1.
  bool Evaluate();
  bool GetResult() const { return Result; }
  void SetResult(bool v) { Result = v; }
  bool GetSeen() const { return Seen; }
  void SetSeen(bool v) { Seen = v; }

  bool Result = false;  // cleared by an ordinary word not in capitals
  bool Seen = false;    // set by any ordinary word
};

// Whether every ordinary word in small letters is of a type a title leaves
// in small letters (prepositions, articles, conjunctions ...).
class CIsAllWordFirstInUpperCase : public CStepInSentence {
 public:
  explicit CIsAllWordFirstInUpperCase(COracion* sentence) : CStepInSentence(nullptr, sentence) {}
  WordNode* Step(WordNode* node, CWord* word) override;
  // Walks when the sentence's TitleCase is 0; returns the result.
  bool Evaluate();
  bool GetResult() const { return Result; }
  void SetResult(bool v) { Result = v; }

  bool Result = true;
};

// Whether every word's type is one of the simple types the rule passes
// leave as they are.
class CIsAllGramaticalTypeInSentenceSimple : public CStepInSentence {
 public:
  CIsAllGramaticalTypeInSentenceSimple(CTranslationUser* user, COracion* sentence)
      : CStepInSentence(user, sentence) {}
  WordNode* Step(WordNode* node, CWord* word) override;

  bool Result = true;  // cleared (and the walk stopped) by the first other type
};

// Counts the nodes that hold a word.
class CGetSentenceLength : public CStepInSentence {
 public:
  CGetSentenceLength(CTranslationUser* user, COracion* sentence)
      : CStepInSentence(user, sentence) {}
  WordNode* Step(WordNode* node, CWord* word) override;
  // counter := 0, walk, the counter.
  int32_t Evaluate();
  void SetCounter(int32_t n) { Counter = n; }
  int32_t GetCounter() const { return Counter; }

  int32_t Counter = 0;
};

// The number of nodes of `sentence` that hold a word.
int32_t GetSentenceLength(COracion* sentence);

// Sets its flag when the sentence is one word of type "FO" with a proper
// noun text: a translation that need not go on.
class CStopTranslationInTranslateSentence : public CStepInSentence {
 public:
  CStopTranslationInTranslateSentence(CTranslationUser* user, COracion* sentence)
      : CStepInSentence(user, sentence) {}
  WordNode* Step(WordNode* node, CWord* word) override;

  bool Flag = false;
};

// Copies the mood, gender, number and person of each "FO" word into the
// sentence's accidents.
class CPutGramaticalAccidentInTranslateSentence : public CStepInSentence {
 public:
  CPutGramaticalAccidentInTranslateSentence(CTranslationUser* user, COracion* sentence)
      : CStepInSentence(user, sentence) {}
  WordNode* Step(WordNode* node, CWord* word) override;
};

// Fills the sentence's parallel lists WordKeys, WordTexts and
// WordTranslationTypes from the words that have a text or root and a type.
class CFillWordAndTypeArray : public CStepInSentence {
 public:
  CFillWordAndTypeArray(CTranslationUser* user, COracion* sentence)
      : CStepInSentence(user, sentence) {}
  WordNode* Step(WordNode* node, CWord* word) override;

  bool Enabled = false;  // the walk stops at once while 0
};

// The sentence's type signature: each word's Type followed by one blank.
class CGetAllTypeInSentence : public CStepInSentence {
 public:
  CGetAllTypeInSentence(CTranslationUser* user, COracion* sentence)
      : CStepInSentence(user, sentence) {}
  WordNode* Step(WordNode* node, CWord* word) override;
  // Walks, then returns a copy of the signature.
  std::string GetSignature();

  std::string Signature;
};

// The type signature of `sentence` (a fresh CGetAllTypeInSentence).
std::string GetTypeSignature(COracion* sentence);

}  // namespace qob
