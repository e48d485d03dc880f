// FindProgramPath: where an installed program lives, from what the system
// records about it.
#include <vector>

#include "platform/text/case_table.h"
#include "qob/common/command_line.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/registry_helpers.h"
#include "qob/common/shared_files.h"
#include "qob/common/shell_folders.h"
#include "qob/common/shortcut.h"
#include "qob/common/system_info.h"
#include "qob/common/wildcard.h"

namespace qob::common {
namespace {

using platform::system::HKEY_CURRENT_USER;
using platform::system::HKEY_LOCAL_MACHINE;

// The Run key holds commands started at sign-in; FromRunValues reads it in the machine hive and
// then in the user hive.
constexpr const char* kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";
// When this key exists and has at least one subkey, FromStartupLinks searches the common startup
// folder instead of the user's own.
constexpr const char* kProfileListKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Profile List";
// The name and data of a Run value, and the App Paths value, are read into
// buffers of this size; a longer one is passed over.
constexpr size_t kValueBytes = 260;

// Reads the default value of the program's App Paths entry in the machine hive, and returns it
// only when it is non-empty and names an existing file.
std::string FromAppPaths(std::string_view name) {
  std::string path;
  const std::string key = std::string(kAppPathsKey) + "\\" + std::string(name);
  if (ReadRegistryString(HKEY_LOCAL_MACHINE, key, "", path, kValueBytes) && !path.empty() &&
      FileExists(path))
    return path;
  return {};
}

// Returns the first Run command whose program path contains `name` (case ignored) and exists as a
// file.
std::string FromRunValues(std::string_view name) {
  for (const HKEY hive : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
    const uint32_t count = RegCountValues(hive, kRunKey);
    for (uint32_t i = 0; i < count; ++i) {
      std::string value_name, data;
      uint32_t type = 0;
      if (!RegEnumValueItem(hive, kRunKey, i, value_name, type, data)) continue;
      // Names of kValueBytes or more, and data above it, are skipped rather than cut.
      if (value_name.size() >= kValueBytes || data.size() > kValueBytes) continue;
      // Text data can carry its terminating NUL, so the data is cut at the first NUL before the
      // command is parsed.
      const size_t zero = data.find('\0');
      if (zero != std::string::npos) data.resize(zero);
      const std::string program = GetCommandProgramPath(data);
      // This is a substring test, so a short name also matches any longer path that contains it.
      if (FindNoCase(program, name) >= 0 && FileExists(program)) return program;
    }
  }
  return {};
}

std::string FromStartupLinks(std::string_view name) {
  // The common startup folder is used when the platform id is 2 or the profile list key has
  // subkeys; otherwise the user's startup folder is searched.
  const bool common = GetPlatformId() == 2 || (RegKeyExists(HKEY_LOCAL_MACHINE, kProfileListKey) &&
                                               RegCountSubKeys(HKEY_LOCAL_MACHINE, kProfileListKey) > 0);
  const std::string folder = GetShellFolderPath(common ? "Common Startup" : "Startup");
  std::string native;
  // The folder must map to a native path before it can be listed; when that fails, no link is
  // examined.
  if (folder.empty() || !NativePathOf(folder, native)) return {};
  std::vector<std::string> links;
  // Only plain files whose names are longer than ".lnk" and end with it (case ignored) are
  // collected; the callback always returns true.
  ListMatching(native, "*.*", [&](const FolderEntry& entry) {
    const std::string& n = entry.name;
    if (!entry.is_folder && n.size() > 4 &&
        platform::text::EqualsNoCase(std::string_view(n).substr(n.size() - 4), ".lnk"))
      links.push_back(MakePath(folder, n));
    return true;
  });
  for (const std::string& link : links) {
    std::string target, arguments, working_folder, icon_file, description;
    int icon_index = 0;
    {
      CShortCut shortcut("Temp");  // one object per link, as each read stands alone
      shortcut.GetLinkInfo(link, target, arguments, working_folder, icon_file, icon_index, description);
    }
    // A link counts only if its target is non-empty, contains the name and exists.
    if (!target.empty() && FindNoCase(target, name) >= 0 && FileExists(target)) return target;
  }
  return {};
}

}  // namespace

std::string FindProgramPath(std::string_view name) {
  if (name.empty()) return {};  // every path would hold it
  // The sources are tried in this order, and the first non-empty result wins.
  for (auto find : {FromAppPaths, FromRunValues, FromStartupLinks}) {
    std::string path = find(name);
    if (!path.empty()) return path;
  }
  // When nothing is found, the name itself comes back, so a non-empty name never gives an empty
  // result.
  return std::string(name);
}

}  // namespace qob::common
