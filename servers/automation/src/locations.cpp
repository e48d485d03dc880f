#include "locations.h"

#include <cstdlib>

#include "qob/common/ini_file.h"
#include "qob/common/path_text.h"
#include "qob/common/shell_folders.h"

namespace lingoport {

std::string GetSettingsFilePath() {
  return qob::common::MakePathN(qob::common::GetShellFolderPath("Common Documents").c_str(),
                                "Velmora", "VlmSettings.ini");
}

int ReadCallUrlLanguage(const std::string& path) {
  // The shared settings file holds data, not script: its values are read as
  // they stand.
  qob::common::CIniFile settings;
  settings.SetLiteralValues(true);
  if (!settings.Load(path)) return 1;
  const std::string value = settings.ReadKey("Options", "User_Language");
  if (value.empty()) return 1;
  return static_cast<int>(std::strtol(value.c_str(), nullptr, 10));
}

}  // namespace lingoport
