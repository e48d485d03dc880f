// The stage classes the runners build whose work is not written yet.
//
// Each class here has the name, base (plain or bracketing walk) and
// constructor the runners use, and does no work: its walk leaves every word
// as it is (a bracketing one still puts its boundary words around the
// sentence while it lives), its counters stay 0 and its lists empty. So the
// runners already build every pass in its place and order, and a sentence
// comes out of them unchanged.
//
// Filling a stage: write the real class in engine/analysis (whose
// CMakeLists adds its sources and include folder to qob_engine), delete its
// declaration here and include its header in the place of the section it
// belonged to. The runner that builds it (src/stages/runners_*.cpp) needs
// no change as long as the constructor and the members it uses keep their
// form; the interpreter and the mode lists never do.
//
// Ownership and threads: as every stage (see step.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "qob/agreement/agreement_stages.h"
#include "qob/analysis/kill_contractions.h"
#include "qob/analysis/parse_words.h"
#include "qob/lookup/lookup_stages.h"
#include "qob/output/output_stages.h"
#include "qob/phrases/bracket_phrases.h"
#include "qob/phrases/not_translate.h"
#include "qob/phrases/proper_nouns.h"
#include "qob/scanning/scan_stages.h"
#include "qob/insertion/insertion_stages.h"
#include "qob/translation/translation_stages.h"
#include "qob/wildcard/rule_stages.h"
#include "qob/wordtypes/wordtype_stages.h"
#include "qob/stages/step.h"

namespace qob {

// A pending plain walk on (user, sentence[, first, end]).
#define QOB_PENDING_STEP(Name)                 \
  class Name : public CStepInSentence {        \
   public:                                     \
    using CStepInSentence::CStepInSentence;    \
  };
// A pending bracketing walk on (user, sentence[, first, end]).
#define QOB_PENDING_BRACKETING_STEP(Name)          \
  class Name : public CStepInSentenceWithXX {      \
   public:                                         \
    using CStepInSentenceWithXX::CStepInSentenceWithXX; \
  };

// ---- Tokenizer and contractions ----
// (written: qob/analysis/kill_contractions.h, qob/analysis/parse_words.h)

// ---- Word lookup ----
// (written: qob/lookup/lookup_stages.h)

// ---- Phrase finders ----
// (written: qob/phrases/bracket_phrases.h)

// ---- Not-translate words and phrases ----
// (written: qob/phrases/not_translate.h)

// ---- Proper nouns ----
// (stages 9, 10 and 11 written: qob/phrases/proper_nouns.h)

// (stages 36 and 39 written: qob/scanning/scan_stages.h)

// ---- Word types, separable verbs and prefixes ----
// (written: qob/wordtypes/wordtype_stages.h: CGetWordType,
// CFindVerboSeparableDe, CFindWordTypeByLanguage, CTranslatePreffix)

// (stages 37, 38 and 48 written: qob/scanning/scan_stages.h)

// ---- Word translation ----
// (written: qob/translation/translation_stages.h)

// ---- Agreement, conjugation and reflexive verbs ----
// (written: qob/agreement/agreement_stages.h)

// ---- Word insertion and type changes ----

// (written: qob/insertion/insertion_stages.h)

// ---- Wildcard and command rules ----
// (written: qob/wildcard/rule_stages.h)

// ---- Building the translated sentence ----

// (written: qob/output/output_stages.h)

// ---- Alternative sentences and n-gram scoring ----

class CMakeSimpleTypeSentences : public CStepInSentence {
 public:
  using CStepInSentence::CStepInSentence;
  // Candidates := the alternatives of `text` at `separator`; until they are
  // built, the text itself is the only one.
  void BuildAlternatives(const std::string& text, const std::string& /*separator*/) {
    Candidates.assign(1, text);
  }
  std::vector<std::string> Candidates;  // the candidate texts, in order
};

class CMakeDiferentTranslationSentences : public CMakeSimpleTypeSentences {
 public:
  using CMakeSimpleTypeSentences::CMakeSimpleTypeSentences;
};

QOB_PENDING_STEP(CMakeDiferentWords)

class CEvalByNgram : public CStepInSentence {
 public:
  using CStepInSentence::CStepInSentence;
  // Hits x 100 / Tried; 0 when nothing was tried.
  int32_t GetScore() const { return Tried == 0 ? 0 : Hits * 100 / Tried; }
  // Scores `text`: Tried and Hits count its n-grams and those found.
  void ScoreText(const std::string& /*text*/) {}
  // Scores the sentence's translation into its NgramTotal, NgramMatched and
  // Score.
  void EvaluateSentence(const std::vector<std::string>* /*list*/, bool /*flag*/) {}
  int32_t Tried = 0;
  int32_t Hits = 0;
  int32_t Total = 0;
  int32_t Order = 3;
};

class CNGramSentence : public CStepInSentence {
 public:
  using CStepInSentence::CStepInSentence;
  // Records the n-grams of `text` in the user's n-gram dictionaries.
  void RecordSentence(const std::string& /*text*/, bool /*flag*/) {}
};

#undef QOB_PENDING_STEP
#undef QOB_PENDING_BRACKETING_STEP

}  // namespace qob
