// The installer's application object: one run that installs, uninstalls or
// reinstalls a product from its setup script and writes the uninstall log
// an uninstall runs on.
//
// CInsWinApp is the run's driver: it owns the run context (run_context.h:
// the setup script, the uninstall log, the variable pool, the settings store
// and the run's flags) and calls the steps in their fixed order, those of
// the step modules (shortcut_steps.h and the others) with its context. The
// progress window and the UI bundle are the host's and outlive the object.
// Everything runs on the one UI thread. The steps a test replaces to drive
// the run without a display or a real system are virtual members.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/catalogue.h"
#include "platform/ui/services.h"
#include "qob/common/ini_file.h"
#include "qob/common/parse_vars.h"
#include "qob/common/settings_store.h"
#include "qob/installer/close_programs.h"
#include "qob/installer/external_programs.h"
#include "qob/installer/file_copy.h"
#include "qob/installer/install_drivers.h"
#include "qob/installer/install_options.h"
#include "qob/installer/interface_language.h"
#include "qob/installer/program_steps.h"
#include "qob/installer/progress_window.h"
#include "qob/installer/registry_key_ops.h"
#include "qob/installer/registry_steps.h"
#include "qob/installer/run_context.h"
#include "qob/installer/run_wizard.h"

namespace qob::installer {

class CWizardDlg;

// Run modes.
enum InstallMode : int { kModeInstall = 0, kModeUninstall = 1, kModeReinstall = 2, kModeAddRemove = 3 };

// How the run ended, the process exit code.
enum RunResult : int { kRunFinished = 0, kRunFailed = 1, kRunCancelled = 2 };

// Message box types of ShowMessage: an error; a yes/no question.
inline constexpr unsigned kMessageError = 16;
inline constexpr unsigned kMessageYesNo = 68;

class CInsWinApp : public RunContext {
 public:
  using StringArray = RunContext::StringArray;

  // `window` is the progress window; `services` the UI bundle whose message
  // box shows every message.
  CInsWinApp(CDlgShowMsg& window, const platform::ui::UiServices& services);
  virtual ~CInsWinApp();
  CInsWinApp(const CInsWinApp&) = delete;
  CInsWinApp& operator=(const CInsWinApp&) = delete;

  // ---- the run's inputs, set before InitInstance ----
  // The command-line text without the program name.
  void SetCommandLine(std::string text) { command_line_ = std::move(text); }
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
  void SetAppTitle(const std::string& text);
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

  // ---- the run's variables ----
  // The installer's own variables, once the interface language is known:
  // program, folders, disk id, user fields, the custom-variables refresh,
  // text files and the uninstall log's path.
  virtual void InitInstallVars();
  // The option tree of the interface language; when it has options,
  // [InstallDefaults] first, then the selections, their variables and the
  // InitFromOption lines.
  virtual void InitInstallOptions();
  // %ProgramDir%, %AppRootDir% and %DistributionDir% (and the installer
  // folder) to the distribution folder; %InstallDir% and %CommonFilesDir%
  // to the others when given. Trailing blanks and separators are cut; the
  // values are stored as data (they are expanded paths).
  void SetRootFolder(const std::string& distribution, const std::string* install = nullptr,
                     const std::string* common = nullptr);
  // [InitVars] InitFromOption lines: a variable takes the value written for
  // its option's current state, never the one for state 0.
  void InitVarsFromOptions();
  // [InitVars] InitFromReg lines: root and key path carry over from the
  // line before; a value read is stored as data, a failed read changes
  // nothing.
  void InitVarsFromRegistry();
  // Items: root (signed decimal), key path, value name. The value read when
  // it is not empty, else a non-empty default, else what was read; two items
  // or fewer give the default.
  std::string ReadRegistryItem(const StringArray& items, const std::string& default_text);
  // The wizard's entries into the setup script held in memory (never saved
  // by this), then %HarDiskID% again.
  void SaveUserVars();
  // [CustomVars], the interface language settled, [Message<n>] again, the
  // product name as title, InitFromReg lines and the office programs'
  // variables; the latter's result.
  bool RefreshCustomVars();
  // The office programs' variables (external_programs.h).
  virtual bool SetOfficeProgramVariables();
  // The language of the loaded catalogue; -1 when none is loaded.
  int LibraryLanguage() const { return library_language_; }

