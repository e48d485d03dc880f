// Loading an entry into the editor's groups and building its texts back.

#include "glossmith/entry_conversions.h"

#include "glossmith/dat_dic.h"
#include "qob/types/word_types.h"

namespace glossmith {

namespace {

constexpr std::string_view kGeneralField = "GG";

// Copies every field but the speciality, which LoadEntry sets on its own.
CWordMean MeanOf(const CMean& mean) {
  CWordMean word_mean;
  word_mean.text = mean.text;
  word_mean.gender = mean.gender;
  word_mean.plural = mean.plural;
  word_mean.reflexive = mean.reflexive;
  word_mean.defines_type = mean.defines_type;
  return word_mean;
}

// Appends a meaning to group `group` of `dat`; false when it has no room.
bool AddMeaning(CDatDic& dat, int group, const CWordMean& mean, std::string_view field,
                int defines_type) {
  // AddMean also opens a group reserved by AddTypeGroup, so the first meaning is what makes a
  // group count.
  const int index = dat.AddMean(group, mean.text);
  if (index < 0) return false;
  CMean& stored = dat.Group(group).meanings[index];
  stored.field.assign(field);
  stored.gender = mean.gender;
  stored.plural = mean.plural;
  stored.reflexive = mean.reflexive;
  // Stored as 0 or 1, e.g. 5 becomes 1.
  stored.defines_type = static_cast<uint8_t>(defines_type != 0);
  return true;
}

}  // namespace

// Returns 0 both for the first speciality and for an identifier not in the list.
int FindSpecialityIndex(std::span<const std::string> specialities, std::string_view identifier) {
  for (size_t i = 0; i < specialities.size(); ++i) {
    if (specialities[i] == identifier) return static_cast<int>(i);
  }
  return 0;
}

std::string GetSpeciality(std::span<const std::string> specialities, int index) {
  if (index < 0 || static_cast<size_t>(index) >= specialities.size()) return {};
  return specialities[index];
}

// Splits each parsed group into general meanings (index 0, not unlisted, up to
// kGeneralMeaningLimit) and subject meanings; returns false with `groups` empty when parsing
// yields 0.
bool LoadEntry(std::string_view entry, std::string_view types, const std::string& headword,
               std::span<const std::string> specialities, std::vector<CWordTrad>* groups) {
  groups->clear();
  CDatDic dat;
  if (dat.Parse(entry, types) == 0) return false;
  for (int g = 0; g < dat.GroupCount(); ++g) {
    const qob::EntryGroup& group = dat.Group(g);
    CWordTrad trad;
    trad.headword = headword;
    trad.type_index = qob::FindSimpleWordType(group.type);
    trad.commands = group.commands;
    for (const CMean& mean : group.meanings) {
      CWordMean word_mean = MeanOf(mean);
      const int index = FindSpecialityIndex(specialities, mean.field);
      // A two-character field that is neither listed nor "GG" keeps its raw code, so
      // BuildEntryTexts can write it back unchanged.
      const bool unlisted = index == 0 && mean.field.size() == 2 && mean.field != kGeneralField;
      if (unlisted) {
        word_mean.set_unlisted_field(mean.field);
      } else {
        word_mean.set_speciality_index(index);
      }
      // Meanings past the limit go to the subject list with index 0, which BuildEntryTexts writes
      // back under the first speciality's name.
      if (index == 0 && !unlisted && trad.general.size() < kGeneralMeaningLimit) {
        trad.general.push_back(std::move(word_mean));
      } else {
        trad.subject.push_back(std::move(word_mean));
      }
    }
    groups->push_back(std::move(trad));
  }
  return true;
}

// Makes one untyped group per quoted text, e.g. "casa" "hogar" gives two groups; an unmatched last
// quote is ignored.
void LoadFallback(std::string_view entry, const std::string& headword,
                  std::vector<CWordTrad>* groups) {
  groups->clear();
  size_t pos = 0;
  for (;;) {
    const size_t open = entry.find('"', pos);
    if (open == std::string_view::npos) break;
    const size_t close = entry.find('"', open + 1);
    if (close == std::string_view::npos) break;
    CWordTrad trad;
    trad.headword = headword;
    trad.type_index = -1;
    CWordMean mean;
    mean.text.assign(entry.substr(open + 1, close - open - 1));
    trad.general.push_back(std::move(mean));
    groups->push_back(std::move(trad));
    pos = close + 1;
  }
}

// Any group or meaning that does not fit returns false with both outputs left empty, since they
// are filled only by BuildTexts.
bool BuildEntryTexts(std::span<const CWordTrad> groups, std::span<const std::string> specialities,
                     std::string* entry, std::string* types) {
  entry->clear();
  types->clear();
  CDatDic dat;
  for (const CWordTrad& trad : groups) {
    const int group = dat.AddTypeGroup(qob::WordTypeCode(trad.type_index));
    if (group < 0) return false;
    for (const CWordMean& mean : trad.general) {
      // General meanings are always written under "GG" and never define the type.
      if (!AddMeaning(dat, group, mean, kGeneralField, 0)) return false;
    }
    for (const CWordMean& mean : trad.subject) {
      // An unlisted field is written back as it was read; otherwise the index is turned back into
      // its speciality name, empty when out of range.
      const std::string field = mean.unlisted_field().empty()
                                    ? GetSpeciality(specialities, mean.speciality_index())
                                    : mean.unlisted_field();
      if (!AddMeaning(dat, group, mean, field, mean.defines_type)) return false;
    }
    // A group without meanings is not in use and keeps no commands.
    if (group >= dat.GroupCount() || trad.commands.empty()) continue;
    std::string& commands = dat.Group(group).commands;
    // Groups of the same type merge in AddTypeGroup, so their commands are joined with commas.
    if (!commands.empty()) commands += ',';
    commands += trad.commands;
  }
  return dat.BuildTexts(entry, types);
}

}  // namespace glossmith
