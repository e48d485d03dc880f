// Which runner each stage code has. The reserved codes (and every code
// above the last) run nothing.
#include <array>

#include "qob/stages/stage_codes.h"
#include "stage_runners.h"

namespace qob {
namespace {

using Table = std::array<StageRunnerEntry, kLastStageCode + 1>;

// Places the entry at the code's numeric index. Because the table is built in a constant
// expression, an index at or past kLastStageCode + 1 should stop the build instead of writing out
// of bounds.
constexpr void Set(Table& table, StageCode code, StageRunner run, bool skip_single_fo) {
  table[ToNumber(code)] = {run, skip_single_fo};
}

// The last argument: the runner does nothing for a sentence that is one word
// of type FO.
constexpr Table MakeRunnerTable() {
  using enum StageCode;
  // Value-initialised, so each code not set below keeps a null runner and FindStageRunner rejects
  // it.
  Table t{};
  Set(t, kSentenceFlags, RunSentenceFlags, false);
  Set(t, kCommands, RunCommands, true);
  Set(t, kWordTypes, RunWordTypes, true);
  Set(t, kDictionaryLookup, RunDictionaryLookup, false);
  Set(t, kBracketPhrases, RunBracketPhrases, false);
  Set(t, kProperNouns, RunProperNouns, false);
  Set(t, kProperNounWords, RunProperNounWords, true);
  Set(t, kProperNounPhrases, RunProperNounPhrases, true);
  Set(t, kWildcards, RunWildcards, true);
  Set(t, kBestSimpleTypes, RunBestSimpleTypes, true);
  Set(t, kTypeChoice, RunTypeChoice, false);
  Set(t, kWordTranslation, RunWordTranslation, false);
  Set(t, kTwoTranslationVerbs, RunTwoTranslationVerbs, false);
  Set(t, kConjugationRules, RunConjugationRules, true);
  Set(t, kMoodTypes, RunMoodTypes, true);
  Set(t, kInterchange, RunInterchange, true);
  // From here to the end of the list, no runner skips a one-word FO sentence.
  Set(t, kInsertOrAdd, RunInsertOrAdd, false);
  Set(t, kFillInserted, RunFillInserted, false);
  Set(t, kInsertedAgreement, RunInsertedAgreement, false);
  Set(t, kPrefixes, RunPrefixes, false);
  Set(t, kConjugation, RunConjugation, false);
  Set(t, kAgreement, RunAgreement, false);
  Set(t, kReflexiveVerbs, RunReflexiveVerbs, false);
  Set(t, kAssembly, RunAssembly, false);
  Set(t, kDetails, RunDetails, false);
  Set(t, kAlternativeChoice, RunAlternativeChoice, false);
  Set(t, kNgramEvaluation, RunNgramEvaluation, false);
  Set(t, kBestReading, RunBestReading, false);
  Set(t, kScanFound, RunScanFound, false);
  Set(t, kScanNotFound, RunScanNotFound, false);
  Set(t, kScanProperNouns, RunScanProperNouns, false);
  Set(t, kScanSemanticValues, RunScanSemanticValues, false);
  Set(t, kScanGrammarTypes, RunScanGrammarTypes, false);
  Set(t, kNounPhraseProperNouns, RunNounPhraseProperNouns, false);
  Set(t, kNotTranslateWords, RunNotTranslateWords, false);
  Set(t, kNotTranslatePhrases, RunNotTranslatePhrases, false);
  Set(t, kDifferentWords, RunDifferentWords, false);
  Set(t, kRecordNgrams, RunRecordNgrams, false);
  Set(t, kIdiomCommands, RunIdiomCommands, false);
  Set(t, kCompoundTypes, RunCompoundTypes, false);
  return t;
}

// The table is built once at compile time and never changes, so lookups need no lock.
constexpr Table kRunners = MakeRunnerTable();

}  // namespace

const StageRunnerEntry* FindStageRunner(uint16_t code) {
  // The size check covers codes above kLastStageCode, and the null check covers reserved codes
  // inside the range. For example, code kLastStageCode + 1 equals kRunners.size() and yields null.
  // The returned pointer is into the static table, so it stays valid.
  if (code >= kRunners.size() || !kRunners[code].run) return nullptr;
  return &kRunners[code];
}

}  // namespace qob