  // ---- the run's steps ----
  // The checks before an install and the drivers (install_drivers.h).
  virtual int CheckBeforeInstall();
  bool IsNewerVersionInstalled();
  bool RemovePreviousVersions(const std::string& section);
  virtual bool RunInstall();
  virtual bool RunUninstall();
  virtual int RunReinstall();
  // The wizard (run_wizard.h).
  virtual bool RunWizard();
  bool RunWizard(std::span<WizardRow> table, size_t first);
  virtual std::unique_ptr<CWizardDlg> MakeWizardPage(const WizardRow& row);
  // False for a run without a display: the wizard then shows no page.
  bool show_wizard = true;
  // The registry write test of one root.
  virtual bool CanWriteRegistryRoot(common::HKEY root);

  // ---- programs, office macros and downloads (external_programs.h) ----
  bool RegisterPrograms(int mode);
  void InstallMacros(int mode);
  bool RunPrograms(const char* section);
  bool ChainPrograms();
  void AddFolderToProcessPath(const std::string& folder);
  bool DownloadParent();
  bool MustToExist();

  // ---- closing programs and starting them again (close_programs.h) ----
  virtual bool CloseOpenApp(const char* key);
  virtual void RestartClosedPrograms();
  void AddClosedProgram(const std::string& program, const std::string& arguments,
                        const ProgramOwner& owner = {});
  std::vector<std::string> ProductFolders(const std::string& program);

  bool wizard_show[4] = {true, true, true, true};  // welcome, licence, folder, program group

 protected:
  RunResult result_ = kRunFinished;

 public:
  // ---- interface language and messages ----
  // The [General] InterfaceLanguage items decide; -1 stops the installer.
  virtual int SelectInterfaceLanguage();
  int FindMessageLanguage(int language);
  // Loads the language's catalogue ("Install<Xx>.cat" beside the installer),
  // makes it the interface language and sets the message variables again;
  // the loaded catalogue, or null.
  platform::ui::CatalogueRef LoadLanguageLibrary(int language);
  unsigned MapStringId(unsigned id) const;
  void LoadMessageStrings();
  static std::string GetMessageSection(int language);
  void LoadMessageVars(int language);
  // Every key line of the section, in order, becomes the variable it names.
  void LoadSectionVars(const std::string& section);
  // -1: the interface language.
  void InitTextFileVars(int language = -1);
  int ShowResourceMessage(unsigned id, unsigned type);
  // The string `id` (already mapped) of the source that serves now: the
  // loaded catalogue alone, else the built-in table. Empty when missing.
  std::string ResourceString(unsigned id) const;
  bool HasResourceString(unsigned id) const;
  const platform::ui::CatalogueRef& LanguageLibrary() const { return language_library_; }
  // The language choice "ASK" runs; not owned. Without one, "ASK" takes the
  // user's interface language as with no dialog template.
  LanguageDialog* language_dialog = nullptr;
  // The (variable, string number) rows LoadMessageStrings sets.
  std::span<const MessageRow> message_table;

  // ---- registry key checks and key-path operations (registry_steps.h) ----
  bool RegistryKeysExist(common::CIniFile& file);
  std::string FindFreeNumberedKey(const std::string& hive_text, const std::string& pattern);
  int ListSubKeyTree(common::HKEY hive, const std::string& key_path, StringArray& list);
  int RemoveDuplicateRegistryValues();

 private:
  // The [InitVars] lines of `key` up to the first with fewer than `needed`
  // items; the first item (the variable's name) as written, the others
  // expanded.
  std::vector<StringArray> ReadInitLines(const char* key, size_t needed);
  void SetHardDiskId(const std::string& folder);
  void WriteErrorFile();
  bool IsTrustedLog(const std::string& path) const;

 public:
  // ---- files and folders (file_steps.h) ----
  virtual bool CanWriteTargetFolders();
  bool CreateDirs();
  bool CopyFiles();
  bool CopyFileEntry(const std::string& source, const std::string& target, uint32_t flags,
                     bool fail_if_exists);
  bool CopySingleFile(const std::string& source, const std::string& target, uint32_t flags,
                      bool fail_if_exists);
  bool CopyWildcardFiles(const std::string& pattern, const std::string& target_folder,
                         uint32_t flags, bool fail_if_exists);
  bool RemoveFiles(const std::string& section, const StringArray* exclusions = nullptr,
                   const std::string* folder = nullptr);
  void RemoveTemporal(const std::string& section, const StringArray& exclusions);
  static bool HoldsOnlyInstallerFiles(const std::string& folder);

