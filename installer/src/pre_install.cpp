// The checks before an install: required products, an installed copy of the
// product (reinstalled, or uninstalled silently first), a newer version
// already installed, and the removal of previous versions the script names.
#include <string_view>
#include <vector>

#include "platform/text/case_table.h"
#include "platform/ui/message_box.h"
#include "qob/common/command_line.h"
#include "qob/common/file_helpers.h"
#include "qob/common/processes.h"
#include "qob/common/registry_helpers.h"
#include "qob/installer/command_text.h"
#include "qob/installer/ins_win_app.h"
#include "qob/installer/install_drivers.h"
#include "qob/installer/registry_key_ops.h"
#include "step_lines.h"

namespace qob::installer {

namespace {

constexpr size_t kFoundCommandChars = 512;
constexpr const char* kExpressSwitch = " /EXPRESS";

// Runs an uninstall command shown normally and waits for it while window
// messages are dispatched. False when the program exists but cannot be
// started; a program that is gone is passed over (true).
bool RunUninstaller(const std::string& command) {
  const std::string program = common::GetCommandProgramPath(command);
  if (program.empty() || !common::FileExists(program)) return true;
  return common::RunProgramAndWait(program, RecordedCommandArguments(command), kShowNormal);
}

struct PreviousVersion {
  std::string display_name;
  std::string command;  // the uninstall command with " /EXPRESS"
  std::string key_path;
};

}  // namespace

int CheckBeforeInstall(CInsWinApp& app) {
  const auto stop = [&app](const char* message) {
    if (message) app.ShowMessage(message, kMessageError);
    app.RestartClosedPrograms();
    return 0;
  };
  app.SetAppTitle("%InstallName%");
  if (!app.MustToExist()) return stop("%IdsNoReqInstalled%");
  if (app.check_existence) {
    char found_command[kFoundCommandChars] = {};
    const int found = app.CheckIfExist("CheckIfExist", 1, found_command, sizeof found_command);
    if (found != 0) {
      if (app.ShowMessage("%IdsAlreadyInstalled%", kMessageYesNo) != platform::ui::kIdYes)
        return stop(nullptr);
      if (!app.CloseOpenApp("WinApp")) return stop(nullptr);
      if (found == 2) return 2;
      // The copy found elsewhere goes first, silently; whether its
      // uninstaller managed is not asked: the install goes on regardless.
      const std::string command = std::string(found_command) + kExpressSwitch;
      if (common::FileExists(common::GetCommandProgramPath(command))) {
        app.Progress().SetMessage(app.Vars().GetVar("%IdsUninstallingPrev%"));
        RunUninstaller(command);
      }
    }
  }
  if (app.IsNewerVersionInstalled()) return stop("%IdsNewVersionInst%");
  app.BackUpRegistryValues();
  if (!app.RemovePreviousVersions("RemovePrevious")) return stop("%IdsManualRemovePrevious%");
  return 1;
}

bool IsNewerVersionInstalled(CInsWinApp& app) {
  std::string hive;
  std::string text;
  for (const StepLine& line : ReadStepLines(app.SetupScript(), "CheckNewVersion", "Key", 4)) {
    if (!line[0].empty()) hive = line[0];
    // An unreadable value counts as version 0.
    ReadRegistryText(app, hive, line[1], line[2], text);
    if (LeadingInteger(line[3]) < LeadingInteger(text)) return true;
  }
  return false;
}

bool RemovePreviousVersions(CInsWinApp& app, const std::string& section) {
  std::vector<PreviousVersion> found;
  const auto recorded_path = [&found](const std::string& key_path) {
    for (const PreviousVersion& version : found)
      if (platform::text::EqualsNoCase(version.key_path, key_path)) return true;
    return false;
  };
  const auto recorded_command = [&found](const std::string& command) {
    for (const PreviousVersion& version : found)
      if (platform::text::EqualsNoCase(version.command, command)) return true;
    return false;
  };
  std::string hive;
  std::vector<std::string> key_paths;
  for (const StepLine& line : ReadStepLines(app.SetupScript(), section, "Key", 2)) {
    if (!line[0].empty()) hive = line[0];
    ExpandVersionRange(line[1], key_paths);
    for (const std::string& key_path : key_paths) {
      if (recorded_path(key_path)) continue;
      const std::string uninstall = CInsWinApp::ReadUninstallString(hive, key_path);
      if (uninstall.empty()) continue;
      // A version whose uninstaller or log has gone cannot be removed.
      const std::string program = common::GetCommandProgramPath(uninstall);
      const std::string log = common::GetSwitchValue(uninstall, "LOG");
      if (program.empty() || log.empty() || !common::FileExists(program) || !common::FileExists(log))
        continue;
      const std::string command = uninstall + kExpressSwitch;
      if (recorded_command(command)) continue;
      std::string name;
      const common::HKEY root = hive.empty() ? platform::system::HKEY_LOCAL_MACHINE : HiveOf(hive);
      common::ReadRegistryString(root, key_path, "DisplayName", name, kMaxRegistryItemChars + 1);
      found.push_back({name, command, key_path});
    }
  }
  if (found.empty()) return true;

  if (section.find("Previous") != std::string::npos) {
    // The names come from the registry: they are shown as they stand,
    // never expanded as script text.
    std::string names;
    for (const PreviousVersion& version : found) names += "\\n\"" + version.display_name + "\"";
    static constexpr const char* kNamesVariable = "%PreviousVersionNames%";
    app.Vars().SetDataVar(kNamesVariable, names);
    const int answer =
        app.ShowMessage(std::string("%IdsAskUninsPrevious%\\n") + kNamesVariable, kMessageYesNo);
    app.Vars().RemoveVar(kNamesVariable);
    if (answer != platform::ui::kIdYes) return false;
    if (!app.CloseOpenApp("WinApp")) return false;
  }
  app.Progress().SetMessage(app.Vars().GetVar("%IdsUninstallingPrev%"));
  for (const PreviousVersion& version : found) {
    if (!RunUninstaller(version.command)) return false;
  }
  return true;
}

}  // namespace qob::installer
