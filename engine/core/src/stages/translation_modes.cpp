// The stage lists of the translation modes.
#include "qob/stages/translation_modes.h"

namespace qob {

using P = CTranslation::Preparation;
using enum StageCode;

// The full mode: 42 stage codes after a full preparation, several of them repeated (kWildcards
// four times, kCommands and kDictionaryLookup more than once), ending with kAssembly and kDetails.
void CTranslateSentence::FillStageList() {
  FillFrom(P::kFull, {kSentenceFlags,
                      kReserved5,
                      kNotTranslatePhrases,
                      kNotTranslateWords,
                      kDictionaryLookup,
                      kWordTypes,
                      kReserved8,
                      kReserved5,
                      kProperNounWords,
                      kBracketPhrases,
                      kBracketPhrases,
                      kReserved7,
                      kProperNouns,
                      kReserved5,
                      kCommands,
                      kWordTypes,
                      kCommands,
                      kDictionaryLookup,
                      kProperNouns,
                      kCommands,
                      kWildcards,
                      kCommands,
                      kWildcards,
                      kTypeChoice,
                      kWildcards,
                      kWildcards,
                      kWordTranslation,
                      kTwoTranslationVerbs,
                      kConjugationRules,
                      kMoodTypes,
                      kInterchange,
                      kInsertOrAdd,
                      kFillInserted,
                      kDictionaryLookup,
                      kWordTranslation,
                      kInsertedAgreement,
                      kPrefixes,
                      kConjugation,
                      kAgreement,
                      kReflexiveVerbs,
                      kAssembly,
                      kDetails});
}

// The list is the first 20 codes of CTranslateSentence's list, up to its third kCommands, followed
// by kBestReading in place of the rest.
void CTranslateSentenceByStatistics::FillStageList() {
  FillFrom(
      P::kFull,
      {kSentenceFlags,  kReserved5, kNotTranslatePhrases, kNotTranslateWords, kDictionaryLookup,
       kWordTypes,      kReserved8, kReserved5,           kProperNounWords,   kBracketPhrases,
       kBracketPhrases, kReserved7, kProperNouns,         kReserved5,         kCommands,
       kWordTypes,      kCommands,  kDictionaryLookup,    kProperNouns,       kCommands,
       kBestReading});
}

// Unlike the other scan lists, this one has no kBracketPhrases, and it ends with kScanProperNouns
// after kReserved7.
void CScanProperNounWordInSentence::FillStageList() {
  FillFrom(P::kFull, {kSentenceFlags, kDictionaryLookup, kWordTypes, kReserved8, kProperNounWords,
                      kReserved7, kScanProperNouns});
}

// Here kProperNounWords comes before kReserved8, the opposite order to the other scan lists, and
// the list goes on through kIdiomCommands to kAssembly.
void CScanProperNounWordOrPhraseInSentence::FillStageList() {
  FillFrom(P::kFull, {kSentenceFlags, kDictionaryLookup, kWordTypes, kProperNounWords, kReserved8,
                      kBracketPhrases, kReserved7, kProperNouns, kWordTypes, kCommands,
                      kIdiomCommands, kAssembly});
}

// A single stage, kScanFound, after a full preparation; CNotFoundWordScanning below has the same
// shape with kScanNotFound.
void CWordScanning::FillStageList() { FillFrom(P::kFull, {kScanFound}); }

// Same codes as CScanGrammarTypeInSentence's list except the last, which is kScanSemanticValues
// here.
void CScanSemanticValueWord::FillStageList() {
  FillFrom(P::kFull, {kSentenceFlags, kDictionaryLookup, kWordTypes, kReserved8, kProperNounWords,
                      kBracketPhrases, kReserved7, kScanSemanticValues});
}

// Only the flags, look-up and word types stages come before kScanGrammarTypes.
void CTranslateUntilGramaticalType::FillStageList() {
  FillFrom(P::kFull, {kSentenceFlags, kDictionaryLookup, kWordTypes, kScanGrammarTypes});
}

// kCommands comes between the word types and kReserved40, a code that no other mode uses.
void CScanStatisticsInSentence::FillStageList() {
  FillFrom(P::kFull, {kSentenceFlags, kDictionaryLookup, kWordTypes, kCommands, kReserved40});
}

void CNotFoundWordScanning::FillStageList() { FillFrom(P::kFull, {kScanNotFound}); }

// The two n-gram modes are the only ones prepared with kWithoutContractions, and each runs one
// stage.
void CEvalSentenceByNgram::FillStageList() { FillFrom(P::kWithoutContractions, {kDifferentWords}); }

void CFillNgramDicBySentence::FillStageList() {
  FillFrom(P::kWithoutContractions, {kRecordNgrams});
}

// The first 23 codes of CTranslateSentence's list, through its second kWildcards, then
// kScanGrammarTypes instead of kTypeChoice.
void CTranslateUntilSimpleGramaticalType::FillStageList() {
  FillFrom(
      P::kFull,
      {kSentenceFlags,  kReserved5, kNotTranslatePhrases, kNotTranslateWords, kDictionaryLookup,
       kWordTypes,      kReserved8, kReserved5,           kProperNounWords,   kBracketPhrases,
       kBracketPhrases, kReserved7, kProperNouns,         kReserved5,         kCommands,
       kWordTypes,      kCommands,  kDictionaryLookup,    kProperNouns,       kCommands,
       kWildcards,      kCommands,  kWildcards,           kScanGrammarTypes});
}

// Same three leading codes as CTranslateUntilGramaticalType, ending with kCompoundTypes.
void CTranslateFillingCompuontType::FillStageList() {
  FillFrom(P::kFull, {kSentenceFlags, kDictionaryLookup, kWordTypes, kCompoundTypes});
}

// The only mode prepared with kNone: its list is codes 24 to 41 of CTranslateSentence's list,
// kTypeChoice through kAssembly, with kAlternativeChoice in place of kDetails.
void CTranslateEvalSentence::FillStageList() {
  FillFrom(P::kNone, {kTypeChoice, kWildcards, kWildcards, kWordTranslation, kTwoTranslationVerbs,
                      kConjugationRules, kMoodTypes, kInterchange, kInsertOrAdd, kFillInserted,
                      kDictionaryLookup, kWordTranslation, kInsertedAgreement, kPrefixes,
                      kConjugation, kAgreement, kReflexiveVerbs, kAssembly, kAlternativeChoice});
}

// Look-up alone; FindRootWord runs this mode on a one-word sentence and reads the first word's
// root.
void CFindRootWordInGeneralDic::FillStageList() { FillFrom(P::kFull, {kDictionaryLookup}); }

// FindPattern runs this mode before matching types or words; both kBracketPhrases come before
// kWordTypes here.
void CTranslateToFindPrimaryGramaticalType::FillStageList() {
  FillFrom(P::kFull, {kSentenceFlags, kDictionaryLookup, kBracketPhrases, kBracketPhrases,
                      kWordTypes, kProperNounWords, kProperNouns});
}

void CScanGrammarTypeInSentence::FillStageList() {
  FillFrom(P::kFull, {kSentenceFlags, kDictionaryLookup, kWordTypes, kReserved8, kProperNounWords,
                      kBracketPhrases, kReserved7, kScanGrammarTypes});
}

// kReserved6 appears three times here and in no other list; kNotTranslateWords comes before the
// look-up and kNotTranslatePhrases after it.
void CGenerateComodinInTMT::FillStageList() {
  FillFrom(P::kFull, {kSentenceFlags, kNotTranslateWords, kReserved6, kDictionaryLookup,
                      kNotTranslatePhrases, kWordTypes, kReserved8, kReserved6, kProperNounWords,
                      kBracketPhrases, kReserved7, kProperNouns, kReserved6});
}

}  // namespace qob
