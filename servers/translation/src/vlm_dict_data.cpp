/*
 * Implements the entry editor's methods over the inherited groups_ array and count_. SelectType
 * and AppendMeaning make a new type a group in two steps: the code is first stored in the prepared
 * slot at count_, and it is counted when its first meaning arrives. Getters and setters work
 * through SelectedGroup and SelectedMean, which return null for an index out of range, so a stale
 * selection reads as empty and writes nothing. Text setters check storability before touching the
 * model, and text methods run inside Guarded so exceptions become result codes.
 */
#include "vlm_dict_data.h"

#include <algorithm>
#include <array>
#include <string>

#include "conventions.h"
#include "module.h"
#include "qob/types/entry_types.h"

namespace glosshub {

using platform::component::S_OK;

namespace {

// Commands the entry text carries: no "}" (it ends a group) and quotes in
// pairs (a group's quotes must pair up).
bool StorableCommands(const std::string& commands) {
  // Example: `a "b" c` has two quotes and passes; `a}` or `"a` is refused.
  return commands.find('}') == std::string::npos &&
         std::count(commands.begin(), commands.end(), '"') % 2 == 0;
}

// A flag putter's character: the first of the text, 0 for an empty one.
char FirstOf(const std::string& text) { return text.empty() ? '\0' : text[0]; }

}  // namespace

// One factory for the process, built on the first call and tied to the module's counts.
platform::component::IClassFactory* CVlmDictData::ClassObject() {
  static platform::component::ClassObject<CVlmDictData> factory(CGlosshubModule::Counts());
  return &factory;
}

qob::EntryGroup* CVlmDictData::SelectedGroup() {
  if (type_index_ < 0 || type_index_ >= count_) return nullptr;
  return &groups_[type_index_];
}

CMean* CVlmDictData::SelectedMean() {
  qob::EntryGroup* group = SelectedGroup();
  if (!group || mean_index_ < 0 || static_cast<size_t>(mean_index_) >= group->meanings.size()) {
    return nullptr;
  }
  return &group->meanings[mean_index_];
}

// The count_ bound keeps groups_[count_] inside the array; once every slot is taken there is no
// prepared slot.
bool CVlmDictData::PreparedSlotHasCode() const {
  return count_ < qob::kEntryGroupCapacity && !groups_[count_].type.empty();
}

// Returns an existing group's index when the code already names one. Otherwise it returns count_
// if CombinationAccepts takes the current codes (minus excluded) plus the new one, else -1.
// Example: with groups "n" and "v" and an accepted "adj", the result is 2.
int32_t CVlmDictData::CanAdd(const std::string& code, int32_t excluded) const {
  const int found = FindGroup(code);
  if (found >= 0) return found;
  // Room for every group plus the candidate code.
  std::array<std::string_view, qob::kEntryGroupCapacity + 1> codes;
  size_t n = 0;
  for (int g = 0; g < count_; ++g) {
    if (g != excluded) codes[n++] = groups_[g].type;
  }
  codes[n++] = code;
  if (!CombinationAccepts(std::span<const std::string_view>(codes.data(), n))) return -1;
  return count_;
}

// Example: with two groups, an accepted new code goes into slot 2, and both the index and count_
// stay 2. An existing code just becomes the selection, and a refused code or a full array leaves
// -1 selected.
int32_t CVlmDictData::SelectType(const std::string& code) {
  int32_t index = CanAdd(code, -1);
  if (index == count_) {
    // A new code goes into the prepared slot, when there is one.
    if (count_ < qob::kEntryGroupCapacity) {
      groups_[count_].type = code;
    } else {
      index = -1;
    }
  }
  type_index_ = index;
  return index;
}

bool CVlmDictData::AppendMeaning(const std::string& text) {
  // The storability check comes first, so a refused text never turns the prepared slot into a
  // group.
  if (!qob::IsStorableMeaning(text) || type_index_ < 0 || type_index_ > count_) return false;
  // Counting the slot here is what makes it a group: with count_ 2 and slot 2 holding "adj", the
  // first meaning raises count_ to 3.
  if (type_index_ == count_) {
    if (!PreparedSlotHasCode()) return false;
    ++count_;
  }
  qob::EntryGroup& group = groups_[type_index_];
  CMean meaning;
  meaning.text = text;
  group.meanings.push_back(std::move(meaning));
  // The new meaning becomes the selected one.
  mean_index_ = static_cast<int32_t>(group.meanings.size()) - 1;
  return true;
}

HRESULT CVlmDictData::GetTypesCount(int32_t* count) { return Out(count_, count); }

HRESULT CVlmDictData::SetActualType(BSTR type, int32_t* index) {
  return Guarded([&] { return Out(SelectType(InText(type)), index); });
}

HRESULT CVlmDictData::MeanCount(BSTR type, int32_t* count) {
  return Guarded([&] {
    const int g = FindGroup(InText(type));
    // An unknown type gives 0 rather than a failure.
    return Out(g < 0 ? 0 : groups_[g].meanings.size(), count);
  });
}

HRESULT CVlmDictData::MeanCountAt(int32_t group, int32_t* count) {
  return Out(group < 0 || group >= count_ ? 0 : groups_[group].meanings.size(), count);
}

// The selected meaning index is left untouched.
HRESULT CVlmDictData::DelActualType(VARIANT_BOOL* ret) {
  if (!SelectedGroup()) return OutBool(false, ret);
  // Later slots (the prepared one too) move down; the last is freed.
  std::move(groups_.begin() + type_index_ + 1, groups_.end(), groups_.begin() + type_index_);
  groups_.back() = qob::EntryGroup{};
  --count_;
  // Keeps the selection on the last remaining group; deleting the only group leaves -1.
  if (type_index_ >= count_) type_index_ = count_ - 1;
  return OutBool(true, ret);
}

HRESULT CVlmDictData::GetActualType(BSTR* type) {
  return Guarded([&] {
    // Unlike get_ActualType, this also reports the prepared slot's code.
    if (SelectedGroup() || (type_index_ == count_ && PreparedSlotHasCode())) {
      return OutText(groups_[type_index_].type, type);
    }
    return OutText("", type);
  });
}

HRESULT CVlmDictData::get_ActualCmds(BSTR* commands) {
  return Guarded([&] {
    const qob::EntryGroup* group = SelectedGroup();
    return OutText(group ? group->commands : std::string(), commands);
  });
}

HRESULT CVlmDictData::put_ActualCmds(BSTR commands) {
  return Guarded([&] {
    std::string text = InText(commands);
    qob::EntryGroup* group = SelectedGroup();
    if (group && StorableCommands(text)) group->commands = std::move(text);
    return S_OK;
  });
}

HRESULT CVlmDictData::SetActualMean(BSTR meaning, int32_t* index) {
  return Guarded([&] {
    const std::string text = InText(meaning);
    const qob::EntryGroup* group = SelectedGroup();
    int32_t found = -1;
    for (size_t m = 0; group && m < group->meanings.size(); ++m) {
      // The loop runs to the end, so among duplicates the last match wins: searching a in [a, b,
      // a] gives 2.
      if (group->meanings[m].text == text) found = static_cast<int32_t>(m);
    }
    // When nothing matches, the previous selection stays and -1 is returned.
    if (found >= 0) mean_index_ = found;
    return Out(found, index);
  });
}

HRESULT CVlmDictData::AddMean(BSTR type, BSTR meaning, VARIANT_BOOL* ret) {
  return Guarded([&] {
    const std::string text = InText(meaning);
    // A refused meaning leaves the selection as it was, too.
    if (!qob::IsStorableMeaning(text) || SelectType(InText(type)) < 0) {
      return OutBool(false, ret);
    }
    return OutBool(AppendMeaning(text), ret);
  });
}

HRESULT CVlmDictData::AddMeanAt(int32_t group, BSTR meaning, VARIANT_BOOL* ret) {
  return Guarded([&] {
    const std::string text = InText(meaning);
    // The prepared slot is accepted as a target only when it holds a code, as AppendMeaning
    // requires.
    if (!qob::IsStorableMeaning(text) || group < 0 || group > count_ ||
        (group == count_ && !PreparedSlotHasCode())) {
      return OutBool(false, ret);
    }
    type_index_ = group;
    return OutBool(AppendMeaning(text), ret);
  });
}

HRESULT CVlmDictData::AddActualMean(BSTR meaning, VARIANT_BOOL* ret) {
  return Guarded([&] { return OutBool(AppendMeaning(InText(meaning)), ret); });
}

HRESULT CVlmDictData::MoveActualMean(int32_t pos, VARIANT_BOOL* ret) {
  if (!SelectedMean()) return OutBool(false, ret);
  std::vector<CMean>& meanings = groups_[type_index_].meanings;
  // The position is clamped into the list: with four meanings, 10 becomes 3 and -2 becomes 0.
  const int32_t target = std::clamp<int32_t>(pos, 0, static_cast<int32_t>(meanings.size()) - 1);
  // Example: in [a, b, c, d], with d selected (3) and target 1, the rotation gives [a, d, b, c];
  // with a selected (0) and target 2, the other branch gives [b, c, a, d]. mean_index_ keeps its
  // value, so it then names whatever meaning sits at the old position.
  if (target < mean_index_) {
    std::rotate(meanings.begin() + target, meanings.begin() + mean_index_,
                meanings.begin() + mean_index_ + 1);
  } else if (target > mean_index_) {
    std::rotate(meanings.begin() + mean_index_, meanings.begin() + mean_index_ + 1,
                meanings.begin() + target + 1);
  }
  return OutBool(true, ret);
}

HRESULT CVlmDictData::DelActualMean(VARIANT_BOOL* ret) {
  if (!SelectedMean()) return OutBool(false, ret);
  std::vector<CMean>& meanings = groups_[type_index_].meanings;
  // mean_index_ keeps its value and may now be past the end, after which SelectedMean returns
  // null.
  meanings.erase(meanings.begin() + mean_index_);
  return OutBool(true, ret);
}

HRESULT CVlmDictData::get_ActualMean(BSTR* meaning) {
  return Guarded([&] {
    const CMean* mean = SelectedMean();
    return OutText(mean ? mean->text : std::string(), meaning);
  });
}

HRESULT CVlmDictData::put_ActualMean(BSTR meaning) {
  return Guarded([&] {
    std::string text = InText(meaning);
    CMean* mean = SelectedMean();
    if (mean && qob::IsStorableMeaning(text)) mean->text = std::move(text);
    return S_OK;
  });
}

HRESULT CVlmDictData::get_ActualEsp(BSTR* speciality) {
  return Guarded([&] {
    const CMean* mean = SelectedMean();
    return OutText(mean ? mean->field : std::string(), speciality);
  });
}

HRESULT CVlmDictData::put_ActualEsp(BSTR speciality) {
  return Guarded([&] {
    std::string text = InText(speciality);
    CMean* mean = SelectedMean();
    if (mean && qob::IsStorableMeaning(text)) mean->field = std::move(text);
    return S_OK;
  });
}

HRESULT CVlmDictData::get_ActualGen(BSTR* gender) {
  return Guarded([&] {
    const CMean* mean = SelectedMean();
    if (!mean) return OutText("", gender);
    // A stored 1 reads as "f", 2 as "n", and any other value as "m".
    return OutText(mean->gender == 1 ? "f" : mean->gender == 2 ? "n" : "m", gender);
  });
}

HRESULT CVlmDictData::put_ActualGen(BSTR gender) {
  return Guarded([&] {
    CMean* mean = SelectedMean();
    if (!mean || !gender) return S_OK;
    const char c = FirstOf(InText(gender));
    // Only the first character counts: "fem" gives 1 and "n" gives 2. Anything else, including an
    // empty text, gives 0, which reads back as "m".
    mean->gender = c == 'f' ? 1 : c == 'n' ? 2 : 0;
    return S_OK;
  });
}

HRESULT CVlmDictData::GetFlag(uint8_t CMean::*flag, const char* set, const char* unset,
                              BSTR* text) {
  return Guarded([&] {
    const CMean* mean = SelectedMean();
    // A nonzero flag reads as `set`, zero as `unset`.
    return OutText(!mean ? "" : mean->*flag ? set : unset, text);
  });
}

HRESULT CVlmDictData::PutFlag(uint8_t CMean::*flag, char set, BSTR text) {
  return Guarded([&] {
    CMean* mean = SelectedMean();
    // Example for plural: "p" or "plural" sets 1, while "s" or an empty text clears it.
    if (mean && text) mean->*flag = FirstOf(InText(text)) == set ? 1 : 0;
    return S_OK;
  });
}

HRESULT CVlmDictData::get_ActualNum(BSTR* number) {
  return GetFlag(&CMean::plural, "p", "s", number);
}

HRESULT CVlmDictData::put_ActualNum(BSTR number) { return PutFlag(&CMean::plural, 'p', number); }

HRESULT CVlmDictData::get_ActualRef(BSTR* flag) {
  return GetFlag(&CMean::reflexive, "y", "n", flag);
}

HRESULT CVlmDictData::put_ActualRef(BSTR flag) { return PutFlag(&CMean::reflexive, 'y', flag); }

HRESULT CVlmDictData::get_ActualTerm(BSTR* flag) {
  return GetFlag(&CMean::defines_type, "y", "n", flag);
}

HRESULT CVlmDictData::put_ActualTerm(BSTR flag) {
  return PutFlag(&CMean::defines_type, 'y', flag);
}

// Always gives the empty text.
HRESULT CVlmDictData::GetComplexType(BSTR* type) { return Guarded([&] { return OutText("", type); }); }

HRESULT CVlmDictData::CanAddType(BSTR type, int32_t group, int32_t* ret) {
  return Guarded([&] { return Out(CanAdd(InText(type), group), ret); });
}

HRESULT CVlmDictData::ParseTxt(BSTR text, int32_t* count) {
  return Guarded([&] { return Out(ParseText(InText(text)), count); });
}

HRESULT CVlmDictData::GetDataText(BSTR* text) {
  return Guarded([&] { return OutText(WriteText(), text); });
}

// Always gives the empty text.
HRESULT CVlmDictData::GetDataXml(BSTR* text) { return Guarded([&] { return OutText("", text); }); }

HRESULT CVlmDictData::get_ActualTypeIndex(int32_t* index) { return Out(type_index_, index); }

HRESULT CVlmDictData::put_ActualTypeIndex(int32_t index) {
  // An index out of range is ignored without error, and the meaning index is kept.
  if ((index >= 0 && index < count_) || (index == count_ && PreparedSlotHasCode())) {
    type_index_ = index;
  }
  return S_OK;
}

HRESULT CVlmDictData::get_ActualMeanIndex(int32_t* index) { return Out(mean_index_, index); }

HRESULT CVlmDictData::put_ActualMeanIndex(int32_t index) {
  const qob::EntryGroup* group = SelectedGroup();
  // An index outside the selected group's meanings is ignored the same way.
  if (group && index >= 0 && static_cast<size_t>(index) < group->meanings.size()) {
    mean_index_ = index;
  }
  return S_OK;
}

HRESULT CVlmDictData::get_ActualType(BSTR* type) {
  return Guarded([&] {
    const qob::EntryGroup* group = SelectedGroup();
    return OutText(group ? group->type : std::string(), type);
  });
}

HRESULT CVlmDictData::put_ActualType(BSTR type) {
  return Guarded([&] {
    const std::string code = InText(type);
    qob::EntryGroup* group = SelectedGroup();
    // Leaving the selected group out of the combination check lets a group take a code that would
    // clash only with its own old code. A code already used by any group, including this one,
    // makes CanAdd return that group's index, and then the rename is skipped.
    if (group && CanAdd(code, type_index_) == count_) group->type = code;
    return S_OK;
  });
}

}  // namespace glosshub
