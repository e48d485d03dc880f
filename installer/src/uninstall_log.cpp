// The frame of the uninstall log: [General] and the sections copied from the
// setup script, expanded as they stand at the start of the install.
#include "qob/installer/ins_win_app.h"
#include "qob/installer/machine_root.h"

namespace qob::installer {

// The script's [General] text is copied first, and the interface language and the four variables
// are written after it.
void CInsWinApp::CopySectionsToLog() {
  uninstall_log_.AppendSectionText("General", setup_script_.GetSectionText("General"));
  uninstall_log_.WriteKey("General", "InterfaceLanguage", std::to_string(interface_language_));
  static const char* const kGeneralKeys[4] = {"InstallDir", "ProductId", "UserName", "UserCompany"};
  for (const char* key : kGeneralKeys) {
    uninstall_log_.WriteKey("General", key, vars_.GetVar(key));
  }
  // The Message and InstallOptionsInfo sections carry the interface language number in their
  // names, e.g. language 7 copies Message7.
  const std::string language = std::to_string(interface_language_);
  const std::string sections[20] = {
      "CustomVars",   "Message" + language, "InstallDefaults",   "InitVars",
      "InstallOptionsInfo" + language,      "CloseOpenApp",      "CheckIfExist",
      "CheckNewVersion", "MustToExist",     "RemovePrevious",    "PostRemovePrevious",
      "Uninstall",    "RemoveFiles",        "CreateDir",         "RemoveDir",
      "ReadFromRegistry", "RunPrograms",    "RunBeforeUninstall", "ChainPrograms",
      "RegisterPrograms"};
  for (const std::string& section : sections) {
    uninstall_log_.AppendSectionText(section, setup_script_.GetSectionText(section));
  }
}

// CopySectionsToLog runs last, after the log file is created and given the variables.
void CInsWinApp::StartUninstallLog() {
  uninstall_log_.CreateNew(vars_.GetVar("%UninstalLogPath%"));
  uninstall_log_.SetParseVars(&vars_);
  uninstall_log_.SetAutoRefresh(false);
  CopySectionsToLog();
}

// Returns false without writing when MayChangePath refuses the log's file name; otherwise returns
// the result of Save.
bool CInsWinApp::SaveUninstallLog() {
  if (!MayChangePath(uninstall_log_.GetFileName(), "uninstall log")) return false;
  return uninstall_log_.Save();
}

}  // namespace qob::installer
