#include "qob/stages/translate_mode.h"

#include <string>

namespace qob {

bool NgramStatisticsReady(const CTranslationUser& user) {
  CTranslationData& data = user.PairData();
  for (int index : {9, 8}) {
    if (mode_detail::CountOf(data.TargetDictionary(index)) < kMinNgramStatistics) return false;
  }
  return true;
}

void PruneProperNounScanList(CTranslationUser& user, int32_t count_before) {
  CHugeDic* list = user.ProperNounScanList();
  if (!list) return;
  const int32_t count = list->GetCount();
  if (count <= count_before) return;
  CHugeDic* proper_nouns = user.PairData().SourceDictionary(7);
  // The bound is the count before the deletions: the positions the
  // deletions free at the end hold no entry and are passed over.
  for (int32_t i = 0; i < count;) {
    std::string key, data;
    if (list->SetPosition(i)) list->ReadCurrentEntry(key, data);
    const bool known = !key.empty() && ((proper_nouns && proper_nouns->Find(key) == 1) ||
                                        user.UserDictionary().Find(key) == 1);
    // After a deletion the same position holds the next entry.
    if (known && list->DeleteCurrent() == 1) continue;
    ++i;
  }
}

}  // namespace qob
