// Agreement, conjugation and reflexive verbs: stages 25 to 27, and the same
// work on one word for the wildcard matcher.
//
// A word's translation marks what these passes do:
//  - "*" after a word: full agreement (gender, number, degree and, for
//    German, declension case); "^" gender only; "~" number only. A one-word
//    translation of a type that needs agreement is marked "*" by itself.
//  - "<" and ">" around the verb to conjugate (a one-word translation
//    without them is the verb itself); a middle dot (0xB7) inside the verb
//    is dropped; a form "verb.particle" leaves the particle in `Particle`.
//  - "(se)" and "(si)": a reflexive pronoun's place, filled by person and
//    number; "#" the pronoun's place while stage 27 works.
// Every inflection goes through the target language's conjugation
// wrappers (CLanguageData), on the word's Gender, Number, Grade,
// Declension, Article, Mood, Tense, Person, Negative and Complex.
//
// One-word use (the wildcard matcher): build the stage on the user (the
// sentence may be null) and call AgreeWord, ConjugateWord or ReflexiveWord
// on any word; nothing else of the stage is touched:
//   CCoordinateWords(user, nullptr).AgreeWord(word);
// AgreeWord inflects a word once (it sets `Agreed`); clear `Agreed` to agree
// it again. Without a user, or with a target language that has no
// conjugation library bound, a word keeps its text and only loses the
// markers.
//
// Ownership: every class borrows the user and the sentence; what it writes
// goes into the words. One object per pass, on its runner's stack. Not
// thread-safe.
#pragma once

#include <string>

#include "qob/stages/step.h"

namespace qob {

class CLanguageData;

// Stage 26: the translated words agree.
class CCoordinateWords : public CStepInSentence {
 public:
  CCoordinateWords(CTranslationUser* user, COracion* sentence, WordNode* first = nullptr,
                   WordNode* end = nullptr);

  // Agrees the word unless its token class is one the pass skips (signs,
  // numbers, marks...). Returns the node.
  WordNode* Step(WordNode* node, CWord* word) override;
  // The agreement of one word: processes every marker of its Translation
  // (each once, by position), inflects the words they mark unless the word
  // is already Agreed, and sets Agreed.
  virtual void AgreeWord(CWord& word);
};

// Stage 25: the translated verbs are conjugated.
class CConjugateVerbsInSentence : public CStepInSentence {
 public:
  CConjugateVerbsInSentence(CTranslationUser* user, COracion* sentence, WordNode* first = nullptr,
                            WordNode* end = nullptr);

  // Conjugates a word of mood 0 whose translation marks a verb with "<" and
  // ">", or any word of a source verb type. Returns the node.
  WordNode* Step(WordNode* node, CWord* word) override;
  // The conjugation of one word: each marked verb in turn (up to six), or
  // the whole one-word translation. May set Particle and Complex.
  virtual void ConjugateWord(CWord& word);

  // The most marked verbs of one translation that are conjugated; the
  // markers of any further ones stay.
  static constexpr int kMaxPasses = 6;
};

// Stage 27: reflexive pronouns.
class CReflexiveVerbInSentence : public CStepInSentence {
 public:
  CReflexiveVerbInSentence(CTranslationUser* user, COracion* sentence, WordNode* first = nullptr,
                           WordNode* end = nullptr);

  // ReflexiveWord on every word. Returns the node.
  WordNode* Step(WordNode* node, CWord* word) override;
  // Fills the word's "(se)"/"(si)" places and, for a reflexive verb, puts
  // the pronoun of its person and number where the target language wants
  // it; finally removes every "~".
  virtual void ReflexiveWord(CWord& word);
};

}  // namespace qob
