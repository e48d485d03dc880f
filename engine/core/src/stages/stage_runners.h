// The runners of the stage codes: for each code, the fixed sequence of
// stage objects the interpreter runs (one function per code, listing its
// passes in order).
//
// A runner builds its stage objects on its own stack with the mode's user
// and sentence, runs each once and destroys it; bracketing objects nest.
// Runners see the mode (CTranslation) whole: its user, sentence, work
// dictionary, StartNode and TypeSignature. Internal to the engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "qob/stages/translation.h"
#include "qob/wildcard/rule_stages.h"

namespace qob {

// State that lives for one RunStages and that code 1's runner reads and
// writes.
struct StageRunState {
  bool first_done = false;  // a code 1 did its full work
  bool all_simple = false;  // every word's type was simple when last checked
  size_t stage = 0;         // the position of the running stage in the list
  // The bracket-phrase stage at `brackets_stage` changed nothing: a stage
  // right after it finds the same sentence.
  bool brackets_unchanged = false;
  size_t brackets_stage = 0;
  // Likewise for the wildcard stage.
  bool wildcards_unchanged = false;
  size_t wildcards_stage = 0;
};

using StageRunner = void (*)(CTranslation& mode, StageRunState& state);

struct StageRunnerEntry {
  StageRunner run;
  // Does nothing when the mode's TypeSignature is "FO " (the sentence is
  // one word of type FO).
  bool skip_single_fo;
};

// The runner of `code`; null for a code without one (it runs nothing).
const StageRunnerEntry* FindStageRunner(uint16_t code);

// Analysis (runners_analysis.cpp).
void RunSentenceFlags(CTranslation& mode, StageRunState& state);      // 0
void RunCommands(CTranslation& mode, StageRunState& state);           // 1
void RunWordTypes(CTranslation& mode, StageRunState& state);          // 2
void RunDictionaryLookup(CTranslation& mode, StageRunState& state);   // 3
void RunBracketPhrases(CTranslation& mode, StageRunState& state);     // 4
void RunProperNouns(CTranslation& mode, StageRunState& state);        // 9
void RunProperNounWords(CTranslation& mode, StageRunState& state);    // 10
void RunProperNounPhrases(CTranslation& mode, StageRunState& state);  // 11
// Rules and generation (runners_generation.cpp).
void RunWildcards(CTranslation& mode, StageRunState& state);            // 13
void RunBestSimpleTypes(CTranslation& mode, StageRunState& state);      // 14
void RunTypeChoice(CTranslation& mode, StageRunState& state);           // 15
void RunWordTranslation(CTranslation& mode, StageRunState& state);      // 16
void RunTwoTranslationVerbs(CTranslation& mode, StageRunState& state);  // 17
void RunConjugationRules(CTranslation& mode, StageRunState& state);     // 18
void RunMoodTypes(CTranslation& mode, StageRunState& state);            // 19
void RunInterchange(CTranslation& mode, StageRunState& state);          // 20
void RunInsertOrAdd(CTranslation& mode, StageRunState& state);          // 21
void RunFillInserted(CTranslation& mode, StageRunState& state);         // 22
void RunInsertedAgreement(CTranslation& mode, StageRunState& state);    // 23
void RunPrefixes(CTranslation& mode, StageRunState& state);             // 24
void RunConjugation(CTranslation& mode, StageRunState& state);          // 25
void RunAgreement(CTranslation& mode, StageRunState& state);            // 26
void RunReflexiveVerbs(CTranslation& mode, StageRunState& state);       // 27
// Output and statistics (runners_output.cpp).
void RunAssembly(CTranslation& mode, StageRunState& state);           // 29
void RunDetails(CTranslation& mode, StageRunState& state);            // 30
void RunAlternativeChoice(CTranslation& mode, StageRunState& state);  // 31
void RunNgramEvaluation(CTranslation& mode, StageRunState& state);    // 32
void RunBestReading(CTranslation& mode, StageRunState& state);        // 33
// Scanning (runners_scanning.cpp).
void RunScanFound(CTranslation& mode, StageRunState& state);              // 34
void RunScanNotFound(CTranslation& mode, StageRunState& state);           // 35
void RunScanProperNouns(CTranslation& mode, StageRunState& state);        // 36
void RunScanSemanticValues(CTranslation& mode, StageRunState& state);     // 37
void RunScanGrammarTypes(CTranslation& mode, StageRunState& state);       // 38
void RunNounPhraseProperNouns(CTranslation& mode, StageRunState& state);  // 39
void RunNotTranslateWords(CTranslation& mode, StageRunState& state);      // 41
void RunNotTranslatePhrases(CTranslation& mode, StageRunState& state);    // 42
void RunDifferentWords(CTranslation& mode, StageRunState& state);         // 44
void RunRecordNgrams(CTranslation& mode, StageRunState& state);           // 45
void RunIdiomCommands(CTranslation& mode, StageRunState& state);          // 47
void RunCompoundTypes(CTranslation& mode, StageRunState& state);          // 48

// Shared by the runners.

// Builds `Stage` with (user, sentence, args...), runs it once and destroys
// it: the one-pass step most runners are made of.
template <class Stage, class... Args>
void RunPass(CTranslation& mode, Args&&... args) {
  Stage stage(mode.User, mode.Sentence, std::forward<Args>(args)...);
  stage.Run();
}

// The rule pass `Pass` by text, then by type (RunRulePass); true when
// either ran.
// `*applied` (when given) becomes true when either applied a rule.
template <class Pass>
bool RunTextThenType(CTranslation& mode, bool* applied = nullptr) {
  bool text_applied = false;
  bool type_applied = false;
  const bool by_text = RunRulePass<Pass>(mode.User, mode.Sentence, true, false, &text_applied);
  const bool by_type = RunRulePass<Pass>(mode.User, mode.Sentence, false, true, &type_applied);
  if (applied && (text_applied || type_applied)) *applied = true;
  return by_text || by_type;
}

// Runs `pass` up to `times` times, each followed by the signature test;
// ends early once the type signature no longer changes. `pass` returns
// whether it ran a rule pass: a round that ran none left the sentence as it
// found it, so the next would run none again and then find the signature
// unchanged; it ends the rounds after its own signature test.
template <class Pass>
void Repeat(CTranslation& mode, int times, Pass pass) {
  for (int i = 0; i < times; ++i) {
    const bool ran = pass();
    if (mode.IsTypeSignatureUnchanged(mode.TypeSignature) || !ran) return;
  }
}

// The runner of code 3 after the look-up pass: applies the verdict of
// IsSentenceUntranslatable. When the sentence is given up its translation
// is its Text and its Stop flag is set; returns true then.
bool GiveUpUntranslatable(COracion& sentence, size_t words_seen, size_t words_not_found);

}  // namespace qob
