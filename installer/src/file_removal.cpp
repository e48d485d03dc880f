// The removal step: installed files deleted by the lines of [RemoveFiles],
// the same names deleted from temporary folders at the end of an
// installation, and the test whether a folder holds only installer files.
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/system/paths.h"
#include "platform/text/case_table.h"
#include "platform/text/codec.h"
#include "qob/common/deletion_guard.h"
#include "qob/common/file_deletion.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/wildcard.h"
#include "qob/installer/file_copy.h"
#include "qob/installer/file_steps.h"
#include "qob/installer/machine_root.h"

namespace qob::installer {

namespace {

using StringArray = RunContext::StringArray;

constexpr const char* kStep = "file removal";

// An installer's disk is shallow; a deeper tree is not taken for one, which
// also bounds the recursion of the test.
constexpr int kMaxInstallerFolderDepth = 32;

// A text of the script made fit for the error stream: UTF-8, and no control
// character that could start a line of its own.
std::string ReportText(const std::string& text) {
  std::string shown = platform::text::Cp1252ToUtf8(text);
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return shown;
}

}  // namespace

// The uninstall log and the setup script are outside text: an empty or
// unexpanded variable can turn one product file into a drive root, a
// system folder or a folder the product never filled, and a pattern
// deletes its matches in every sub-folder. DeleteFiles asks the same guard
// and deletes nothing it refuses; asking here first only lets the refusal
// reach the error stream with its reason. With a machine root, a path
// outside it is refused as well.
bool MayRemoveFile(const std::string& path, std::string_view step) {
  std::string reason;
  const bool whole_folder = common::HasWildcards(common::GetFileName(path));
  if (!common::IsDeletablePath(path, whole_folder, &reason)) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(step.size()), step.data(),
                 ReportText(reason).c_str());
    return false;
  }
  return MayChangePath(path, step);
}

