// The stages that settle word types and translate the parts the look-up
// split off a word.
//
// CGetWordType (stage 2) reduces each word's Type to one two-letter code: a
// list of candidates gives its first, a type that depends on the user's
// speciality ("SS;IN:VT") gives the one of the first speciality, an entry
// expression is evaluated.
// CFindVerboSeparableDe (inside stage 3, German source only) joins a verb
// particle standing before a clause end ("Er kommt morgen an.") to the
// nearest earlier verb whose joined root the dictionary holds, and drops the
// particle from the output.
// CFindWordTypeByLanguage (stage 15) rewrites types by the source language's
// type rules (keys "P0" .. "P3" + type, a chain of at most four steps) and
// sets the conjugation pattern letter from its word-type dictionary.
// CTranslatePreffix (stage 24) translates a word's ending and prefix through
// the pair's affix dictionaries, whose keys are "$" + affix + "$": an
// ending's template ("@@" the word's translation, "[from,to;...]" ending
// changes) is run through the word translation step; a prefix's template
// replaces the translation of a resolved word.
//
// Ownership: each borrows the user, the sentence and the dictionaries and
// writes only into the sentence's words. One object per run of its stage,
// on the runner's stack (see stages/step.h). Not thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "qob/lookup/lookup_stages.h"
#include "qob/stages/step.h"
#include "qob/translation/translation_stages.h"

namespace qob {

class CHugeDic;

class CGetWordType : public CStepInSentence {
 public:
  using CStepInSentence::CStepInSentence;
  // Settles the word's Type (see the file comment). Returns the node.
  WordNode* Step(WordNode* node, CWord* word) override;
  // The source language's dictionary #1 (the word types); null without a
  // user.
  virtual CHugeDic* GetDictionary() const;

  // The two-letter type of `type` for a user whose first speciality is
  // `speciality` (empty: none). `type` is not an expression.
  static std::string ChooseType(const std::string& type, std::string_view speciality);
};

class CFindVerboSeparableDe : public CScanWordsInDictionary {
 public:
  // The verb particles, each between commas (Windows-1252).
  static const std::string_view kParticles;
  // The types that end a clause after a particle.
  static constexpr std::string_view kClauseEndTypes = ",XX,CC,GS,GZ,GA,";
  // The types passed over on the way back to the verb.
  static constexpr std::string_view kSkippedTypes =
      ",SS,DD,RD,RI,AI,AA,FP,FT,FL,FI,FS,NP,XX,PP,XM,XJ,AO,OP,VP,PT,PI,AE,AF,AP,GP,GD,GG";

  // The types of the verbs a particle joins; other words are walked over.
  static constexpr std::string_view kVerbTypes = ",VT,VI,VR,VA,VV,HT,HI,HA,BE,";

  // The most words the walk back from a particle passes.
  static constexpr size_t kMaxWalk = 64;

  // True when `root` is one of kParticles, as written there.
  static bool IsParticle(std::string_view root);

  // Always on the user's UserDictionary.
  CFindVerboSeparableDe(CTranslationUser* user, COracion* sentence)
      : CScanWordsInDictionary(user, sentence, nullptr) {}

  // When the word is a particle before a clause end: walks back (at most
  // kMaxWalk words) over the words of a skipped type; each other word V gets Root := particle +
  // V's Root and is looked up, the first hit drops the particle (Deleted,
  // type "XX") and a miss gives V its Root back. Returns the node.
  WordNode* Step(WordNode* node, CWord* word) override;
};

class CFindWordTypeByLanguage : public CStepInSentenceWithXX {
 public:
  // The type rules tried at most, "P0" to "P3".
  static constexpr int kMaxTypeRules = 4;

  using CStepInSentenceWithXX::CStepInSentenceWithXX;
  // The type rules, the pattern letter and the "SS" default. Returns the
  // node.
  WordNode* Step(WordNode* node, CWord* word) override;
  // The source language's dictionaries #0 (type rules) and #1 (word types);
  // null without a user.
  virtual CHugeDic* GetTypeRuleDictionary() const;
  virtual CHugeDic* GetWordTypeDictionary() const;
};

class CTranslatePreffix : public CTranslateWordsInSentence {
 public:
  using CTranslateWordsInSentence::CTranslateWordsInSentence;

  // The "FS" type rule, then the ending and the prefix (see the file
  // comment). Returns the node.
  WordNode* Step(WordNode* node, CWord* word) override;
  // Pair dictionary #3 (prefixes) and pair dictionary #2 (endings); null
  // without a user.
  virtual CHugeDic* GetPrefixDictionary() const;
  virtual CHugeDic* GetSuffixDictionary() const;

  // An ending's template made into the word's new entry text: its first
  // "@@" becomes `translation`, then, while a "[" is followed by a "]",
  // the text before the first "[" gets the ending changes listed between it
  // and the first "]" after it (SplitPairList) and the text after that "]"
  // appended. Every round removes both brackets, so the result is never
  // longer than the template and the translation together.
  static std::string ExpandSuffixTemplate(std::string_view tmpl, std::string_view translation);

 private:
  // Looks the word's ending (`ending`) or prefix up as "$affix$" and, on a
  // hit, runs its entry for the word, keeping the word's entry and
  // translation; `type` := the word's Type before. False on a miss.
  bool RunAffixEntry(WordNode* node, CWord& word, bool ending, std::string& type);
  void TranslateSuffix(WordNode* node, CWord& word);
  // The prefix's template on the word's translation; a prefix the pair
  // has no template for leaves the word untranslated.
  void TranslatePrefix(WordNode* node, CWord& word);
  void LeaveUntranslated(CWord& word) const;
};

}  // namespace qob
