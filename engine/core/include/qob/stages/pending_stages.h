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
#include "qob/statistics/alternatives.h"
#include "qob/statistics/ngram_scoring.h"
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

// (type sentences and alternatives written: qob/statistics/alternatives.h)

// (n-gram scoring written: qob/statistics/ngram_scoring.h)

#undef QOB_PENDING_STEP
#undef QOB_PENDING_BRACKETING_STEP

}  // namespace qob
