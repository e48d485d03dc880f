// The stage codes: the steps a translation mode lists, by name.
//
// The numbers are the interpreter's contract: a mode's list, a caller's own
// list and the fuzz input all speak them, and each names the runner that
// builds the stage objects of that step (src/stages/runner_table.cpp). The
// reserved codes run nothing; the modes still list some of them in their
// places, so a list reads as it always has.
#pragma once

#include <cstdint>

namespace qob {

enum class StageCode : uint16_t {
  kSentenceFlags = 0,
  kCommands = 1,
  kWordTypes = 2,
  kDictionaryLookup = 3,
  kBracketPhrases = 4,
  kReserved5 = 5,
  kReserved6 = 6,
  kReserved7 = 7,
  kReserved8 = 8,
  kProperNouns = 9,
  kProperNounWords = 10,
  kProperNounPhrases = 11,
  kReserved12 = 12,
  kWildcards = 13,
  kBestSimpleTypes = 14,
  kTypeChoice = 15,
  kWordTranslation = 16,
  kTwoTranslationVerbs = 17,
  kConjugationRules = 18,
  kMoodTypes = 19,
  kInterchange = 20,
  kInsertOrAdd = 21,
  kFillInserted = 22,
  kInsertedAgreement = 23,
  kPrefixes = 24,
  kConjugation = 25,
  kAgreement = 26,
  kReflexiveVerbs = 27,
  kReserved28 = 28,
  kAssembly = 29,
  kDetails = 30,
  kAlternativeChoice = 31,
  kNgramEvaluation = 32,
  kBestReading = 33,
  kScanFound = 34,
  kScanNotFound = 35,
  kScanProperNouns = 36,
  kScanSemanticValues = 37,
  kScanGrammarTypes = 38,
  kNounPhraseProperNouns = 39,
  kReserved40 = 40,
  kNotTranslateWords = 41,
  kNotTranslatePhrases = 42,
  kReserved43 = 43,
  kDifferentWords = 44,
  kRecordNgrams = 45,
  kReserved46 = 46,
  kIdiomCommands = 47,
  kCompoundTypes = 48,
};

// The highest code; a list's codes above it run nothing.
inline constexpr uint16_t kLastStageCode = static_cast<uint16_t>(StageCode::kCompoundTypes);

constexpr uint16_t ToNumber(StageCode code) { return static_cast<uint16_t>(code); }

}  // namespace qob
