// Runners of the rule and generation codes: wildcard repetitions, type
// choice, word translation, conjugation, interchange, insertion, prefixes,
// agreement and reflexive verbs.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "qob/agreement/agreement_stages.h"
#include "qob/insertion/insertion_stages.h"
#include "qob/stages/simple_stages.h"
#include "qob/statistics/alternatives.h"
#include "qob/statistics/ngram_scoring.h"
#include "qob/translation/translation_stages.h"
#include "qob/translation_user.h"
#include "qob/wildcard/rule_stages.h"
#include "qob/wordtypes/wordtype_stages.h"
#include "stage_runners.h"

namespace qob {

namespace {

// RunRulePass by text and type at once; `applied` becomes true when it
// applied a rule.
template <class Pass>
bool RunByTextAndType(CTranslation& mode, bool& applied) {
  bool pass_applied = false;
  const bool ran = RunRulePass<Pass>(mode.User, mode.Sentence, true, true, &pass_applied);
  applied = applied || pass_applied;
  return ran;
}

}  // namespace

// 13: the wildcard passes. The idiom pass stays alive (its boundary words
// in the sentence) while the fixed, verb, question and general passes
// repeat; each group ends with a notification. Right after a stage 13 whose
// type change evaluated no entry and whose passes applied no rule, the
// sentence is the one that stage was given (but for the saved types, which
// it makes the types, and the phrase flags, which every rule attempt finds
// cleared): this one would change nothing either, and is left out.
void RunWildcards(CTranslation& mode, StageRunState& state) {
  if (state.wildcards_unchanged && state.wildcards_stage + 1 == state.stage) {
    state.wildcards_stage = state.stage;
    for (int group = 0; group < 4; ++group) mode.OnStageDone(ToNumber(StageCode::kWildcards), 0);
    return;
  }
  COracion* s = mode.Sentence;
  bool applied = false;
  bool evaluated = false;
  {
    CChangeWordType types(mode.User, s, "F");
    types.Run();
    evaluated = types.Evaluated;
  }
  CTranslationIWildCard idioms(mode.User, s, false, true, true);
  // Its walk starts at the first word with rules, and is left out when no
  // word (nor boundary word) has any: it would change nothing.
  if (WordNode* first = nullptr; idioms.MayChange(*s, &first)) {
    if (first) idioms.FirstNode = first;
    idioms.Run();
    applied = idioms.Applied;
  }
  Repeat(mode, 4, [&] { return RunTextThenType<CTranslationFWildCard>(mode, &applied); });
  mode.OnStageDone(ToNumber(StageCode::kWildcards), 0);
  Repeat(mode, 3, [&] { return RunTextThenType<CTranslationVWildCard>(mode, &applied); });
  mode.OnStageDone(ToNumber(StageCode::kWildcards), 0);
  if (s->Question) {
    Repeat(mode, 2, [&] { return RunByTextAndType<CTranslationQWildCard>(mode, applied); });
  }
  mode.OnStageDone(ToNumber(StageCode::kWildcards), 0);
  Repeat(mode, 4, [&] { return RunByTextAndType<CTranslationWildCard>(mode, applied); });
  mode.OnStageDone(ToNumber(StageCode::kWildcards), 0);
  state.wildcards_unchanged = !evaluated && !applied;
  state.wildcards_stage = state.stage;
}

// 14: scores the simple-type readings of the sentence; no list runs it and
// the best one is not kept anywhere yet.
void RunBestSimpleTypes(CTranslation& mode, StageRunState&) {
  COracion* s = mode.Sentence;
  mode.User->LookupSignature = GetTypeSignature(s);
  CMakeSimpleTypeSentences readings(mode.User, s);
  readings.Run();
  const size_t count = std::min<size_t>(readings.Candidates.size(), UINT16_MAX);
  int64_t best_score = -1;
  for (size_t i = 0; i < count; ++i) {
    CEvalByNgram eval(mode.User, s);
    eval.ScoreText(readings.Candidates[i]);
    // The first of equal scores wins.
    if (static_cast<int64_t>(eval.Hits) > best_score) best_score = eval.Hits;
  }
}

// 15: the word types chosen by language.
void RunTypeChoice(CTranslation& mode, StageRunState&) {
  mode.User->TypeChoiceSignature = GetTypeSignature(mode.Sentence);
  RunPass<CFindWordTypeByLanguage>(mode);
}

// 16: every word's translation.
void RunWordTranslation(CTranslation& mode, StageRunState&) {
  RunPass<CTranslateWordsInSentence>(mode, nullptr, nullptr);
}

// 17: verbs with two translations.
void RunTwoTranslationVerbs(CTranslation& mode, StageRunState&) {
  RunPass<CTranslateTwoTranslationVerb>(mode);
}

// 18: coordination and conjugation rules, conjugation patterns, and the
// types put back.
void RunConjugationRules(CTranslation& mode, StageRunState&) {
  COracion* s = mode.Sentence;
  RunRulePass<CCoordinateAndConjugateSentence>(mode.User, s, true, true);
  RunPass<CChangeWordType>(mode, "C");
  RunPass<CConjugateByPattern>(mode);
  CRestoreWordType restore(s);
  restore.Run();
}

// 19: the type changes for mood.
void RunMoodTypes(CTranslation& mode, StageRunState&) { RunPass<CChangeWordTypeForMood>(mode); }

// 20: the interchange patterns, applied with the pair's pattern dictionary.
void RunInterchange(CTranslation& mode, StageRunState&) {
  RunPass<CFillInterChangePattern>(mode);
  ApplyInterChangePatterns(*mode.Sentence, mode.User->PairData().PairDictionary(1));
}

// 21: words inserted or added by the rules: the numbers of a pair's
// insert.txt below 20 before or after a word.
void RunInsertOrAdd(CTranslation& mode, StageRunState&) { RunPass<CInsertOrAddWord>(mode, 20, 20); }

// 22: the inserted words' texts.
void RunFillInserted(CTranslation& mode, StageRunState&) { RunPass<CFillInsertedWord>(mode); }

// 23: gender and number of the inserted words.
void RunInsertedAgreement(CTranslation& mode, StageRunState&) {
  RunPass<CGenderAndNumberInsertedWord>(mode);
}

// 24: the translation of prefixes.
void RunPrefixes(CTranslation& mode, StageRunState&) {
  RunPass<CTranslatePreffix>(mode, nullptr, nullptr);
}

// 25: verb conjugation.
void RunConjugation(CTranslation& mode, StageRunState&) {
  RunPass<CConjugateVerbsInSentence>(mode);
}

// 26: agreement.
void RunAgreement(CTranslation& mode, StageRunState&) { RunPass<CCoordinateWords>(mode); }

// 27: reflexive verbs.
void RunReflexiveVerbs(CTranslation& mode, StageRunState&) {
  RunPass<CReflexiveVerbInSentence>(mode);
}

}  // namespace qob
