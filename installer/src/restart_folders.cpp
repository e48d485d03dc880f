// The last uninstall step: the folders [RemoveDir] lists go now when no file
// is left in them, or at the next restart when only the installer's own
// files (still in use while it runs) are.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/system/files.h"

#include "qob/common/deletion_guard.h"
#include "qob/common/file_helpers.h"
#include "qob/common/win_init.h"
#include "qob/installer/file_steps.h"
#include "qob/installer/machine_root.h"
#include "qob/installer/restart_folders.h"
#include "step_lines.h"

namespace qob::installer {

namespace {

constexpr std::string_view kLockSuffix = ".lock";

// Removes the lock files that settings files left below the folder once
// the files themselves have gone (a writer that died holding one), so that
// a removed product's folder can go too. Each is taken first and removed
// under the lock, so a writer waiting on it locks a fresh one, and kept
// when its file came back meanwhile. Links are never followed.
void RemoveOrphanLocks(const std::string& folder) {
  std::string native;
  if (!common::NativePathOf(folder, native)) return;
  namespace fs = std::filesystem;
  std::error_code error;
  std::vector<fs::path> locks;
  for (fs::recursive_directory_iterator it(native, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (it->is_regular_file(error) && !it->is_symlink(error) && name.size() > kLockSuffix.size() &&
        name.ends_with(kLockSuffix))
      locks.push_back(it->path());
  }
  for (const fs::path& lock_path : locks) {
    const std::string file = lock_path.string().substr(0, lock_path.string().size() - kLockSuffix.size());
    if (platform::system::PathExists(file)) continue;
    platform::system::FileLock lock;
    if (!lock.Lock(lock_path.string(), 0600)) continue;
    if (!platform::system::PathExists(file)) lock.UnlockAndRemove();
  }
}

}  // namespace

bool RemoveDirectories(RunContext& run) {
  // Made only when a folder is left for the restart.
  std::optional<common::CWinInit> restart;
  for (const StepLine& line : ReadStepLines(run.SetupScript(), "RemoveDir", "Dir", 1)) {
    const std::string& folder = line[0];
    std::string reason;
    if (!common::IsDeletablePath(folder, true, &reason)) {
      std::fprintf(stderr, "RemoveDir: refused to remove %s: %s\n", folder.c_str(), reason.c_str());
      continue;
    }
    if (!MayChangePath(folder, "RemoveDir")) continue;
    RemoveOrphanLocks(folder);
    common::RemoveEmptyFolderTree(folder);
    if (!common::FileExists(folder) || !HoldsOnlyInstallerFiles(folder)) continue;
    if (!restart) restart.emplace();
    restart->AddRename("rename", "DIRNUL", folder);
  }
  if (restart && restart->entriesChanged) run.restart_needed = true;
  return true;
}

}  // namespace qob::installer
