// The run: start, mode dispatch, progress window and exit.
#include "qob/installer/ins_win_app.h"

#include <cstdlib>

#include "platform/text/ascii.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/installer/close_programs.h"
#include "qob/installer/command_text.h"
#include "qob/installer/external_programs.h"
#include "qob/installer/file_steps.h"
#include "qob/installer/install_drivers.h"
#include "qob/installer/product_registration.h"
#include "qob/installer/registry_steps.h"
#include "qob/installer/restart_folders.h"
#include "qob/installer/run_wizard.h"
#include "qob/installer/shortcut_steps.h"
#include "qob/installer/wizard_page.h"

namespace qob::installer {

namespace {

// Upper-cases `text` as ASCII and looks for `word` anywhere in it, so `word` must already be upper
// case; a match inside a longer word counts.
bool ContainsUpper(const std::string& text, std::string_view word) {
  return platform::text::AsciiUpper(text).find(word) != std::string::npos;
}

}  // namespace

// Hands the window and the UI services to RunContext; the run itself starts in InitInstance.
CInsWinApp::CInsWinApp(CDlgShowMsg& window, const platform::ui::UiServices& services)
    : RunContext(window, services) {}

// Every path returns false, whether the run fails or ends: the outcome is left in result_ for
// ExitInstance to return.
bool CInsWinApp::InitInstance() {
  // Set first so that each early return below reports a failed run.
  result_ = kRunFailed;
  message_table = kMessageTable;
  if (!InitInstaller()) return false;
  int mode = GetInstallType();
  std::string end_text;
  if (mode == kModeInstall) {
    // 0 stops the run with no end message; 2 sends an already installed product to the reinstall
    // branch below; any other value goes on to the wizard and the install.
    const int check = CheckBeforeInstall();
    if (check == 0) return false;
    if (check == 2) {
      mode = kModeReinstall;
    } else {
      // Read in the order of wizard_show: each variable is expanded and judged by
      // CIniFile::IsTrueValue, so an unset variable gives whatever that test makes of its
      // expansion.
      static const char* const kShowVars[4] = {"%ShowWelcome%", "%ShowLicense%", "%ShowGetInsPath%",
                                               "%ShowGetFolder%"};
      for (int i = 0; i < 4; ++i) {
        wizard_show[i] = common::CIniFile::IsTrueValue(vars_.ParseString(kShowVars[i]));
      }
      // A cancelled wizard still ends with a message and a cancelled result; a failed install
      // returns at once, without ShowEndMessage.
      if (!RunWizard()) {
        end_text = "%UserAbortMsg%";
        result_ = kRunCancelled;
      } else if (!RunInstall()) {
        return false;
      } else {
        end_text = "%InstEndMsg%";
        result_ = kRunFinished;
      }
    }
  }
  // After the install branch mode is still kModeInstall, so none of these branches runs; only a
  // check that returned 2 reaches the reinstall branch from there.
  if (mode == kModeUninstall) {
    if (!RunUninstall()) return false;
    end_text = "%UninstEndMsg%";
    result_ = kRunFinished;
  } else if (mode == kModeReinstall) {
    // 1 is a finished reinstall, 2 a cancelled one; any other value fails the run with no end
    // message.
    const int outcome = RunReinstall();
    if (outcome == 1) {
      end_text = "%ReinstEndMsg%";
      result_ = kRunFinished;
    } else if (outcome == 2) {
      end_text = "%UserAbortMsg%";
      result_ = kRunCancelled;
    } else {
      return false;
    }
  } else if (mode == kModeAddRemove) {
    // No end text here: ShowEndMessage still restarts the closed programs and takes the progress
    // window down, then returns on the null text.
    result_ = kRunFinished;
  }
  // An empty text becomes nullptr, which ShowEndMessage treats as nothing to show.
  ShowEndMessage(end_text.empty() ? nullptr : end_text.c_str());
  return false;
}

// Without a program path set on the run, the module's own path stands in; the installer's folder
// and file name are both taken from it.
bool CInsWinApp::InitInstaller() {
  const std::string program = program_path_.empty() ? common::GetModulePath("") : program_path_;
  installer_folder_ = common::GetParentFolder(program);
  installer_name_ = common::GetFileName(program);
  // The progress window is made only after the script is loaded, the language chosen and the
  // requirements met.
  if (!LoadInitialization(command_line_)) return false;
  return CreateProgressWindow();
}

bool CInsWinApp::LoadInitialization(const std::string& command_line) {
  // This text is literal: it is shown before any interface language is selected.
  if (!LoadSetupScript(command_line)) {
    ShowMessage("Error loading initialization file. Package corrupted.", 16);
    return false;
  }
  const int language = SelectInterfaceLanguage();
  // -1 from the language choice ends the run without a message here.
  if (language == -1) return false;
  interface_language_ = language;
  return CheckRequirements();
}

bool CInsWinApp::CreateProgressWindow() {
  if (!progress_.Create(2121)) return false;
  progress_.SetIcon(128);
  // The window starts with its progress bar hidden; the copy and removal steps start and hide it
  // themselves.
  progress_.HideProgress();
  progress_.SetMessageId(static_cast<int>(MapStringId(kWaitStringId)));
  return true;
}

// A non-empty InstallType key decides the mode; only when it is empty are the command-line
// switches looked at. The first match wins and gives i + 1, so the value "Reinstall" upper-cases
// to "REINSTALL", misses "UNINSTAL", matches "REINSTAL" at i = 1 and gives mode 2.
int CInsWinApp::GetInstallType() {
  const std::string value = setup_script_.ReadKey("General", "InstallType");
  int mode = kModeInstall;
  const char* const words[3] = {"UNINSTAL", "REINSTAL", "ADREMINSTAL"};
  const char* const switches[3] = {"/UNINSTAL", "/REINSTAL", "/ADREMINSTAL"};
  for (int i = 0; i < 3; ++i) {
    if (value.empty() ? HasSwitch(command_line_, switches[i]) : ContainsUpper(value, words[i])) {
      mode = i + 1;
      break;
    }
  }
  // Indexed by mode, which is either the default or 1 to 3 from the loop; both the number and the
  // word are left in variables for the script to read.
  static const char* const kModeWords[4] = {"INSTALL", "UNINSTAL", "REINSTALL", "ADREMINSTAL"};
  vars_.SetVarLong("%InstallType%", mode);
  vars_.SetVar("%InstallMode%", kModeWords[mode]);
  return mode;
}

void CInsWinApp::SetAppTitle(const std::string& text) {
  // The title is expanded first; an empty result keeps the current name.
  const std::string title = vars_.ParseString(text);
  if (!title.empty() && title != app_name_) app_name_ = title;
}

void CInsWinApp::ClearClosedPrograms() {
  // The three lists are cleared together, as they are kept in step entry by entry.
  closed_programs.clear();
  closed_program_arguments.clear();
  closed_program_owners.clear();
}

void CInsWinApp::ClearRegistryLists() { saved_registry_values.clear(); }

// From here on each member hands the call, with this run as its RunContext, to the free function
// of the same name in the namespace, which does the work.
void CInsWinApp::CreateShortcuts() { installer::CreateShortcuts(*this); }

void CInsWinApp::RemoveShortcuts() { installer::RemoveShortcuts(*this); }

void CInsWinApp::ParseShortcutOptions(const StringArray& items, std::string& icon_index,
                                      std::string& flags) {
  installer::ParseShortcutOptions(items, icon_index, flags);
}

bool CInsWinApp::RemoveDirectories() { return installer::RemoveDirectories(*this); }

void CInsWinApp::RegisterAppPaths(int mode) { installer::RegisterAppPaths(*this, mode); }

void CInsWinApp::RegisterAddRemove(int mode) { installer::RegisterAddRemove(*this, mode); }

void CInsWinApp::RegisterExtensions(int mode) { installer::RegisterExtensions(*this, mode); }

void CInsWinApp::RegisterProducts(int mode) { installer::RegisterProducts(*this, mode); }

bool CInsWinApp::CanWriteTargetFolders() { return installer::CanWriteTargetFolders(*this); }

bool CInsWinApp::CreateDirs() { return installer::CreateDirs(*this); }

bool CInsWinApp::CopyFiles() { return installer::CopyFiles(*this); }

bool CInsWinApp::CopyFileEntry(const std::string& source, const std::string& target, uint32_t flags,
                               bool fail_if_exists) {
  return installer::CopyFileEntry(*this, source, target, flags, fail_if_exists);
}

bool CInsWinApp::CopySingleFile(const std::string& source, const std::string& target,
                                uint32_t flags, bool fail_if_exists) {
  return installer::CopySingleFile(*this, source, target, flags, fail_if_exists);
}

bool CInsWinApp::CopyWildcardFiles(const std::string& pattern, const std::string& target_folder,
                                   uint32_t flags, bool fail_if_exists) {
  return installer::CopyWildcardFiles(*this, pattern, target_folder, flags, fail_if_exists);
}

bool CInsWinApp::RemoveFiles(const std::string& section, const StringArray* exclusions,
                             const std::string* folder) {
  return installer::RemoveFiles(*this, section, exclusions, folder);
}

void CInsWinApp::RemoveTemporal(const std::string& section, const StringArray& exclusions) {
  installer::RemoveTemporal(*this, section, exclusions);
}

// Unlike most members, this one passes no run: the test reads only the folder on disk.
bool CInsWinApp::HoldsOnlyInstallerFiles(const std::string& folder) {
  return installer::HoldsOnlyInstallerFiles(folder);
}

bool CInsWinApp::RegistryKeysExist(common::CIniFile& file) {
  return installer::RegistryKeysExist(*this, file);
}

std::string CInsWinApp::FindFreeNumberedKey(const std::string& hive_text,
                                            const std::string& pattern) {
  return installer::FindFreeNumberedKey(*this, hive_text, pattern);
}

int CInsWinApp::ListSubKeyTree(common::HKEY hive, const std::string& key_path, StringArray& list) {
  return installer::ListSubKeyTree(*this, hive, key_path, list);
}

int CInsWinApp::RemoveDuplicateRegistryValues() {
  return installer::RemoveDuplicateRegistryValues(*this);
}

void CInsWinApp::InstallRegistryKeys() { installer::InstallRegistryKeys(*this); }

void CInsWinApp::UninstallRegistryKeys(const std::string& section) {
  installer::UninstallRegistryKeys(*this, section);
}

void CInsWinApp::AddSharedCounter(const std::string& hive, const std::string& key_path,
                                  std::string flags) {
  installer::AddSharedCounter(*this, hive, key_path, std::move(flags));
}

void CInsWinApp::InstallRegistryVars() { installer::InstallRegistryVars(*this); }

void CInsWinApp::UndoRegistryFlags() { installer::UndoRegistryFlags(*this); }

void CInsWinApp::DeleteRegistryVars() { installer::DeleteRegistryVars(*this); }

bool CInsWinApp::RegValueFileExists(const std::string& hive, const std::string& key_path,
                                    const std::string& name) {
  return installer::RegValueFileExists(*this, hive, key_path, name);
}

int CInsWinApp::BackUpRegistryValues() { return installer::BackUpRegistryValues(*this); }

int CInsWinApp::RestoreRegistryValues() { return installer::RestoreRegistryValues(*this); }

bool CInsWinApp::WriteSettings() { return installer::WriteSettings(*this); }

bool CInsWinApp::RegisterPrograms(int mode) { return installer::RegisterPrograms(*this, mode); }

void CInsWinApp::InstallMacros(int mode) { installer::InstallMacros(*this, mode); }

bool CInsWinApp::RunPrograms(const char* section) { return installer::RunPrograms(*this, section); }

bool CInsWinApp::ChainPrograms() { return installer::ChainPrograms(*this); }

void CInsWinApp::AddFolderToProcessPath(const std::string& folder) {
  installer::AddFolderToProcessPath(folder);
}

bool CInsWinApp::DownloadParent() { return installer::DownloadParent(*this); }

bool CInsWinApp::MustToExist() { return installer::MustToExist(*this); }

bool CInsWinApp::SetOfficeProgramVariables() { return installer::SetOfficeProgramVariables(*this); }

bool CInsWinApp::CloseOpenApp(const char* key) { return installer::CloseOpenApp(*this, key); }

void CInsWinApp::RestartClosedPrograms() { installer::RestartClosedPrograms(*this); }

void CInsWinApp::AddClosedProgram(const std::string& program, const std::string& arguments,
                                  const ProgramOwner& owner) {
  installer::AddClosedProgram(*this, program, arguments, owner);
}

std::vector<std::string> CInsWinApp::ProductFolders(const std::string& program) {
  return installer::ProductFolders(*this, program);
}

int CInsWinApp::CheckBeforeInstall() { return installer::CheckBeforeInstall(*this); }

bool CInsWinApp::IsNewerVersionInstalled() { return installer::IsNewerVersionInstalled(*this); }

bool CInsWinApp::RemovePreviousVersions(const std::string& section) {
  return installer::RemovePreviousVersions(*this, section);
}

bool CInsWinApp::RunInstall() { return installer::RunInstall(*this); }

bool CInsWinApp::RunUninstall() { return installer::RunUninstall(*this); }

int CInsWinApp::RunReinstall() { return installer::RunReinstall(*this); }

bool CInsWinApp::RunWizard() { return installer::RunWizard(*this); }

bool CInsWinApp::RunWizard(std::span<WizardRow> table, size_t first) {
  return installer::RunWizard(*this, table, first);
}

std::unique_ptr<CWizardDlg> CInsWinApp::MakeWizardPage(const WizardRow& row) {
  return installer::MakeWizardPage(*this, row);
}

// Also reached after an early failure in InitInstance, when the progress window may still stand,
// so it is destroyed here if it exists; the value returned is the result_ that InitInstance left.
int CInsWinApp::ExitInstance() {
  if (progress_.IsWindow()) progress_.Destroy();
  FreeLanguageLibrary();
  ClearRegistryLists();
  return result_;
}

}  // namespace qob::installer
