// Filling the editor's entry form group by group.

#include "glossmith/dat_dic.h"

#include <string>

#include "qob/types/word_type_set.h"

namespace glossmith {

// Returns the index of the group already holding `code`, or reserves slot count_ for it without
// counting it; the new group counts only once AddMean gives it a meaning, and -1 comes back when
// the form is full or the type cannot combine with the others.
int CDatDic::AddTypeGroup(std::string_view code) {
  if (code.empty()) return -1;
  qob::WordTypeSet set(qob::WordTypeSet::kCombinationSetCapacity);
  for (int g = 0; g < count_; ++g) {
    set.Add(groups_[g].type);
    if (groups_[g].type == code) return g;
  }
  std::string combination;
  if (count_ >= qob::kEntryGroupCapacity || !set.Add(code) ||
      !qob::FindCombinationCode(set, &combination)) {
    return -1;
  }
  groups_[count_].type.assign(code);
  return count_;
}

int CDatDic::AddMean(int group, std::string_view text) {
  if (group < 0 || group > count_ || group >= qob::kEntryGroupCapacity) return -1;
  // Writing to count_ opens the reserved group, which needs a type from AddTypeGroup.
  if (group == count_) {
    if (groups_[group].type.empty()) return -1;
    ++count_;
  }
  CMean mean;
  mean.text.assign(text);
  groups_[group].meanings.push_back(std::move(mean));
  return static_cast<int>(groups_[group].meanings.size()) - 1;
}

}  // namespace glossmith
