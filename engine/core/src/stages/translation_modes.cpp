// The stage lists of the translation modes.
#include "qob/stages/translation_modes.h"

namespace qob {

using P = CTranslation::Preparation;

void CTranslateSentence::FillStageList() {
  FillFrom(P::kFull, {0, 5, 42, 41, 3, 2, 8, 5, 10, 4, 4, 7, 9, 5, 1, 2, 1, 3, 9, 1, 13,
                      1, 13, 15, 13, 13, 16, 17, 18, 19, 20, 21, 22, 3, 16, 23, 24, 25,
                      26, 27, 29, 30});
}

void CTranslateSentenceByStatistics::FillStageList() {
  FillFrom(P::kFull, {0, 5, 42, 41, 3, 2, 8, 5, 10, 4, 4, 7, 9, 5, 1, 2, 1, 3, 9, 1, 33});
}

void CScanProperNounWordInSentence::FillStageList() {
  FillFrom(P::kFull, {0, 3, 2, 8, 10, 7, 36});
}

void CScanProperNounWordOrPhraseInSentence::FillStageList() {
  FillFrom(P::kFull, {0, 3, 2, 10, 8, 4, 7, 9, 2, 1, 47, 29});
}

void CWordScanning::FillStageList() { FillFrom(P::kFull, {34}); }

void CScanSemanticValueWord::FillStageList() { FillFrom(P::kFull, {0, 3, 2, 8, 10, 4, 7, 37}); }

void CTranslateUntilGramaticalType::FillStageList() { FillFrom(P::kFull, {0, 3, 2, 38}); }

void CScanStatisticsInSentence::FillStageList() { FillFrom(P::kFull, {0, 3, 2, 1, 40}); }

void CNotFoundWordScanning::FillStageList() { FillFrom(P::kFull, {35}); }

void CEvalSentenceByNgram::FillStageList() { FillFrom(P::kWithoutContractions, {44}); }

void CFillNgramDicBySentence::FillStageList() { FillFrom(P::kWithoutContractions, {45}); }

void CTranslateUntilSimpleGramaticalType::FillStageList() {
  FillFrom(P::kFull, {0, 5, 42, 41, 3, 2, 8, 5, 10, 4, 4, 7, 9, 5, 1, 2, 1, 3, 9, 1, 13, 1, 13,
                      38});
}

void CTranslateFillingCompuontType::FillStageList() { FillFrom(P::kFull, {0, 3, 2, 48}); }

void CTranslateEvalSentence::FillStageList() {
  FillFrom(P::kNone, {15, 13, 13, 16, 17, 18, 19, 20, 21, 22, 3, 16, 23, 24, 25, 26, 27, 29, 31});
}

void CFindRootWordInGeneralDic::FillStageList() { FillFrom(P::kFull, {3}); }

void CTranslateToFindPrimaryGramaticalType::FillStageList() {
  FillFrom(P::kFull, {0, 3, 4, 4, 2, 10, 9});
}

void CScanGrammarTypeInSentence::FillStageList() {
  FillFrom(P::kFull, {0, 3, 2, 8, 10, 4, 7, 38});
}

void CGenerateComodinInTMT::FillStageList() {
  FillFrom(P::kFull, {0, 41, 6, 3, 42, 2, 8, 6, 10, 4, 7, 9, 6});
}

}  // namespace qob
