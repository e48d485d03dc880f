// Running a TranslateMode for a user: which mode class is built with which
// work dictionary, and what happens around the run.
//
//   0  CTranslateSentence; then the results go to the document lists.
//   4  CTranslateSentenceByStatistics, with ByStatistics := 1, when the
//      target language's n-gram statistics hold enough entries; else mode
//      0 (ByStatistics := 0). Then the results go to the document lists.
//   5  CScanProperNounWordInSentence on ProperNounScanList; then the names
//      the dictionaries know are pruned from it.
//   6  CScanProperNounWordOrPhraseInSentence on PhraseScanList.
//   7  CWordScanning on ScanFoundList.
//   8  CScanSemanticValueWord on SemanticScanList.
//   9  CTranslateUntilGramaticalType on TypeScanList.
//  10  CScanStatisticsInSentence on StatisticsList (ByStatistics unchanged).
//  11  CNotFoundWordScanning on ScanList.
//  12  CEvalSentenceByNgram; then the sentence's n-gram counts go to the user.
//  13  CFillNgramDicBySentence (ByStatistics unchanged).
//  14  CTranslateUntilSimpleGramaticalType on TypeScanList, then mode 15.
//  15  CTranslateFillingCompuontType on TypeScanList.
// Every other mode does nothing; modes 0, 5 to 9, 11, 14 and 15 set
// ByStatistics := 0 first.
//
// Nothing happens for a user without a sentence, or for a user whose mode
// is running already (a call from the message pump): the user is busy for
// the whole run, so the sentence under a running mode cannot be replaced.
//
// Mode objects live on this function's stack. `As` wraps each mode class
// (the identity in the engine; tests wrap the modes to observe them).
#pragma once

#include <cstdint>

#include "qob/stages/translation_modes.h"
#include "qob/translation_user.h"

namespace qob {

template <class Mode>
using PlainMode = Mode;

// The count below which the target language's n-gram statistics are not
// used (mode 4 runs as mode 0).
inline constexpr int32_t kMinNgramStatistics = 2000;

// True when dictionaries 9 and 8 of the target language both hold at least
// kMinNgramStatistics entries.
bool NgramStatisticsReady(const CTranslationUser& user);
// After mode 5: when ProperNounScanList grew beyond `count_before`, every
// entry (old or new) whose key the source language's proper-noun
// dictionary or the user's dictionary holds is deleted.
void PruneProperNounScanList(CTranslationUser& user, int32_t count_before);

namespace mode_detail {

template <class Mode>
void Run(CTranslationUser& user, CHugeDic* work_dictionary) {
  Mode mode(&user, user.Sentence(), work_dictionary);
  mode.Translate();
}

inline int32_t CountOf(CHugeDic* dictionary) { return dictionary ? dictionary->GetCount() : 0; }

}  // namespace mode_detail

// Runs `mode` for the user's current sentence. `word_list_flag` is the flag
// CNotFoundWordScanning is built with (mode 11).
template <template <class> class As = PlainMode>
void RunTranslationMode(CTranslationUser& user, uint16_t mode, bool word_list_flag = false) {
  using mode_detail::Run;
  if (!user.Sentence() || user.IsBusy()) return;
  CTranslationUser::BusyScope busy(user);
  switch (mode) {
    case 0:
      user.ByStatistics = false;
      Run<As<CTranslateSentence>>(user, nullptr);
      user.AppendSentenceResultsToDocument();
      break;
    case 4:
      if (NgramStatisticsReady(user)) {
        user.ByStatistics = true;
        Run<As<CTranslateSentenceByStatistics>>(user, nullptr);
      } else {
        user.ByStatistics = false;
        Run<As<CTranslateSentence>>(user, nullptr);
      }
      user.AppendSentenceResultsToDocument();
      break;
    case 5: {
      user.ByStatistics = false;
      const int32_t before = mode_detail::CountOf(user.ProperNounScanList());
      Run<As<CScanProperNounWordInSentence>>(user, user.ProperNounScanList());
      PruneProperNounScanList(user, before);
      break;
    }
    case 6:
      user.ByStatistics = false;
      Run<As<CScanProperNounWordOrPhraseInSentence>>(user, user.PhraseScanList());
      break;
    case 7:
      user.ByStatistics = false;
      Run<As<CWordScanning>>(user, user.ScanFoundList());
      break;
    case 8:
      user.ByStatistics = false;
      Run<As<CScanSemanticValueWord>>(user, user.SemanticScanList());
      break;
    case 9:
      user.ByStatistics = false;
      Run<As<CTranslateUntilGramaticalType>>(user, user.TypeScanList());
      break;
    case 10:
      Run<As<CScanStatisticsInSentence>>(user, user.StatisticsList());
      break;
    case 11: {
      user.ByStatistics = false;
      As<CNotFoundWordScanning> scanning(&user, user.Sentence(), user.ScanList());
      scanning.SetWordListFlag(word_list_flag);
      scanning.Translate();
      break;
    }
    case 12:
      Run<As<CEvalSentenceByNgram>>(user, nullptr);
      user.NgramTotal = user.Sentence()->GetNgramTotal();
      user.NgramMatched = user.Sentence()->GetNgramMatched();
      break;
    case 13:
      Run<As<CFillNgramDicBySentence>>(user, nullptr);
      break;
    case 14:
      user.ByStatistics = false;
      Run<As<CTranslateUntilSimpleGramaticalType>>(user, user.TypeScanList());
      Run<As<CTranslateFillingCompuontType>>(user, user.TypeScanList());
      break;
    case 15:
      user.ByStatistics = false;
      Run<As<CTranslateFillingCompuontType>>(user, user.TypeScanList());
      break;
    default:
      break;
  }
}

}  // namespace qob