  // ---- product registration (product_registration.h) and shortcuts ----
  void RegisterAppPaths(int mode);
  void RegisterAddRemove(int mode);
  void RegisterExtensions(int mode);
  void RegisterProducts(int mode);
  // The six shortcut sections of the setup script, carried out.
  void CreateShortcuts();
  // The six shortcut sections of the script in hand (an uninstall log)
  // undone: links removed, emptied start-menu folders removed upward.
  void RemoveShortcuts();
  // The icon index and flags texts of a shortcut line ("0" and "NORMAL"
  // when absent): on a line of exactly seven items the seventh is the index
  // when it holds a decimal digit, else the flags; on a longer line the
  // seventh is the index and the eighth the flags.
  static void ParseShortcutOptions(const StringArray& items, std::string& icon_index,
                                   std::string& flags);

  // ---- the reinstall check ----
  // The reinstall check of the distribution folder: kReinstallNone,
  // kReinstallCancelled or kReinstallCopyAgain. Replaces
  // reinstall_exclusions by [General] ExcludeReinstall.
  enum ReinstallCheck : int { kReinstallNone = 0, kReinstallCancelled = 2, kReinstallCopyAgain = 1001 };
  int ReinstallFiles();
  // The wizard on its distribution-folder page, preset with `folder`: false
  // when the user cancelled, else `folder` holds the choice. The program's
  // wizard sets it; while it is unset no question can be asked, and a
  // missing source is passed over as without a dialog template.
  std::function<bool(std::string& folder)> distribution_page;

  // ---- registry and settings steps (registry_steps.h) ----
  void InstallRegistryKeys();
  void UninstallRegistryKeys(const std::string& section);
  void AddSharedCounter(const std::string& hive, const std::string& key_path, std::string flags);
  void InstallRegistryVars();
  void UndoRegistryFlags();
  void DeleteRegistryVars();
  bool RegValueFileExists(const std::string& hive, const std::string& key_path,
                          const std::string& name);
  int BackUpRegistryValues();
  int RestoreRegistryValues();
  bool WriteSettings();

  // ---- registry values into variables, the installed copy, [RemoveDir] ----
  // [ReadFromRegistry] values into variables, then the option selections.
  void ReadFromRegistry();
  // Looks for an installed copy through the section's "Key" lines: 0 none,
  // 1 found elsewhere, 2 found in %AppRootDir%. `buffer` (when not null)
  // receives the copy's whole uninstall command, cut to `size` bytes with
  // its closing zero.
  int CheckIfExist(const std::string& section, int mode, char* buffer, size_t size);
  // [RemoveDir] folders removed now when they hold no files, else left for
  // the next restart when only installer files remain. Always true.
  bool RemoveDirectories();

  // ---- lookups of an installed copy ----
  // The uninstall command of the product `file` describes; empty when none.
  std::string GetUninstallString(common::CIniFile& file);
  // The "UninstallString" value (at most kMaxUninstallStringChars) of the
  // key, read from the registry itself; `root` empty: HKEY_LOCAL_MACHINE.
  static std::string ReadUninstallString(const std::string& root, const std::string& key_path);
  // The program of the uninstall command and the log its LOG switch names
  // both exist.
  bool IsUninstallerPresent(common::CIniFile& file);
  // An empty path, or a log that loads and whose keys, start-menu links and
  // uninstaller all exist.
  bool IsInstallationIntact(const std::string& log_path);
  // The expanded value of the key in another settings file; empty when the
  // path is empty or the file is missing.
  std::string ReadKeyFromFile(const std::string& path, const std::string& section,
                              const std::string& key);
  // The program links [StartMenu] of `file` records all exist.
  bool StartMenuLinksExist(common::CIniFile& file);
};

// The program's application object: asks for the language (template 51)
// and for a missing distribution folder (template 125).
class CSetwellApp : public CInsWinApp {
 public:
  CSetwellApp(CDlgShowMsg& window, const platform::ui::UiServices& services)
      : CInsWinApp(window, services) {
    language_dialog_template = 51;
    distribution_dialog_template = 125;
    message_table = kMessageTable;
  }
};

}  // namespace qob::installer
