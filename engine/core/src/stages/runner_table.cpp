// Which runner each stage code has. Codes 5 to 8, 12, 28, 40, 43 and 46
// (and every code above 48) run nothing.
#include <array>

#include "stage_runners.h"

namespace qob {
namespace {

constexpr StageRunnerEntry kNone{nullptr, false};

constexpr std::array<StageRunnerEntry, CTranslation::kLastStageCode + 1> kRunners = {{
    {RunSentenceFlags, false},          // 0
    {RunCommands, true},                // 1
    {RunWordTypes, true},               // 2
    {RunDictionaryLookup, false},       // 3
    {RunBracketPhrases, false},         // 4
    kNone, kNone, kNone, kNone,         // 5 to 8
    {RunProperNouns, false},            // 9
    {RunProperNounWords, true},         // 10
    {RunProperNounPhrases, true},       // 11
    kNone,                              // 12
    {RunWildcards, true},               // 13
    {RunBestSimpleTypes, true},         // 14
    {RunTypeChoice, false},             // 15
    {RunWordTranslation, false},        // 16
    {RunTwoTranslationVerbs, false},    // 17
    {RunConjugationRules, true},        // 18
    {RunMoodTypes, true},               // 19
    {RunInterchange, true},             // 20
    {RunInsertOrAdd, false},            // 21
    {RunFillInserted, false},           // 22
    {RunInsertedAgreement, false},      // 23
    {RunPrefixes, false},               // 24
    {RunConjugation, false},            // 25
    {RunAgreement, false},              // 26
    {RunReflexiveVerbs, false},         // 27
    kNone,                              // 28
    {RunAssembly, false},               // 29
    {RunDetails, false},                // 30
    {RunAlternativeChoice, false},      // 31
    {RunNgramEvaluation, false},        // 32
    {RunBestReading, false},            // 33
    {RunScanFound, false},              // 34
    {RunScanNotFound, false},           // 35
    {RunScanProperNouns, false},        // 36
    {RunScanSemanticValues, false},     // 37
    {RunScanGrammarTypes, false},       // 38
    {RunNounPhraseProperNouns, false},  // 39
    kNone,                              // 40
    {RunNotTranslateWords, false},      // 41
    {RunNotTranslatePhrases, false},    // 42
    kNone,                              // 43
    {RunDifferentWords, false},         // 44
    {RunRecordNgrams, false},           // 45
    kNone,                              // 46
    {RunIdiomCommands, false},          // 47
    {RunCompoundTypes, false},          // 48
}};

}  // namespace

const StageRunnerEntry* FindStageRunner(uint16_t code) {
  if (code >= kRunners.size() || !kRunners[code].run) return nullptr;
  return &kRunners[code];
}

}  // namespace qob
