// Inserted words: stages 21 to 23.
//
// A word may ask for words before it (InsertText, or the insertion text
// numbered InsertNumber) and after it (AddText, or the text numbered
// AddNumber). Insertion texts live in the pair's dictionary #4 under the
// keys "INSERT" + number; a text lists its words separated by ";".
// CInsertOrAddWord makes those words and looks each up at once in the
// user's dictionary; CGenderAndNumberInsertedWord then gives an article the
// gender and number of the word after it.
//
// Ownership: the new words belong to the sentence like every other. The
// passes borrow their user and sentence. Not thread-safe.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "qob/stages/step.h"

namespace qob {

class CHugeDic;

class CInsertOrAddWord : public CStepInSentence {
 public:
  // Insertion numbers must stay below the limits (the runner gives 20, 20).
  CInsertOrAddWord(CTranslationUser* user, COracion* sentence, int32_t insert_limit,
                   int32_t add_limit)
      : CStepInSentence(user, sentence), InsertLimit(insert_limit), AddLimit(add_limit) {}

  // Before the word, the pieces of its insertion text in reverse order;
  // after it, the pieces of its addition text in order (see the file
  // comment). Returns the node, so the added words are visited next.
  WordNode* Step(WordNode* node, CWord* word) override;

  // The text of insertion number `number`: the data of "INSERT<number>" in
  // the pair's dictionary #4; empty when absent or without a user.
  std::string InsertionText(int32_t number) const;
  // A new inserted word of `piece` (small letters, CaseClass 2, Key and Root
  // its lower-case form), with the user dictionary's entry for its Root
  // parsed into it when there is one.
  std::unique_ptr<CWord> MakeInsertedWord(const std::string& piece) const;

  int32_t InsertLimit;  // InsertNumber must be below it
  int32_t AddLimit;     // AddNumber (unsigned) must be below it
};

// Stage 22: leaves every word as it is.
class CFillInsertedWord : public CStepInSentence {
 public:
  CFillInsertedWord(CTranslationUser* user, COracion* sentence)
      : CStepInSentence(user, sentence) {}
};

class CGenderAndNumberInsertedWord : public CStepInSentence {
 public:
  // Reads the source language's ARTICULO list once.
  CGenderAndNumberInsertedWord(CTranslationUser* user, COracion* sentence);

  // When the list holds the word's Type and another word follows that is
  // no finite verb: Gender and Number := the next word's.
  WordNode* Step(WordNode* node, CWord* word) override;

  std::string ArticleTypes;    // the source language's article types
  std::string VerbTypes;       // its verb types
  std::string NonFiniteTypes;  // its participle and gerund types
};

}  // namespace qob
