// The shell's special folders by their Explorer names.
//
// The folders are read where Windows programs read them: the values of
// Explorer's "Shell Folders" key, under HKEY_LOCAL_MACHINE for names that
// begin with "Common" and under HKEY_CURRENT_USER for the others. The
// registry store is given these values from the special folders of
// platform/system once per root (system_values.h); a value set beforehand
// wins, except over a folder's QOB_FOLDER_ override, which wins at every
// start. Only absolute values count. When the store holds none or cannot be
// read (a corrupt hive, a registry root that cannot be made), the folder
// comes from the platform's own rules (special_folders.h), so a known
// folder is never empty or relative while a home folder is known.
// Thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "qob/common/api.h"

namespace qob::common {

// The folder named `name` ("AppData", "Local Settings", "Startup", "Common
// Startup", "Personal" ...), or empty. A "Common" name whose value is
// missing or empty falls back to the user's folder of the name without
// "Common" ("Common Documents" to "Personal"), then to the platform's
// folder of the name.
QOB_COMMON_API std::string GetShellFolderPath(std::string_view name);

// The Quick Launch folder: for "Quick Launch" on the NT family, the folder
// below "AppData"; otherwise the group's value under GrpConv\MapGroups when
// set, else that same folder below "AppData". Empty when unknown.
QOB_COMMON_API std::string GetQuickLaunchFolder(std::string_view group);

}  // namespace qob::common
