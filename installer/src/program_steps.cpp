// The steps that register component libraries, run the script's programs,
// offer the parent product's download and check for required products.
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/text/ascii.h"
#include "platform/ui/message_box.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/processes.h"
#include "qob/common/shared_files.h"
#include "qob/common/shell_associations.h"
#include "qob/installer/external_programs.h"
#include "qob/installer/file_copy.h"
#include "qob/installer/program_steps.h"
#include "step_lines.h"

namespace qob::installer {

namespace {

using StringArray = RunContext::StringArray;

constexpr unsigned kYesNoInformation = 68;

// Whether any key of the "|"-separated list exists through the settings
// store.
bool AnyKeyExists(common::CReadFromSettings& settings, common::HKEY hive, std::string_view list) {
  for (size_t from = 0; from <= list.size();) {
    size_t bar = list.find('|', from);
    if (bar == std::string_view::npos) bar = list.size();
    const std::string_view key = platform::text::Trim(list.substr(from, bar - from));
    if (!key.empty() && settings.RegKeyExists(hive, key)) return true;
    from = bar + 1;
  }
  return false;
}

// [RunPrograms] and [ChainPrograms] lines: the program's folder and the
// common files folder go in front of PATH, so that the program finds its
// libraries; a program that is not there is passed over.
void RunLines(RunContext& run, const char* section, bool wait) {
  for (const StringArray& line : ReadStepLines(run.SetupScript(), section, "Run", 1)) {
    const std::string& program = line[0];
    const std::string arguments = line.size() > 1 ? line[1] : std::string();
    AddFolderToProcessPath(common::GetParentFolder(program));
    AddFolderToProcessPath(run.Vars().GetVar("%CommonFilesDir%"));
    if (!common::FileExists(program)) continue;
    if (wait) {
      common::RunProgramAndWait(program, arguments, kShowNormal);
    } else {
      common::StartProgram(program, arguments, kShowNormal);
    }
  }
}

}  // namespace

bool RegisterPrograms(RunContext& run, int mode) {
  for (const StringArray& line : ReadStepLines(run.SetupScript(), "RegisterPrograms", "File", 1)) {
    if (mode == 1) run.UninstallLog().AppendKeyList("RegisterPrograms", "File", line);
    const std::string& library = line[0];
    if (!common::FileExists(library)) continue;
    if (mode == 1) {
      common::RegisterServer(library);
      continue;
    }
    // Another product still counting a shared library still uses its
    // registration; the counts themselves are lowered by the file removal.
    const bool shared = line.size() > 1 && (FileLineFlags(line[1]) & kFileShared) != 0;
    if (shared && common::GetSharedDllRef(library) > 1) continue;
    common::UnregisterServer(library);
  }
  return true;
}

bool RunPrograms(RunContext& run, const char* section) {
  RunLines(run, section ? section : "RunPrograms", false);
  return true;
}

bool ChainPrograms(RunContext& run) {
  RunLines(run, "ChainPrograms", true);
  return true;
}

void AddFolderToProcessPath(const std::string& folder) {
  // A folder has no short form here: its native path is what the programs
  // started search, and ":" separates the entries of PATH.
  std::string native;
  if (folder.empty() || !common::NativePathOf(common::RemoveTrailingSlash(folder), native) ||
      native.empty() || native.find(':') != std::string::npos)
    return;
  const char* current = std::getenv("PATH");
  const std::string path = current ? current : "";
  if (path.empty()) {
    setenv("PATH", native.c_str(), 1);
    return;
  }
  for (size_t from = 0; from <= path.size();) {
    size_t colon = path.find(':', from);
    if (colon == std::string::npos) colon = path.size();
    if (std::string_view(path).substr(from, colon - from) == native) return;
    from = colon + 1;
  }
  setenv("PATH", (native + ":" + path).c_str(), 1);
}

bool DownloadParent(RunContext& run) {
  std::string hive;
  for (const StringArray& line : ReadStepLines(run.SetupScript(), "DownloadParent", "App", 4)) {
    if (!line[0].empty()) hive = line[0];
    const std::string& question = line[2];
    const std::string& yes_address = line[3];
    const std::string no_address = line.size() > 4 ? line[4] : std::string();
    if (HiveOf(hive) == 0 || question.empty() ||
        AnyKeyExists(run.Settings(), HiveOf(hive), line[1]))
      continue;
    const int answer = run.ShowMessage(question, kYesNoInformation);
    const std::string& address = answer == platform::ui::kIdYes ? yes_address : no_address;
    if (!address.empty()) common::ShellOpenUrl(0, "open", address, "", "", kShowNormal);
  }
  return true;
}

bool MustToExist(RunContext& run) {
  StringArray items;
  const int first = run.SetupScript().FindKeyList("MustToExist", "Key", items);
  if (first <= 0) return true;
  if (first == 1) return common::CIniFile::IsTrueValue(items[0]);
  std::string hive;
  for (const StringArray& line : ReadStepLines(run.SetupScript(), "MustToExist", "Key", 2)) {
    if (!line[0].empty()) hive = line[0];
    if (!AnyKeyExists(run.Settings(), HiveOf(hive), line[1])) return false;
  }
  return true;
}

}  // namespace qob::installer
