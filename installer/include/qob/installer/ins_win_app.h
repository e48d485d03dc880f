// The installer's application object: one run that installs, uninstalls or
// reinstalls a product from its setup script and writes the uninstall log
// an uninstall runs on.
//
// CInsWinApp owns the setup script, the uninstall log, the variable pool and
// the settings store; the progress window and the UI bundle are the host's
// and outlive the object. Everything runs on the one UI thread. The steps
// that later parts of the installer fill are virtual members that succeed
// and do nothing here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/services.h"
#include "qob/common/ini_file.h"
#include "qob/common/parse_vars.h"
#include "qob/common/settings_store.h"
#include "qob/installer/install_options.h"
#include "qob/installer/progress_window.h"

namespace qob::installer {

// Run modes.
enum InstallMode : int { kModeInstall = 0, kModeUninstall = 1, kModeReinstall = 2, kModeAddRemove = 3 };

// How the run ended, the process exit code.
enum RunResult : int { kRunFinished = 0, kRunFailed = 1, kRunCancelled = 2 };

// The window placement the wizard pages share.
struct WindowPlacement {
  uint32_t length = 44;
  uint32_t flags = 0;
  uint32_t show_command = 0;
  int32_t min_x = 0, min_y = 0, max_x = 0, max_y = 0;
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

class CInsWinApp {
 public:
  using StringArray = common::CIniFile::StringArray;

  // `window` is the progress window; `services` the UI bundle whose message
  // box shows every message.
  CInsWinApp(CDlgShowMsg& window, const platform::ui::UiServices& services);
  virtual ~CInsWinApp();
  CInsWinApp(const CInsWinApp&) = delete;
  CInsWinApp& operator=(const CInsWinApp&) = delete;

  // ---- the run's inputs, set before InitInstance ----
  // The command-line text without the program name.
  void SetCommandLine(std::string text) { command_line_ = std::move(text); }
  const std::string& GetCommandLine() const { return command_line_; }
  // The installer's own program file; empty: the running program's.
  void SetProgramPath(std::string path) { program_path_ = std::move(path); }

  // ---- the run ----
  // The whole run; always false, so the program ends. Result() tells how.
  virtual bool InitInstance();
  int ExitInstance();
  RunResult Result() const { return result_; }

  bool InitInstaller();
  bool LoadInitialization(const std::string& command_line);
  bool LoadSetupScript(const std::string& command_line);
  bool CheckRequirements();
  bool CanWriteRegistryRoots();
  bool CreateProgressWindow();
  int GetInstallType();
  bool ShowEndMessage(const char* text);
  int ShowMessage(const std::string& text, unsigned type);
  bool IsExpress() const;
  void SetAppTitle(const std::string& text);
  void PumpMessages();
  void ClearClosedPrograms();
  void ClearRegistryLists();
  void FreeLanguageLibrary();

  // Parts 1 and 2 of the uninstall log: [General] and the copied sections.
  void CopySectionsToLog();
  // The log's life: started empty at the path %UninstalLogPath% names, with
  // the pool attached and automatic refresh off, parts 1 and 2 written;
  // saved once, after the last registering step or when a rollback starts.
  void StartUninstallLog();
  bool SaveUninstallLog();

  // ---- steps that later parts fill; here they succeed and do nothing ----
  virtual int SelectInterfaceLanguage() { return interface_language_; }
  virtual void InitInstallVars() {}
  virtual void InitInstallOptions() {}
  virtual bool CloseOpenApp(const char* /*key*/) { return true; }
  virtual bool CanWriteTargetFolders() { return true; }
  // 0 stop, 1 go on with the wizard, 2 reinstall.
  virtual int CheckBeforeInstall() { return 1; }
  // False when the user cancelled.
  virtual bool RunWizard() { return true; }
  virtual bool RunInstall() { return true; }
  virtual bool RunUninstall() { return true; }
  // 1 done, 2 cancelled, anything else failed.
  virtual int RunReinstall() { return 1; }
  virtual void RestartClosedPrograms() {}
  // The registry write test of one root.
  virtual bool CanWriteRegistryRoot(common::HKEY root);

  // ---- state ----
  const std::string& AppName() const { return app_name_; }
  const std::string& InstallerFolder() const { return installer_folder_; }
  const std::string& InstallerName() const { return installer_name_; }
  const std::string& SetupScriptPath() const { return setup_script_path_; }
  common::CIniFile& SetupScript() { return setup_script_; }
  common::CIniFile& UninstallLog() { return uninstall_log_; }
  common::CParseVars& Vars() { return vars_; }
  common::CReadFromSettings& Settings() { return settings_; }
  CInstOptionsInfo& InstallOptions() { return install_options_; }
  int InterfaceLanguage() const { return interface_language_; }
  void SetInterfaceLanguage(int language) { interface_language_ = language; }
  bool wizard_show[4] = {true, true, true, true};  // welcome, licence, folder, program group

 protected:
  // Language library: no loadable resource library here, a flag only.
  bool language_library_ = false;
  WindowPlacement wizard_placement_;
  int interface_language_ = 1;
  CDlgShowMsg& progress_;
  const platform::ui::UiServices& services_;
  common::CParseVars vars_;
  common::CIniFile setup_script_;
  common::CIniFile uninstall_log_;
  common::CReadFromSettings settings_;
  // Attached to the setup script and the pool from the constructor on.
  CInstOptionsInfo install_options_;
  std::string setup_script_path_;
 public:
  StringArray closed_programs;
  StringArray closed_program_arguments;
  bool restart_needed = false;
  bool rollback = false;
  bool check_existence = true;
  StringArray registry_lists[6];
  StringArray reinstall_exclusions;
  StringArray deferred_sources;
  int language_dialog_template = 0;
  int distribution_dialog_template = 0;

 protected:
  std::string installer_folder_;
  std::string installer_name_;
  std::string app_name_ = "Setwell";
  std::string command_line_;
  std::string program_path_;
  RunResult result_ = kRunFinished;

 private:
  void WriteErrorFile();
  bool IsTrustedLog(const std::string& path) const;
};

// The program's application object: asks for the language (template 51)
// and for a missing distribution folder (template 125).
class CSetwellApp : public CInsWinApp {
 public:
  CSetwellApp(CDlgShowMsg& window, const platform::ui::UiServices& services)
      : CInsWinApp(window, services) {
    language_dialog_template = 51;
    distribution_dialog_template = 125;
  }
};

}  // namespace qob::installer
