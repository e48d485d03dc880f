#include "qob/common/shell_folders.h"

#include "platform/system/registry_api.h"
#include "platform/system/system_values.h"
#include "platform/text/case_table.h"
#include "qob/common/path_text.h"
#include "qob/common/registry_helpers.h"
#include "qob/common/system_info.h"

namespace qob::common {
namespace {

namespace sys = platform::system;

constexpr std::string_view kCommon = "Common";

}  // namespace

std::string GetShellFolderPath(std::string_view name) {
  sys::EnsureSystemRegistryValues();
  const bool common = name.substr(0, kCommon.size()) == kCommon;
  std::string value;
  ReadRegistryText(common ? sys::HKEY_LOCAL_MACHINE : sys::HKEY_CURRENT_USER,
                   sys::kShellFoldersKey, name, value);
  if (!value.empty() || !common) return value;
  std::string_view rest = name.substr(kCommon.size());
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  const std::string_view user_name = rest == "Documents" ? std::string_view("Personal") : rest;
  ReadRegistryText(sys::HKEY_CURRENT_USER, sys::kShellFoldersKey, user_name, value);
  return value;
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
