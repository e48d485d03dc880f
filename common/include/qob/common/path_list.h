// Search-path texts: lists of folders and the lines of start-up files that
// set a variable to such a list.
//
// A path list is a text of entries separated by ";" or ","; two entries are
// the same folder when their CleanFolder forms are equal without regard to
// case. Lists are joined with ";". Every function here is linear in its
// texts. Pure functions; thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "qob/common/api.h"

namespace qob::common {

// The folder trimmed at both ends of spaces, ";", ",", "\", double and
// single quotes, and at its end of "/" too (a native folder's leading "/"
// is its root); a result that ends in ":" gets "\" ("C:" gives "C:\").
QOB_COMMON_API std::string CleanFolder(std::string_view text);

// The position of the first entry (of its text once the characters that
// CleanFolder trims are skipped) that names `folder`; -1 when none does or
// when the folder cleans to nothing.
QOB_COMMON_API int FindInList(std::string_view list, std::string_view folder);

// The entries of the list, each trimmed of blanks, without those that clean
// to nothing and without later ones that name a folder seen before, joined
// with ";".
QOB_COMMON_API std::string DedupList(std::string_view list);

// Adds `folder` unless the list names it already: mode 1 puts it in front,
// any other mode behind; both list and folder are cleaned first. True when
// the list changed.
QOB_COMMON_API bool AddToList(std::string& list, std::string_view folder, int mode);

// Removes every entry that names `folder`: the list is trimmed of white
// space, and at each removal the texts before and behind the entry are
// cleaned (CleanFolder) and joined with ";" when both are left. Afterwards a
// list that is only "%PATH%" (any case) is emptied too, since it stands for
// nothing but the value it extends. True when anything was removed.
QOB_COMMON_API bool RemoveFromList(std::string& list, std::string_view folder);

// The position of the value of the first line at or after `start` that
// sets the variable `name` ("NAME value", "NAME=value", "SET NAME=value",
// any case), or -1. Blanks are the space, the tab and "@"; a line begins
// after line ends and blanks, and lines beginning with "rem ", "remark "
// or "echo " are passed over. The value begins behind the name, after
// blanks, one optional "=" and blanks again. `start` should be a line's
// start or end.
QOB_COMMON_API int FindVariable(std::string_view text, std::string_view name, size_t start);

}  // namespace qob::common
