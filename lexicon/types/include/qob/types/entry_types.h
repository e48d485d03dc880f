// What every reader and writer of dictionary entries asks of the type tables
// besides the look-ups: the type of an entry's last group, which the entry
// text leaves out, and whether a meaning can be stored at all.
//
// An entry of several type groups stores its combination code in its types
// text and writes a header (W=code) before every group but the last; the
// last group's type is read back from the combination code. The editor, the
// server's entry objects and the translator assistant all read it through
// DeriveLastGroupType, so one rule decides for the whole suite.
//
// Thread safety: pure functions over immutable tables.
#pragma once

#include <span>
#include <string_view>

#include "qob/types/api.h"

namespace qob {

// The type code of the last group of an entry saved with `combination_code`
// whose earlier groups have `earlier_codes` (a code repeated counts once).
// The combination row must exist; of the group types it stands for
// (CombinationGroupTypes, so QK stands for VT and VA) that are not among the
// earlier codes, exactly one must give `combination_code` back when joined
// with them (FindCombinationCode). Returns that code (a view into the
// tables), or an empty view when there is none or more than one, when an
// earlier code is empty, or when the codes overflow a combination set.
QOB_TYPES_API std::string_view DeriveLastGroupType(std::string_view combination_code,
                                                   std::span<const std::string_view> earlier_codes);

// True when `text` can stand as a meaning or a subject field of an entry
// text: it holds no double quote, "{" or "}", which delimit meanings and
// groups and would make the stored entry unreadable.
QOB_TYPES_API bool IsStorableMeaning(std::string_view text);

}  // namespace qob
