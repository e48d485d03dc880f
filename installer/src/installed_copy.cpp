// Finding an installed copy of the product: its uninstall command in the
// registry, the log that command names, and whether what that log records
// (keys, start-menu links, the uninstaller) is still in place.
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/text/case_table.h"
#include "qob/common/command_line.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/installer/ins_win_app.h"
#include "step_lines.h"

namespace qob::installer {

namespace {

bool SameFolder(const std::string& a, const std::string& b) {
  return platform::text::EqualsNoCase(common::RemoveTrailingSlash(a), common::RemoveTrailingSlash(b));
}

// Copies the text with its closing zero into `size` bytes, cut to fit.
void CopyCut(const std::string& text, char* buffer, size_t size) {
  if (!buffer || size == 0) return;
  const size_t length = std::min(text.size(), size - 1);
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

// One line of [AddRemove]: its key and its items.
using AddRemoveLine = std::pair<std::string, StepLine>;

std::vector<AddRemoveLine> ReadAddRemoveLines(common::CIniFile& file) {
  std::vector<AddRemoveLine> lines;
  std::string key;
  StepLine items;
  for (file.ReadFirstKeyList("AddRemove", key, items); !key.empty(); file.ReadNextKeyList(key, items)) {
    lines.emplace_back(key, items);
  }
  return lines;
}

// The items a line of [AddRemove] needs to write a value (and so to name
// the root and key path the next lines carry over), as the registration
// counts them.
size_t ItemsNeeded(const std::string& key) { return platform::text::EqualsNoCase(key, "Var") ? 4 : 3; }

}  // namespace

int CInsWinApp::CheckIfExist(const std::string& section, int mode, char* buffer, size_t size) {
  StepLine first;
  const int count = setup_script_.FindKeyList(section, "Key", first);
  if (count == 0) return 0;
  if (count == 1) return common::CIniFile::IsTrueValue(first[0]) ? 1 : 0;

  // Every line is read first: testing a log loads other files with the
  // run's variables, whose expansion may read this script again.
  const std::vector<StepLine> lines = ReadStepLines(setup_script_, section, "Key", 2);
  const bool uninstalling = vars_.GetVarLong("%InstallType%") == 1;
  CarriedKey carried;
  for (const StepLine& line : lines) {
    carried.Take(line, false);
    const std::string flags = line.size() > 2 ? platform::text::ToUpper(line[2]) : std::string();
    if (flags.find("ONLYUNINSTALL") != std::string::npos && !uninstalling) continue;
    if (HiveOf(carried.hive) == 0 || carried.key_path.empty()) continue;

    std::string command;
    if (!ReadRegistryText(*this, carried.hive, carried.key_path, "UninstallString", command,
                          kMaxUninstallStringChars)) {
      continue;
    }
    // The caller runs what it finds here as the old copy's uninstaller: the
    // whole command, its own switches with it, not the program alone.
    CopyCut(command, buffer, size);
    const std::string program = common::GetCommandProgramPath(command);
    const std::string log = common::GetSwitchValue(command, "LOG");
    std::string folder = ReadKeyFromFile(log, "General", "InstallDir");
    if (folder.empty()) folder = common::GetParentFolder(program);
    const int result = SameFolder(folder, vars_.GetVar("%AppRootDir%")) ? 2 : 1;
    if (log.empty()) return result;
    if (mode == 1 ? IsInstallationIntact(log) : common::FileExists(log)) return result;
  }
  return 0;
}

std::string CInsWinApp::ReadUninstallString(const std::string& root, const std::string& key_path) {
  const common::HKEY hive = root.empty() ? platform::system::HKEY_LOCAL_MACHINE : HiveOf(root);
  std::string command;
  if (hive == 0 || key_path.empty()) return command;
  // One byte for the closing zero: a longer command is no command.
  common::ReadRegistryString(hive, key_path, "UninstallString", command, kMaxUninstallStringChars + 1);
  return command;
}

std::string CInsWinApp::GetUninstallString(common::CIniFile& file) {
  // Both files' cursors stay where their callers had them.
  file.PushPosition();
  setup_script_.PushPosition();
  // The lines of both are read first, in their order: reading expands
  // their items, which may read the setup script again.
  const std::vector<AddRemoveLine> given = ReadAddRemoveLines(file);
  const std::vector<AddRemoveLine> own = ReadAddRemoveLines(setup_script_);
  setup_script_.PopPosition();
  file.PopPosition();
  // The lines are read as the registration wrote them: an empty root or key
  // path is the one of the line before, whatever its key
  // ("UninstallString = , , <command>" after the "DisplayName" line).
  CarriedKey carried;
  for (const auto& [key, line] : given) {
    const bool uninstall_line = platform::text::EqualsNoCase(key, "UninstallString");
    if (line.size() < (uninstall_line ? 2u : ItemsNeeded(key))) continue;
    carried.Take(line, true);
    if (uninstall_line) return ReadUninstallString(carried.hive, carried.key_path);
  }
  // Without such a line: the "Var" line of the running setup script that
  // writes the value, whichever file was given.
  carried = {};
  for (const auto& [key, line] : own) {
    if (line.size() < ItemsNeeded(key)) continue;
    carried.Take(line, true);
    if (platform::text::EqualsNoCase(key, "Var") && platform::text::EqualsNoCase(line[2], "UninstallString"))
      return ReadUninstallString(carried.hive, carried.key_path);
  }
  return {};
}

bool CInsWinApp::IsUninstallerPresent(common::CIniFile& file) {
  const std::string command = GetUninstallString(file);
  const std::string program = common::GetCommandProgramPath(command);
  const std::string log = common::GetSwitchValue(command, "LOG");
  return !program.empty() && !log.empty() && common::FileExists(program) && common::FileExists(log);
}

bool CInsWinApp::IsInstallationIntact(const std::string& log_path) {
  if (log_path.empty()) return true;
  if (!common::FileExists(log_path)) return false;
  common::CIniFile log(&vars_);
  log.SetAutoRefresh(false);
  log.SetReadOnly(true);
  if (!log.Load(log_path)) return false;
  return RegistryKeysExist(log) && StartMenuLinksExist(log) && IsUninstallerPresent(log);
}

std::string CInsWinApp::ReadKeyFromFile(const std::string& path, const std::string& section,
                                        const std::string& key) {
  if (path.empty() || !common::FileExists(path)) return {};
  common::CIniFile file(&vars_);
  file.SetAutoRefresh(false);
  file.SetReadOnly(true);
  if (!file.Load(path)) return {};
  return file.ReadKey(section, key);
}

bool CInsWinApp::StartMenuLinksExist(common::CIniFile& file) {
  const std::vector<StepLine> lines = ReadStepLines(file, "StartMenu", "Lnk", 3);
  // No line is nothing to miss; lines that all lack a target are.
  if (lines.empty()) return true;
  bool found = false;
  for (const StepLine& line : lines) {
    if (line[2].empty()) continue;
    const std::string link = common::MakePath(line[0], line[1] + ".lnk");
    if (!common::FileExists(line[2]) || !common::FileExists(link)) return false;
    found = true;
  }
  return found;
}

}  // namespace qob::installer
