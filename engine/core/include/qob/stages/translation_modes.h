// The translation modes: each a CTranslation whose FillStageList prepares
// the sentence and appends its list of stage codes.
//
// A mode is built on the caller's stack with (user, sentence, work
// dictionary) and run once with Translate(); see translate_mode.h for which
// TranslateMode builds which class with which work dictionary.
#pragma once

#include "qob/stages/translation.h"

namespace qob {

#define QOB_DECLARE_TRANSLATION_MODE(Name)  \
  class Name : public CTranslation {        \
   public:                                  \
    using CTranslation::CTranslation;       \
    void FillStageList() override;          \
  };

// TranslateMode 0: the translation of the sentence.
QOB_DECLARE_TRANSLATION_MODE(CTranslateSentence)
// 4: the translation by the best grammatical reading (n-gram statistics).
QOB_DECLARE_TRANSLATION_MODE(CTranslateSentenceByStatistics)
// 5: proper nouns scanned into the work dictionary.
QOB_DECLARE_TRANSLATION_MODE(CScanProperNounWordInSentence)
// 6: proper nouns and phrases scanned.
QOB_DECLARE_TRANSLATION_MODE(CScanProperNounWordOrPhraseInSentence)
// 7: the words the dictionaries hold, scanned.
QOB_DECLARE_TRANSLATION_MODE(CWordScanning)
// 8: words with a semantic value, scanned.
QOB_DECLARE_TRANSLATION_MODE(CScanSemanticValueWord)
// 9: the sentence's grammatical types, scanned.
QOB_DECLARE_TRANSLATION_MODE(CTranslateUntilGramaticalType)
// 10: statistics of the sentence.
QOB_DECLARE_TRANSLATION_MODE(CScanStatisticsInSentence)
// 12: n-gram evaluation of the sentence.
QOB_DECLARE_TRANSLATION_MODE(CEvalSentenceByNgram)
// 13: the sentence's n-grams recorded.
QOB_DECLARE_TRANSLATION_MODE(CFillNgramDicBySentence)
// 14: grammatical types of the simple reading, scanned.
QOB_DECLARE_TRANSLATION_MODE(CTranslateUntilSimpleGramaticalType)
// 15: compound types.
QOB_DECLARE_TRANSLATION_MODE(CTranslateFillingCompuontType)
// Run by code 33 on copies of the sentence; works on the words already made.
QOB_DECLARE_TRANSLATION_MODE(CTranslateEvalSentence)
// Run by the root look-up and the pattern test.
QOB_DECLARE_TRANSLATION_MODE(CFindRootWordInGeneralDic)
QOB_DECLARE_TRANSLATION_MODE(CTranslateToFindPrimaryGramaticalType)
// Run by the term-database tools.
QOB_DECLARE_TRANSLATION_MODE(CScanGrammarTypeInSentence)
QOB_DECLARE_TRANSLATION_MODE(CGenerateComodinInTMT)

#undef QOB_DECLARE_TRANSLATION_MODE

// 11: the words no dictionary holds, scanned. Carries one flag: 0 when run
// as TranslateMode 11, 1 when run for the scan-word-list export; no stage
// reads it.
class CNotFoundWordScanning : public CTranslation {
 public:
  using CTranslation::CTranslation;
  void FillStageList() override;
  void SetWordListFlag(bool flag) { WordListFlag = flag; }
  bool GetWordListFlag() const { return WordListFlag; }

  bool WordListFlag = false;
};

}  // namespace qob
