/*
 * Gathers what a setup run left under the machine root so that two runs can be compared. ListFiles
 * walks the root's folder tree, and ListRegistryValues walks the three hives depth first through
 * the registry helpers. ProductLine reads the shared product list, and the uninstall pair reads
 * the recorded command and then runs it. Each list is sorted before it is returned, so the same
 * machine state always gives the same lines.
 */
#include "setup_report.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/system/registry_api.h"
#include "qob/common/file_helpers.h"
#include "qob/common/ini_file.h"
#include "qob/common/path_text.h"
#include "qob/common/processes.h"
#include "qob/common/registry_helpers.h"
#include "qob/common/command_line.h"
#include "qob/common/windows_values.h"
#include "qob/installer/command_text.h"
#include "qob/installer/ins_win_app.h"

namespace qob::installer::sample {

namespace {

namespace fs = std::filesystem;
namespace sys = platform::system;

// This is the registry store's folder directly below the root. ListFiles skips it and everything
// inside it, because ListRegistryValues reports those values instead.
constexpr const char* kRegistryFolder = "registry";
// The window show mode handed to RunProgramAndWait for the uninstall program.
constexpr int kShowNormal = 1;

struct Hive {
  sys::HKEY key;
  const char* name;
};
// The hives are walked in this order. Each name starts the value lines from its hive, for example
// "HKLM\Software: name = data".
const Hive kHives[] = {{sys::HKEY_CLASSES_ROOT, "HKCR"},
                       {sys::HKEY_CURRENT_USER, "HKCU"},
                       {sys::HKEY_LOCAL_MACHINE, "HKLM"}};

}  // namespace

std::vector<std::string> ListFiles(const std::string& root) {
  std::vector<std::string> files;
  std::error_code ec;
  // A failure ends the walk quietly: an unreadable root gives an empty list, and an error while
  // stepping keeps what was gathered so far.
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string relative = fs::relative(it->path(), root, ec).generic_string();
    // Only the top-level folder can match, because any deeper relative path holds a "/". Disabling
    // the pending recursion keeps its contents out of the list.
    if (relative == kRegistryFolder) {
      it.disable_recursion_pending();
      continue;
    }
    // Links count as entries without being followed, and folders themselves are never listed.
    if (it->is_symlink(ec) || it->is_regular_file(ec)) files.push_back(relative);
  }
  std::sort(files.begin(), files.end());
  return files;
}

// An explicit stack of key paths starts at each hive's root key "". The visited count runs across
// all hives, so with a limit of 2 the third key stops the walk and adds the cut line.
std::vector<std::string> ListRegistryValues(size_t limit) {
  std::vector<std::string> values;
  size_t visited = 0;
  for (const Hive& hive : kHives) {
    std::vector<std::string> keys = {""};
    while (!keys.empty()) {
      if (++visited > limit) {
        values.push_back("(more keys than " + std::to_string(limit) + ": cut)");
        std::sort(values.begin(), values.end());
        return values;
      }
      const std::string key = std::move(keys.back());
      keys.pop_back();
      std::string name, data;
      uint32_t type = 0;
      // Indices rise from 0 until the helper reports no value at that index.
      for (uint32_t i = 0; common::RegEnumValueItem(hive.key, key, i, name, type, data); ++i) {
        // Text values up to their first zero; others as their byte count.
        const std::string shown =
            type == 1 || type == 2 ? data.substr(0, data.find('\0')) : std::to_string(data.size()) + " bytes";
        // Values of the hive's root key read "HKCU\: name = data", because the key path there is
        // empty.
        values.push_back(std::string(hive.name) + "\\" + key + ": " + name + " = " + shown);
      }
      // Subkey paths are kept relative to the hive and joined with a backslash, so the root's
      // children carry their bare names.
      for (uint32_t i = 0; common::RegEnumSubKey(hive.key, key, i, name); ++i)
        keys.push_back(key.empty() ? name : key + "\\" + name);
    }
  }
  // The whole list is sorted at the end, so neither hive order nor walk order shows in the result.
  std::sort(values.begin(), values.end());
  return values;
}

std::string ProductLine() {
  const std::string list =
      common::MakePathN(common::GetWindowsValue("CommonFilesDir").c_str(), "Velmora Shared", "Products.lst");
  if (!common::FileExists(list)) return {};
  common::CIniFile file;
  // Read-only, so loading and reading never write the list back.
  file.SetReadOnly(true);
  if (!file.Load(list)) return {};
  const std::string value = file.ReadKey("Products", kProductId);
  // A stored value of "2.1" gives "<id> = 2.1". An empty value counts as no line at all.
  return value.empty() ? std::string() : std::string(kProductId) + " = " + value;
}

std::string RecordedUninstallString() { return CInsWinApp::ReadUninstallString("", kUninstallKey); }

int RunRecordedUninstall() {
  const std::string command = RecordedUninstallString();
  // Empty when there is no recorded command, and then nothing is run.
  const std::string program = common::GetCommandProgramPath(command);
  if (program.empty()) return -1;
  int status = -1;
  // Only the arguments that follow the program, trimmed, are passed on, with " /EXPRESS" appended.
  // A start that fails returns -1.
  if (!common::RunProgramAndWait(program, RecordedCommandArguments(command) + " /EXPRESS", kShowNormal,
                                 &status))
    return -1;
  return status;
}

}  // namespace qob::installer::sample
