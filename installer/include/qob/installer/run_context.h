// The state every step of an installer run reads and writes: the setup
// script, the uninstall log, the variable pool, the settings store, the
// progress window and the UI bundle, the installer's own folder and name,
// the copy journal, and the run's flags and lists.
//
// The application object (CInsWinApp) is the one owner of a run context; the
// step modules (shortcut_steps.h and the others) take it by reference and
// keep nothing of it. The progress window and the UI bundle are the host's
// and outlive the context. The setup script and the uninstall log expand
// through the pool, and the install options stay attached to the script and
// the pool, for the context's whole life. Everything runs on the one UI
// thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/catalogue.h"
#include "platform/ui/services.h"
#include "qob/common/ini_file.h"
#include "qob/common/parse_vars.h"
#include "qob/common/settings_store.h"
#include "qob/installer/file_copy.h"
#include "qob/installer/install_options.h"
#include "qob/installer/program_steps.h"
#include "qob/installer/progress_window.h"
#include "qob/installer/registry_key_ops.h"

namespace qob::installer {

// The window placement the wizard pages share.
struct WindowPlacement {
  uint32_t length = 44;
  uint32_t flags = 0;
  uint32_t show_command = 0;
  int32_t min_x = 0, min_y = 0, max_x = 0, max_y = 0;
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

class RunContext {
 public:
  using StringArray = common::CIniFile::StringArray;

  RunContext(const RunContext&) = delete;
  RunContext& operator=(const RunContext&) = delete;

  const platform::ui::UiServices& Services() const { return services_; }
  CDlgShowMsg& Progress() { return progress_; }
  WindowPlacement& WizardPlacement() { return wizard_placement_; }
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
  // The command-line text without the program name.
  const std::string& GetCommandLine() const { return command_line_; }
  // The installer's own program file; empty: the running program's.
  const std::string& ProgramPath() const { return program_path_; }
  // A run without questions: the "/EXPRESS" switch, or a rollback.
  bool IsExpress() const;
  // Shows the text, expanded through the pool and its escapes \n, \r and
  // \t made control characters, in the UI bundle's message box under the
  // application's name; without a message box, the silent answer of `type`.
  int ShowMessage(const std::string& text, unsigned type);
  // Lets the windows redraw between the lines of a long step.
  void PumpMessages();
  // What the copy step changed on disk since it last started; forgotten
  // when it succeeds, undone by the rollback of a failed install.
  CopyJournal& Journal() { return copy_journal_; }

  StringArray closed_programs;
  StringArray closed_program_arguments;
  // Who ran each closed program: its restart runs as that user.
  std::vector<ProgramOwner> closed_program_owners;
  bool restart_needed = false;
  bool rollback = false;
  bool check_existence = true;
  // The registry values the registry steps saved, in the order saved; each
  // record owns its data.
  std::vector<SavedRegistryValue> saved_registry_values;
  StringArray reinstall_exclusions;
  StringArray deferred_sources;
  int language_dialog_template = 0;
  int distribution_dialog_template = 0;
  // The targets whose shared count the file line being handled has raised:
  // a line raises each target's count once, however often it is retried.
  // Only while the copy step handles a line; outside it every call raises.
  std::vector<std::string>* line_shared_targets = nullptr;

 protected:
  // `window` is the progress window; `services` the UI bundle whose message
  // box shows every message.
  RunContext(CDlgShowMsg& window, const platform::ui::UiServices& services);
  ~RunContext();

  // The loaded language catalogue and its language; null and -1 when none
  // is loaded (the built-in table then serves).
  platform::ui::CatalogueRef language_library_;
  int library_language_ = -1;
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
  std::string installer_folder_;
  std::string installer_name_;
  std::string app_name_ = "Setwell";
  std::string command_line_;
  std::string program_path_;
  CopyJournal copy_journal_;
};

}  // namespace qob::installer
