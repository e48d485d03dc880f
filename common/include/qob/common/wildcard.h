// File-name patterns with "*" and "?", matched by the Windows rules.
//
// "*" matches any run of characters, "?" one character; letters compare
// without case through the one case table. A name without a dot also matches
// as if it ended in one, so "*.*" and "a.*" match "a", and "*." matches only
// names without an extension. Cost is at most the product of the two
// lengths. Pure functions; thread-safe.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "qob/common/api.h"

namespace qob::common {

// True when the text holds "*" or "?".
QOB_COMMON_API bool HasWildcards(std::string_view text);

// True when the file name `name` (Windows-1252) matches `pattern`.
QOB_COMMON_API bool MatchesWildcard(std::string_view pattern, std::string_view name);

// One entry of a folder listing.
struct FolderEntry {
  std::string name;         // Windows-1252, as the system text of the native name
  std::string native_path;  // the folder's native path joined with the native name
  bool is_folder = false;   // a real folder; a link is never one (it is not entered)
};

// Calls `visit` for every entry of the native folder `native_folder`
// (listed as the system lists them, "." and ".." included) whose name
// matches `pattern`; `visit` returns false to stop. False when the folder
// cannot be listed.
QOB_COMMON_API bool ListMatching(const std::string& native_folder, std::string_view pattern,
                                 const std::function<bool(const FolderEntry&)>& visit);

}  // namespace qob::common
