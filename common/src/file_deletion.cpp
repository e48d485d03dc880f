#include "qob/common/file_deletion.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/system/paths.h"
#include "platform/text/case_table.h"
#include "qob/common/deletion_guard.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/processes.h"
#include "qob/common/registry_helpers.h"
#include "qob/common/shared_files.h"
#include "qob/common/shell_folders.h"
#include "qob/common/system_info.h"
#include "qob/common/win_init.h"
#include "qob/common/wildcard.h"
#include "qob/common/windows_values.h"

namespace qob::common {
namespace {

namespace sys = platform::system;

constexpr int kDeleteAttempts = 3;
constexpr unsigned kAttemptPauseMs = 1000;

struct RemoveSeam {
  std::mutex mutex;
  RemoveFileFunction remove;
};

RemoveSeam& Seam() {
  static auto* seam = new RemoveSeam;  // never destroyed: usable at exit
  return *seam;
}

bool RemoveFile(const std::string& native) {
  RemoveFileFunction remove;
  {
    RemoveSeam& seam = Seam();
    std::lock_guard lock(seam.mutex);
    remove = seam.remove;
  }
  return remove ? remove(native) : unlink(native.c_str()) == 0;
}

// The running program's own file, read once.
const std::string& OwnProgram() {
  static const std::string* own = new std::string(GetModulePath(""));
  return *own;
}

bool DeleteOne(const std::string& path, uint32_t flags, int* restart_needed) {
  // Releasing until no reference remains, in one step.
  if ((flags & kDeleteReset) || !FileExists(path)) DropSharedDllRefs(path);
  if ((flags & (kDeleteShared | kDeleteSharedAlso)) && !(flags & kDeleteForce)) {
    if (ReleaseSharedDllRef(path) != 0) return true;  // still referenced: the file stays
  }
  std::string native;
  if (!FileExists(path) || !NativePathOf(path, native)) return true;
  const std::string extension = platform::text::ToLower(GetExtension(path));
  if (extension == "exe" || extension == "dll") RemoveAppPathEntry(path);
  struct stat st {};
  if (lstat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode)) chmod(native.c_str(), st.st_mode | S_IWUSR);
  for (int attempt = 0; attempt < kDeleteAttempts; ++attempt) {
    if (RemoveFile(native)) return true;
    WaitWithMessages(kAttemptPauseMs);
  }
  if (FileExists(path) && restart_needed && RenameAtReboot("NUL", path) &&
      !platform::text::EqualsNoCase(path, OwnProgram()))
    *restart_needed = 1;
  return false;
}

// Deletes a file that only its native path names (its name has no
// Windows-1252 form): it holds no shared count or App Paths entry under any
// system text, and no restart can be registered for it, so a file that
// resists is a failure.
bool DeleteNativeOnly(const std::string& native) {
  struct stat st {};
  if (lstat(native.c_str(), &st) != 0) return true;
  if (S_ISREG(st.st_mode)) chmod(native.c_str(), st.st_mode | S_IWUSR);
  for (int attempt = 0; attempt < kDeleteAttempts; ++attempt) {
    if (RemoveFile(native)) return true;
    WaitWithMessages(kAttemptPauseMs);
  }
  return lstat(native.c_str(), &st) != 0;
}

// The wildcard deletion below one folder, walked by native names so that
// every entry is reached as it is named on disk. `folder` is the folder's
// system text when it has one (empty when only its native path names it).
// False when anything that matched is left.
bool DeleteMatching(const std::string& folder, const std::string& native_folder,
                    const std::string& pattern, uint32_t flags, int* restart_needed) {
  std::vector<FolderEntry> entries;
  bool listed_any = false;  // "." and ".." count: an empty folder that matched goes too
  ListMatching(native_folder, pattern, [&](const FolderEntry& entry) {
    listed_any = true;
    if (entry.name != "." && entry.name != "..") entries.push_back(entry);
    return true;
  });
  bool all = true;
  for (const FolderEntry& entry : entries) {
    // The system text of the entry, when it names the same file.
    std::string path = folder.empty() ? std::string() : MakePath(folder, entry.name);
    std::string native;
    if (!path.empty() && (!NativePathOf(path, native) || native != entry.native_path)) path.clear();
    if (entry.is_folder) {
      all = DeleteMatching(path, entry.native_path, pattern, flags, restart_needed) && all;
    } else if (!path.empty()) {
      all = DeleteOne(path, flags, restart_needed) && all;
    } else {
      all = DeleteNativeOnly(entry.native_path) && all;
    }
  }
  if (listed_any && !(flags & kDeleteKeepFolder)) rmdir(native_folder.c_str());
  return all;
}

// The first set of the variables, as a system text.
std::string FirstVariable(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const char* value = std::getenv(name);
    if (value && *value) return sys::FromNativePath(value);
  }
  return {};
}

// The folder when writable, created so that it exists when returned.
bool Usable(const std::string& folder) {
  if (folder.empty() || !IsFolderWritable(folder)) return false;
  CreateFolderTree(folder);
  return true;
}

}  // namespace

bool DeleteFiles(std::string_view path, uint32_t flags, int* restart_needed) {
  const bool wildcard = HasWildcards(GetFileName(path));
  if (!IsDeletablePath(path, wildcard)) return false;
  const std::string text(path);
  if (!wildcard) return DeleteOne(text, flags, restart_needed);
  const std::string folder = GetParentFolder(text);
  std::string native_folder;
  if (!NativePathOf(folder.empty() ? "." : folder, native_folder)) return true;
  return DeleteMatching(folder, native_folder, GetFileName(text), flags, restart_needed);
}

bool RenameAtReboot(std::string_view target, std::string_view source) {
  CWinInit win_init;
  win_init.AddRename("[rename]", target, source);
  return win_init.entriesChanged;
}

std::string GetTempFolder() {
  if (const std::string temp = FirstVariable({"TEMP", "Temp", "TMPDIR"}); Usable(temp))
    return GetLongPath(temp);
  static constexpr const char* kProfileList =
      "Software\\Microsoft\\Windows\\CurrentVersion\\Profile List";
  if (GetPlatformId() == 2 ||
      (RegKeyExists(sys::HKEY_LOCAL_MACHINE, kProfileList) &&
       RegCountSubKeys(sys::HKEY_LOCAL_MACHINE, kProfileList) > 0)) {
    const std::string local = GetShellFolderPath("Local Settings");
    if (const std::string folder = local.empty() ? std::string() : MakePath(local, "Temp"); Usable(folder))
      return folder;
  }
  const std::string root = GetWindowsValue("SystemRoot");
  if (const std::string folder = root.empty() ? std::string() : MakePath(root, "Temp"); Usable(folder))
    return folder;
  return "/tmp";
}

void SetRemoveFileFunction(RemoveFileFunction remove) {
  RemoveSeam& seam = Seam();
  std::lock_guard lock(seam.mutex);
  seam.remove = std::move(remove);
}

}  // namespace qob::common
