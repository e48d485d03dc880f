#include "qob/common/shell_folders.h"

#include <cstdlib>

#include "platform/system/paths.h"
#include "platform/system/registry_api.h"
#include "platform/system/special_folders.h"
#include "platform/system/system_values.h"
#include "platform/text/case_table.h"
#include "qob/common/path_text.h"
#include "qob/common/registry_helpers.h"
#include "qob/common/system_info.h"

namespace qob::common {
namespace {

namespace sys = platform::system;

constexpr std::string_view kCommon = "Common";

// A native absolute path, or a drive path ("C:\\x", "C:/x").
bool IsAbsoluteFolder(std::string_view path) {
  if (sys::IsNativePath(path)) return true;
  const auto letter = static_cast<unsigned char>(path.empty() ? 0 : path[0]) | 0x20;
  return path.size() >= 3 && letter >= 'a' && letter <= 'z' && path[1] == ':' && IsSeparator(path[2]);
}

}  // namespace

std::string GetShellFolderPath(std::string_view name) {
  sys::EnsureSystemRegistryValues();
  sys::SpecialFolder id{};
  const bool known = sys::ShellFolderId(name, id);
  // An override set for this run wins over what the store kept.
  if (const char* v = known ? std::getenv(sys::SpecialFolderVariable(id)) : nullptr; v && *v == '/')
    return sys::FromNativePath(sys::SpecialFolderPath(id));
  const bool common = name.substr(0, kCommon.size()) == kCommon;
  std::string value;
  // Only an absolute folder is taken: a relative one would name a folder of
  // wherever the program was started.
  auto read = [&](HKEY hive, std::string_view value_name) {
    return ReadRegistryText(hive, sys::kShellFoldersKey, value_name, value) && IsAbsoluteFolder(value);
  };
  if (read(common ? sys::HKEY_LOCAL_MACHINE : sys::HKEY_CURRENT_USER, name)) return value;
  if (common) {
    std::string_view rest = name.substr(kCommon.size());
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    const std::string_view user_name = rest == "Documents" ? std::string_view("Personal") : rest;
    if (read(sys::HKEY_CURRENT_USER, user_name)) return value;
  }
  // The store has none or cannot be read: the platform's own rules.
  return known ? sys::FromNativePath(sys::SpecialFolderPath(id)) : std::string();
}

std::string GetQuickLaunchFolder(std::string_view group) {
  const bool nt_quick_launch =
      platform::text::EqualsNoCase(group, "Quick Launch") && GetPlatformId() == 2;
  if (!nt_quick_launch) {
    static constexpr const char* kMapGroups =
        "Software\\Microsoft\\Windows\\CurrentVersion\\GrpConv\\MapGroups";
    if (!RegKeyExists(sys::HKEY_CURRENT_USER, kMapGroups)) return {};
    std::string value;
    if (ReadRegistryText(sys::HKEY_CURRENT_USER, kMapGroups, group, value) && !value.empty())
      return value;
  }
  const std::string app_data = GetShellFolderPath("AppData");
  return app_data.empty() ? std::string()
                          : MakePath(app_data, "Microsoft\\Internet Explorer\\Quick Launch");
}

}  // namespace qob::common
