// CKillContractionsInSentence: rewrites the contracted forms of a
// sentence's source text before it is tokenized.
//
// The rewriting rules are the source language's contraction patterns; this
// stage decides where they apply: not inside the first not-translate span,
// and not to the 0xD7 edge marks, which move from the text into the
// sentence's LeadingMarks and TrailingMarks (the output puts them back
// around the translation).
//
// Ownership: borrows the user, the sentence and the pattern array. Changes
// only the sentence's texts, never its words. Not thread-safe.
#pragma once

#include <string>

#include "qob/stages/step.h"

namespace qob {

class CSGrepArray;

class CKillContractionsInSentence : public CStepInSentence {
 public:
  // The edge mark a caller may frame a sentence with.
  static constexpr char kEdgeMark = '\xD7';

  // A stage for `user`'s marks and source language over `sentence`.
  // Without a user the marks are "[" and "]" and there are no patterns.
  CKillContractionsInSentence(CTranslationUser* user, COracion* sentence);
  ~CKillContractionsInSentence() override = default;

  // Takes the edge marks off and rewrites the rest of the text. When the
  // patterns would grow the text past the pattern engine's bound, the
  // sentence is given up: its translation is the caller's text and the
  // interpreter stops, instead of translating a text only partly rewritten.
  void Run() override;

  // Overrides of what the user and the language give (tests, tools).
  void SetMarks(std::string begin, std::string end);
  void SetPatterns(const CSGrepArray* patterns) { patterns_ = patterns; }

 private:
  // `text` rewritten by every pattern in order; `limit` set when the growth
  // bound stopped a pattern.
  std::string Rewrite(std::string text, bool& limit) const;

  std::string begin_mark_;
  std::string end_mark_;
  const CSGrepArray* patterns_ = nullptr;  // not owned; null: none
};

}  // namespace qob
