// The drivers of a run: the order in which the install, uninstall and
// reinstall carry out their steps, the texts the progress window shows
// between them, and the undoing of an install whose file copy failed.
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/installer/ins_win_app.h"
#include "qob/installer/machine_root.h"
#include "platform/ui/message_box.h"
#include "step_lines.h"

namespace qob::installer {

namespace {

constexpr int kInstallIcon = 128;
constexpr int kUninstallIcon = 148;

}  // namespace

bool CInsWinApp::SaveUninstallLogOrReport() {
  if (SaveUninstallLog()) return true;
  // Without its log the product has no uninstall: the user must know where
  // it should have been written. The path is data, shown as it stands.
  static constexpr const char* kPathVariable = "%UnsavedLogPath%";
  vars_.SetDataVar(kPathVariable, uninstall_log_.GetFileName());
  ShowMessage(std::string("The uninstall log could not be saved:\\n") + kPathVariable +
                  "\\nThe program cannot be uninstalled without it.",
              kMessageError);
  vars_.RemoveVar(kPathVariable);
  return false;
}

void CInsWinApp::RollBackInstall() {
  ShowMessage("%IdsBadInstall%", kMessageError);
  // Only what this run changed is undone. The uninstall of the log would
  // also delete what its copied sections name (files the user had before,
  // other products' uninstallers and libraries), which this run never made;
  // and the log itself was never saved, so nothing of it is left.
  copy_journal_.Undo();
}

bool CInsWinApp::RunInstall() {
  progress_.SetIcon(kInstallIcon);
  if (!RemovePreviousVersions("PostRemovePrevious")) {
    ShowMessage("%IdsManualRemovePrevious%", kMessageError);
    RestartClosedPrograms();
    return false;
  }
  progress_.SetMessage(vars_.GetVar("%IdsInstalling%"));
  install_options_.ApplyToVariables();
  InitVarsFromOptions();
  StartUninstallLog();
  copy_journal_.Forget();
  CreateDirs();
  if (!CopyFiles()) {
    RollBackInstall();
    return false;
  }
  progress_.SetMessage(vars_.GetVar("%IdsConfiguring%"));
  InstallRegistryVars();
  WriteSettings();
  CreateShortcuts();
  RegisterAppPaths(1);
  RegisterAddRemove(1);
  RegisterExtensions(1);
  RegisterPrograms(1);
  InstallMacros(1);
  RegisterProducts(1);
  progress_.SetMessage(vars_.GetVar("%IdsConfiguring%"));
  RunPrograms("RunPrograms");
  DownloadParent();
  RestoreRegistryValues();
  const bool log_saved = SaveUninstallLogOrReport();
  ChainPrograms();
  RemoveTemporal("RemoveTemporal", deferred_sources);
  if (!log_saved) return false;
  progress_.SetMessage(vars_.GetVar("%IdsEndInstalling%"));
  return true;
}

bool CInsWinApp::RunUninstall() {
  progress_.SetIcon(kUninstallIcon);
  SetAppTitle("%UninstallName%");
  ReadFromRegistry();
  if (check_existence && CheckIfExist("CheckIfExist", 0, nullptr, 260) == 0) {
    ShowMessage("%IdsNonInstalled%", kMessageError);
    RestartClosedPrograms();
    return false;
  }
  if (!IsExpress() && !vars_.GetVar("%UninstWarningMsg%").empty() &&
      ShowMessage("%UninstWarningMsg%", kMessageYesNo) != platform::ui::kIdYes) {
    RestartClosedPrograms();
    return false;
  }
  progress_.SetMessage(vars_.GetVar("%IdsUninstalling%"));
  RemovePreviousVersions("Uninstall");
  RunPrograms("RunBeforeUninstall");
  RegisterPrograms(0);
  InstallMacros(0);
  progress_.SetMessage(vars_.GetVar("%IdsUninstalling%"));
  RegisterProducts(0);
  RegisterExtensions(0);
  RegisterAddRemove(0);
  RegisterAppPaths(0);
  progress_.SetMessage(vars_.GetVar("%IdsDeleteConfig%"));
  RemoveShortcuts();
  RemoveFiles("RemoveFiles");
  progress_.SetMessage(vars_.GetVar("%IdsDeleteConfig%"));
  UndoRegistryFlags();
  DeleteRegistryVars();
  UninstallRegistryKeys("RegistryKeys");
  UninstallRegistryKeys("RemoveRegistryKeys");
  progress_.SetMessage(vars_.GetVar("%IdsUninstalling%"));
  RemoveDirectories();
  progress_.SetMessage(vars_.GetVar("%IdsEndUninstalling%"));
  return true;
}

int CInsWinApp::RunReinstall() {
  progress_.SetIcon(kInstallIcon);
  SetAppTitle("%ReinstallName%");
  ReadFromRegistry();
  install_options_.ApplyToVariables();
  InitVarsFromOptions();
  if (check_existence && CheckIfExist("CheckIfExist", 0, nullptr, 260) == 0) {
    ShowMessage("%IdsNonInstalled%", kMessageError);
    RestartClosedPrograms();
    return 0;
  }
  progress_.SetMessage(vars_.GetVar("%IdsInstalling%"));
  const int files = ReinstallFiles();
  if (files == kReinstallCancelled) {
    ChainPrograms();
    return 2;
  }
  if (files != kReinstallNone) {
    RegisterPrograms(0);
    // The log this run works on is never written again: removed with the
    // files it lists, it would leave the product without an uninstall.
    StringArray exclusions = reinstall_exclusions;
    exclusions.push_back(common::GetFileName(setup_script_.GetFileName()));
    RemoveFiles("RemoveFiles", &exclusions);
    // A reinstall has no log of its own to undo a failed copy from.
    if (!CopyFiles()) {
      copy_journal_.Forget();
      ShowMessage("%IdsBadInstall%", kMessageError);
      return 0;
    }
  }
  progress_.SetMessage(vars_.GetVar("%IdsConfiguring%"));
  BackUpRegistryValues();
  UndoRegistryFlags();
  DeleteRegistryVars();
  UninstallRegistryKeys("RegistryKeys");
  UninstallRegistryKeys("RemoveRegistryKeys");
  InstallRegistryVars();
  WriteSettings();
  RestoreRegistryValues();
  progress_.SetMessage(vars_.GetVar("%IdsDeleteConfig%"));
  RemoveShortcuts();
  progress_.SetMessage(vars_.GetVar("%IdsConfiguring%"));
  CreateShortcuts();
  RegisterAppPaths(1);
  RegisterAddRemove(1);
  RegisterExtensions(1);
  RegisterPrograms(1);
  InstallMacros(1);
  RegisterProducts(0);
  RegisterProducts(1);
  progress_.SetMessage(vars_.GetVar("%IdsConfiguring%"));
  RunPrograms("RunPrograms");
  ChainPrograms();
  progress_.SetMessage(vars_.GetVar("%IdsEndInstalling%"));
  return 1;
}

}  // namespace qob::installer
