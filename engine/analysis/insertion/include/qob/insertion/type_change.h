// The type changes of the words.
//
// CChangeWordType looks each word's Type up, behind a one-letter prefix
// that names the occasion ("T" word translation, "F" phrases and wildcard
// rules, "N" proper nouns, "C" conjugation rules), in the source language's
// type-change dictionary (its dictionary #0) and evaluates the entry found
// for the word with the dictionary language; the result becomes the word's
// Type. Every visited word keeps its Type in SavedType first, so the
// restore stage can put it back. CChangeWordTypeForMood (prefix "M") runs
// the same evaluation but keeps the Type: only what the entry's statements
// do to the word remains.
//
// CPutMoodAndTimeInGramType, CConvertVerbInNoun and
// CPutSimpleGramaticalFunctionFromArray change types by fixed rules or from
// a given list.
//
// Ownership: every pass borrows its user and sentence (see stages/step.h);
// the dictionaries are the user's pair data's. One object per run of its
// stage, on the runner's stack. Not thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qob/stages/step.h"

namespace qob {

class CHugeDic;
class TypeChangeAnswers;

class CChangeWordType : public CStepInSentence {
 public:
  // A pass over the whole sentence with Prefix := `prefix`.
  CChangeWordType(CTranslationUser* user, COracion* sentence, std::string prefix);

  // SavedType := Type; then the entry of Prefix + Type, when the
  // dictionary holds one with data, is evaluated for the word and a
  // non-empty result goes to SetType (with the Reflexive flag the word had
  // before the evaluation). Returns the node.
  WordNode* Step(WordNode* node, CWord* word) override;
  // Type := `type`, TypeChanged := 1, Reflexive := `reflexive`.
  virtual void SetType(CWord& word, const std::string& type, bool reflexive);
  // The type-change dictionary: dictionary #0 of the user's source
  // language; null without a user.
  virtual CHugeDic* GetDictionary() const;

  std::string Prefix;      // put before the Type to form the key
  bool Evaluated = false;  // some word's entry was evaluated

 private:
  // The answers kept by the thread that runs the pass, found at its first
  // step: a pass runs on one thread, and finding them costs more than the
  // look-up they serve.
  TypeChangeAnswers* answers_ = nullptr;
};

class CChangeWordTypeForMood : public CChangeWordType {
 public:
  // The "M" pass.
  CChangeWordTypeForMood(CTranslationUser* user, COracion* sentence)
      : CChangeWordType(user, sentence, "M") {}

  // Keeps the word's Type, TypeChanged and Reflexive as they are.
  void SetType(CWord& word, const std::string& type, bool reflexive) override;
};

// Gerunds: a word of Mood 5 typed "VV", "VT" or "VI" becomes "VG", "GT" or
// "GI"; every word of those three types gets Mood 5.
class CPutMoodAndTimeInGramType : public CStepInSentence {
 public:
  CPutMoodAndTimeInGramType(CTranslationUser* user, COracion* sentence)
      : CStepInSentence(user, sentence) {}

  WordNode* Step(WordNode* node, CWord* word) override;
};

// A verb right after an article is a name (English source only; the runner
// decides). Bracketing.
class CConvertVerbInNoun : public CStepInSentenceWithXX {
 public:
  CConvertVerbInNoun(CTranslationUser* user, COracion* sentence)
      : CStepInSentenceWithXX(user, sentence) {}

  // Skips "XX" words and the sentence's first word. When ArticleTypes holds
  // the Type of the word before and VerbTypes the word's Type: Type :=
  // "NP", Translation := Text, LookedUp := Resolved := 1. A quantifier that
  // opens the sentence (OpeningQuantifiers: "Many know") is the subject, and
  // one that floats after a subject (FloatingQuantifiers after
  // SubjectPronouns or a word of SubjectTypes: "We all know", "The boys
  // both sing") leaves the verb to that subject: the verb stays a verb.
  WordNode* Step(WordNode* node, CWord* word) override;

  std::string ArticleTypes = "RI;RD;AI;AY;";  // types that make the next verb a name
  std::string VerbTypes = "VV;VT;VI;BN;BG";   // the verb types concerned
  // Keys, each followed by ';'.
  std::string OpeningQuantifiers = "all;both;many;most;some;few;several;";
  std::string FloatingQuantifiers = "all;both;each;";
  std::string SubjectPronouns = "we;you;they;";
  std::string SubjectTypes = "SS;NP;";
};

// Gives the words, in order, the types of a list (stage 33 hands a list
// "XX " + types + " XX", so the boundary words take "XX"). Bracketing.
class CPutSimpleGramaticalFunctionFromArray : public CStepInSentenceWithXX {
 public:
  // Types := `types` split at every blank, "," and ";" (empty pieces
  // kept); the first `skip` words are passed over; the counters start at 0.
  CPutSimpleGramaticalFunctionFromArray(CTranslationUser* user, COracion* sentence,
                                        const std::string& types, uint16_t skip);

  // Once Visited reaches Skip: the word takes Types[Assigned] and Assigned
  // grows; when the list is used up the pass ends (null). A boundary word
  // uses up its element but keeps its "XX" type, so a list longer or
  // shorter than the sentence never keeps a boundary word in it after the
  // pass. Visited grows at every step.
  WordNode* Step(WordNode* node, CWord* word) override;

  std::vector<std::string> Types;  // the types to give, in order
  uint16_t Skip;                   // words passed over first
  uint16_t Assigned = 0;           // elements of Types given so far
  uint16_t Visited = 0;            // words stepped on so far
};

}  // namespace qob
