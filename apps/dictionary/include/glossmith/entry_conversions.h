// The editor dialog's conversions between the stored texts of an entry and
// its list of CWordTrad groups, over a speciality list the dialog passes in
// (entry 0 the empty text, the general field; entry n the identifier of
// speciality n).
//
// Entry texts come from dictionary files: a text these functions cannot
// read is refused (LoadEntry) or read for display only (LoadFallback); none
// of them reads past its input.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "glossmith/word_trad.h"

namespace glossmith {

// The most general meanings a group shows; later ones join the subject list.
inline constexpr size_t kGeneralMeaningLimit = 10;

// Position of the first entry of `specialities` equal to `identifier`; 0
// when none is equal.
int FindSpecialityIndex(std::span<const std::string> specialities, std::string_view identifier);

// Entry `index` of `specialities`; an empty text outside the list.
std::string GetSpeciality(std::span<const std::string> specialities, int index);

// Replaces `groups` with the groups of an entry read from its two texts,
// each under `headword`. False, with `groups` left empty, when the texts are
// not readable. A meaning goes to the general list while that has fewer
// than kGeneralMeaningLimit meanings and its field is general; a field the
// list lacks is kept on a subject meaning at position 0.
bool LoadEntry(std::string_view entry, std::string_view types, const std::string& headword,
               std::span<const std::string> specialities, std::vector<CWordTrad>* groups);

// Replaces `groups` with one group of no type per quoted text of `entry`,
// left to right, each holding that text whole as its one general meaning.
void LoadFallback(std::string_view entry, const std::string& headword,
                  std::vector<CWordTrad>* groups);

// The two texts SaveEntry stores for `groups`. Groups of one type share one
// group: their meanings are joined in list order and their commands with
// ",". False, with both texts empty, when a group has no simple type, the
// types have no combination code, no group has a meaning, or a text cannot
// be stored (a meaning or field holding a double quote or a brace).
bool BuildEntryTexts(std::span<const CWordTrad> groups, std::span<const std::string> specialities,
                     std::string* entry, std::string* types);

}  // namespace glossmith
