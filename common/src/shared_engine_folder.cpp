/*
 * Looks for a shared engine folder under the common files folder and registers it with the module
 * locator. The candidates run from version 10.9 down to 6.0, newest first, and the first existing
 * one wins. Installation folders are set only once: if the locator already has a list, nothing
 * changes.
 */
#include "qob/common/shared_engine_folder.h"

#include <cstdio>

#include "platform/modules/locator.h"
#include "platform/system/paths.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/windows_values.h"

namespace qob::common {

bool IsAbsolutePathText(std::string_view path) {
  if (platform::system::IsNativePath(path)) return true;
  const auto letter = static_cast<unsigned char>(path.empty() ? 0 : path[0]);
  // ORing with 0x20 folds an ASCII capital to lower case, so "C:\\x" and "c:/x" both count as
  // absolute.
  const bool drive = ((letter | 0x20) >= 'a' && (letter | 0x20) <= 'z');
  return drive && path.size() >= 3 && path[1] == ':' && IsSeparator(path[2]);
}

std::vector<std::string> SharedEngineFolderCandidates() {
  const std::string common_files = GetWindowsValue("CommonFilesDir");
  std::vector<std::string> candidates;
  // Five majors times ten minors gives exactly 50 candidates.
  candidates.reserve(50);
  for (int major = 10; major >= 6; --major) {
    for (int minor = 9; minor >= 0; --minor) {
      char version[32];
      std::snprintf(version, sizeof version, "Qob %d.%d", major, minor);
      candidates.push_back(MakePathN(common_files.c_str(), "Velmora Shared", version));
    }
  }
  return candidates;
}

std::string FindSharedEngineFolder() {
  // Without an absolute common files folder the candidates would be relative paths, so none is
  // tested.
  if (!IsAbsolutePathText(GetWindowsValue("CommonFilesDir"))) return {};
  for (std::string& folder : SharedEngineFolderCandidates())
    if (FileExists(folder)) return std::move(folder);
  return {};
}

void EnsureInstallationFolders(const std::string& server_folder, const std::string& program_folder) {
  if (!platform::modules::InstallationFolders().empty()) return;
  std::vector<std::string> folders{server_folder, program_folder};
  if (std::string shared = FindSharedEngineFolder(); !shared.empty()) folders.push_back(std::move(shared));
  platform::modules::SetInstallationFolders(std::move(folders));
}

}  // namespace qob::common
