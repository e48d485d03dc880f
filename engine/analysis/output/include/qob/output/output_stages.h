// The stages that build the translated text of a sentence.
//
// CMakeTranslatedSentence (stage 29) walks the word nodes after every
// analysis, translation and agreement stage and writes the sentence's
// TranslatedText from the words' translations: the texts the tokenizer
// kept around each word, the target language's capitals and spacing,
// enclosed groups (parentheses, quotes, brackets) translated as sentences
// of their own, a first article that the next word asks to drop, and the
// Spanish opening question and exclamation marks. CPutDetailsInSentence
// (stage 30) then runs the target language's detail patterns over that
// text and puts the sentence's leading and trailing marks around it.
//
// Both work on the whole sentence in Run; neither uses the per-word Step.
// Ownership: they borrow the user and the sentence; stage 29 changes the
// words' Translation (letter case) and Deleted (a dropped article), and both
// rewrite the sentence's TranslatedText. One object per run of its stage.
// Not thread-safe.
#pragma once

#include <string>

#include "qob/stages/step.h"

namespace qob {

class CSGrepArray;

// What the output reads of the user's pair, taken once when a stage is
// built (so a test may replace any of it before Run).
struct OutputLanguage {
  std::string Code;          // the target language's code ("Es" ...)
  std::string CapitalTypes;  // MAYUSCULA: types whose translation starts with a capital
  std::string Space1Types;   // ESPACIO1: types that take no space before them
  std::string Space2Types;   // ESPACIO2: types that take no space before or after them
  const CSGrepArray* DetailPatterns = nullptr;  // the target's pattern array #1; may be null

  // The facts of `user`'s pair (empty and null without a user).
  static OutputLanguage Of(CTranslationUser* user);
  bool IsSpanish() const { return Code == "Es"; }
};

class CMakeTranslatedSentence : public CStepInSentence {
 public:
  CMakeTranslatedSentence(CTranslationUser* user, COracion* sentence);
  // Builds the sentence's TranslatedText (see the file comment).
  void Run() override;

  OutputLanguage Language;
};

class CPutDetailsInSentence : public CStepInSentence {
 public:
  CPutDetailsInSentence(CTranslationUser* user, COracion* sentence);
  // TranslatedText := LeadingMarks + the text after the detail patterns +
  // TrailingMarks.
  void Run() override;

  OutputLanguage Language;
};

}  // namespace qob
