// The drivers of a run: the order in which the install, uninstall and
// reinstall carry out their steps, the texts the progress window shows
// between them, and the undoing of an install whose file copy failed.
#include "qob/installer/install_drivers.h"
#include "platform/ui/message_box.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/installer/ins_win_app.h"
#include "qob/installer/machine_root.h"
#include "step_lines.h"

namespace qob::installer {

namespace {

constexpr int kInstallIcon = 128;
constexpr int kUninstallIcon = 148;

}  // namespace

namespace {

// Saves the uninstall log; a log that cannot be saved is reported with its
// path, since the product could not be uninstalled without it.
bool SaveUninstallLogOrReport(CInsWinApp& app) {
  if (app.SaveUninstallLog()) return true;
  // Without its log the product has no uninstall: the user must know where
  // it should have been written. The path is data, shown as it stands.
  static constexpr const char* kPathVariable = "%UnsavedLogPath%";
  app.Vars().SetDataVar(kPathVariable, app.UninstallLog().GetFileName());
  app.ShowMessage(std::string("The uninstall log could not be saved:\\n") + kPathVariable +
                      "\\nThe program cannot be uninstalled without it.",
                  kMessageError);
  app.Vars().RemoveVar(kPathVariable);
  return false;
}

// Undoes a failed install: what this run's copy step changed, and only
// that (the copy journal).
void RollBackInstall(CInsWinApp& app) {
  app.ShowMessage("%IdsBadInstall%", kMessageError);
  // Only what this run changed is undone. The uninstall of the log would
  // also delete what its copied sections name (files the user had before,
  // other products' uninstallers and libraries), which this run never made;
  // and the log itself was never saved, so nothing of it is left.
  app.Journal().Undo();
}

}  // namespace

bool RunInstall(CInsWinApp& app) {
  app.Progress().SetIcon(kInstallIcon);
  if (!app.RemovePreviousVersions("PostRemovePrevious")) {
    app.ShowMessage("%IdsManualRemovePrevious%", kMessageError);
    app.RestartClosedPrograms();
    return false;
  }
  app.Progress().SetMessage(app.Vars().GetVar("%IdsInstalling%"));
  app.InstallOptions().ApplyToVariables();
  app.InitVarsFromOptions();
  app.StartUninstallLog();
  app.Journal().Forget();
  app.CreateDirs();
  if (!app.CopyFiles()) {
    RollBackInstall(app);
    return false;
  }
  app.Progress().SetMessage(app.Vars().GetVar("%IdsConfiguring%"));
  app.InstallRegistryVars();
  app.WriteSettings();
  app.CreateShortcuts();
  app.RegisterAppPaths(1);
  app.RegisterAddRemove(1);
  app.RegisterExtensions(1);
  app.RegisterPrograms(1);
  app.InstallMacros(1);
  app.RegisterProducts(1);
  app.Progress().SetMessage(app.Vars().GetVar("%IdsConfiguring%"));
  app.RunPrograms("RunPrograms");
  app.DownloadParent();
  app.RestoreRegistryValues();
  const bool log_saved = SaveUninstallLogOrReport(app);
  app.ChainPrograms();
  app.RemoveTemporal("RemoveTemporal", app.deferred_sources);
  if (!log_saved) return false;
  app.Progress().SetMessage(app.Vars().GetVar("%IdsEndInstalling%"));
  return true;
}

bool RunUninstall(CInsWinApp& app) {
  app.Progress().SetIcon(kUninstallIcon);
  app.SetAppTitle("%UninstallName%");
  app.ReadFromRegistry();
  if (app.check_existence && app.CheckIfExist("CheckIfExist", 0, nullptr, 260) == 0) {
    app.ShowMessage("%IdsNonInstalled%", kMessageError);
    app.RestartClosedPrograms();
    return false;
  }
  if (!app.IsExpress() && !app.Vars().GetVar("%UninstWarningMsg%").empty() &&
      app.ShowMessage("%UninstWarningMsg%", kMessageYesNo) != platform::ui::kIdYes) {
    app.RestartClosedPrograms();
    return false;
  }
  app.Progress().SetMessage(app.Vars().GetVar("%IdsUninstalling%"));
  app.RemovePreviousVersions("Uninstall");
  app.RunPrograms("RunBeforeUninstall");
  app.RegisterPrograms(0);
  app.InstallMacros(0);
  app.Progress().SetMessage(app.Vars().GetVar("%IdsUninstalling%"));
  app.RegisterProducts(0);
  app.RegisterExtensions(0);
  app.RegisterAddRemove(0);
  app.RegisterAppPaths(0);
  app.Progress().SetMessage(app.Vars().GetVar("%IdsDeleteConfig%"));
  app.RemoveShortcuts();
  app.RemoveFiles("RemoveFiles");
  app.Progress().SetMessage(app.Vars().GetVar("%IdsDeleteConfig%"));
  app.UndoRegistryFlags();
  app.DeleteRegistryVars();
  app.UninstallRegistryKeys("RegistryKeys");
  app.UninstallRegistryKeys("RemoveRegistryKeys");
  app.Progress().SetMessage(app.Vars().GetVar("%IdsUninstalling%"));
  app.RemoveDirectories();
  app.Progress().SetMessage(app.Vars().GetVar("%IdsEndUninstalling%"));
  return true;
}

int RunReinstall(CInsWinApp& app) {
  app.Progress().SetIcon(kInstallIcon);
  app.SetAppTitle("%ReinstallName%");
  app.ReadFromRegistry();
  app.InstallOptions().ApplyToVariables();
  app.InitVarsFromOptions();
  if (app.check_existence && app.CheckIfExist("CheckIfExist", 0, nullptr, 260) == 0) {
    app.ShowMessage("%IdsNonInstalled%", kMessageError);
    app.RestartClosedPrograms();
    return 0;
  }
  app.Progress().SetMessage(app.Vars().GetVar("%IdsInstalling%"));
  const int files = app.ReinstallFiles();
  if (files == CInsWinApp::kReinstallCancelled) {
    app.ChainPrograms();
    return 2;
  }
  if (files != CInsWinApp::kReinstallNone) {
    app.RegisterPrograms(0);
    // The log this run works on is never written again: removed with the
    // files it lists, it would leave the product without an uninstall.
    CInsWinApp::StringArray exclusions = app.reinstall_exclusions;
    exclusions.push_back(common::GetFileName(app.SetupScript().GetFileName()));
    app.RemoveFiles("RemoveFiles", &exclusions);
    // A reinstall has no log of its own to undo a failed copy from.
    if (!app.CopyFiles()) {
      app.Journal().Forget();
      app.ShowMessage("%IdsBadInstall%", kMessageError);
      return 0;
    }
  }
  app.Progress().SetMessage(app.Vars().GetVar("%IdsConfiguring%"));
  app.BackUpRegistryValues();
  app.UndoRegistryFlags();
  app.DeleteRegistryVars();
  app.UninstallRegistryKeys("RegistryKeys");
  app.UninstallRegistryKeys("RemoveRegistryKeys");
  app.InstallRegistryVars();
  app.WriteSettings();
  app.RestoreRegistryValues();
  app.Progress().SetMessage(app.Vars().GetVar("%IdsDeleteConfig%"));
  app.RemoveShortcuts();
  app.Progress().SetMessage(app.Vars().GetVar("%IdsConfiguring%"));
  app.CreateShortcuts();
  app.RegisterAppPaths(1);
  app.RegisterAddRemove(1);
  app.RegisterExtensions(1);
  app.RegisterPrograms(1);
  app.InstallMacros(1);
  app.RegisterProducts(0);
  app.RegisterProducts(1);
  app.Progress().SetMessage(app.Vars().GetVar("%IdsConfiguring%"));
  app.RunPrograms("RunPrograms");
  app.ChainPrograms();
  app.Progress().SetMessage(app.Vars().GetVar("%IdsEndInstalling%"));
  return 1;
}

}  // namespace qob::installer