namespace {

// Exclusions compare by the file name of each entry, case-sensitive,
// anywhere in the path. An entry without a file name (a folder, an empty
// item of the list) would be found in every path and keep everything, so it
// excludes nothing.
bool IsExcluded(const std::string& path, const StringArray* exclusions) {
  if (!exclusions) return false;
  for (const std::string& entry : *exclusions) {
    const std::string name = common::GetFileName(entry);
    if (!name.empty() && path.find(name) != std::string::npos) return true;
  }
  return false;
}

uint32_t RemovalFlags(const std::string& flags_item) {
  uint32_t flags = FileLineFlags(flags_item) & (kFileNormal | kFileShared);
  if (flags_item.find("RESET") != std::string::npos) flags |= kFileReset;
  return flags;
}

bool IsInstallerFileName(const std::string& name) {
  const std::string upper = platform::text::ToUpper(name);
  const auto has = [&upper](const char* part) { return upper.find(part) != std::string::npos; };
  return (has("SETUP") || has("INSTA")) && (has(".EXE") || has(".DLL") || has(".INI") || has(".LOG"));
}

// A folder itself, not a link to one.
bool IsRealFolder(std::string native) {
  // "link/" would name what the link leads to.
  while (native.size() > 1 && native.back() == '/') native.pop_back();
  struct stat info {};
  return ::lstat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool HoldsOnlyInstallerFilesNative(const std::string& native_folder, int depth) {
  if (depth > kMaxInstallerFolderDepth) {
    std::fprintf(stderr, "%s: %s lies more than %d folders deep; not taken for installer files\n",
                 kStep, ReportText(platform::system::FromNativePath(native_folder)).c_str(),
                 kMaxInstallerFolderDepth);
    return false;
  }
  bool only_installer = true;
  std::vector<std::string> sub_folders;
  const bool listed =
      common::ListMatching(native_folder, "*.*", [&](const common::FolderEntry& entry) {
        if (entry.name == "." || entry.name == "..") return true;
        // A link is never a folder here: it is judged by its own name.
        if (entry.is_folder) {
          sub_folders.push_back(entry.native_path);
        } else if (!IsInstallerFileName(entry.name)) {
          only_installer = false;
        }
        return only_installer;
      });
  if (!listed || !only_installer) return false;
  for (const std::string& sub_folder : sub_folders) {
    if (!HoldsOnlyInstallerFilesNative(sub_folder, depth + 1)) return false;
  }
  return true;
}

}  // namespace

bool RemoveFiles(RunContext& run, const std::string& section, const StringArray* exclusions,
                 const std::string* folder) {
  StringArray items;
  long long total = 0;
  for (int n = run.SetupScript().FindKeyList(section, "File", items); n >= 1;
       n = run.SetupScript().FindNextKeyList("File", items)) {
    ++total;
  }
  const std::string text = run.Vars().GetVar("%IdsRemovingFiles%");
  const bool shown = !text.empty();
  if (shown) run.Progress().SetMessage(text);
  run.Progress().StartProgress();

  // Handling a line reads nothing of the script, so the cursor still stands
  // after it when the next one is looked for.
  long long handled = 0;
  for (int n = run.SetupScript().FindKeyList(section, "File", items); n >= 1;
       n = run.SetupScript().FindNextKeyList("File", items), ++handled) {
    std::string path = items[0];
    if (folder) path = common::MakePath(*folder, common::GetFileName(path));
    if (IsExcluded(path, exclusions)) continue;
    const std::string flags_item = items.size() > 1 ? items[1] : std::string();
    if (shown) run.Progress().StepProgress(handled, total);
    run.PumpMessages();
    if (flags_item.find("NOUNINSTALL") != std::string::npos) continue;
    if (!MayRemoveFile(path, kStep)) continue;
    int restart = 0;
    common::DeleteFiles(path, RemovalFlags(flags_item), &restart);
    if (restart) run.restart_needed = true;
  }

  if (shown) run.Progress().StepProgress(total, total);
  run.PumpMessages();
  if (shown) run.Progress().HideProgress();
  return true;
}

void RemoveTemporal(RunContext& run, const std::string& section, const StringArray& exclusions) {
  // A temporary folder named in a branch this run did not take may still
  // hold files of another run, and a name in any branch of [RemoveFiles]
  // may have been put there: every line counts.
  const bool evaluate = run.SetupScript().SetEvalConditions(false);
  // The folders are read first: RemoveFiles walks the script with the same
  // cursor.
  std::vector<std::string> folders;
  StringArray items;
  for (int n = run.SetupScript().FindKeyList(section, "File", items); n >= 1;
       n = run.SetupScript().FindNextKeyList("File", items)) {
    std::string folder = items[0];
    while (!folder.empty() && (common::IsSeparator(folder.back()) || folder.back() == '*' ||
                               folder.back() == '?' || folder.back() == '.')) {
      folder.pop_back();
    }
    if (folder.empty() || !common::FileExists(folder)) continue;
    // The temporary folder is shared: a folder of the expected name that is
    // a link (or no folder at all) may have been put there by anyone, and
    // the product's names are not deleted from wherever it leads.
    std::string native;
    if (!common::NativePathOf(folder, native) || !IsRealFolder(native)) {
      std::fprintf(stderr, "%s: passed over %s: not a folder of its own\n", kStep,
                   ReportText(folder).c_str());
      continue;
    }
    folders.push_back(folder);
  }
  for (const std::string& folder : folders) RemoveFiles(run, "RemoveFiles", &exclusions, &folder);
  run.SetupScript().SetEvalConditions(evaluate);
}

bool HoldsOnlyInstallerFiles(const std::string& folder) {
  std::string native;
  // A link is judged by its name wherever it stands, never followed.
  if (!common::NativePathOf(folder, native) || !IsRealFolder(native)) return false;
  return HoldsOnlyInstallerFilesNative(native, 0);
}

}  // namespace qob::installer
