// The last uninstall step: the folders [RemoveDir] lists go now when no file
// is left in them, or at the next restart when only the installer's own
// files (still in use while it runs) are.
#include <cstdio>
#include <optional>

#include "qob/common/deletion_guard.h"
#include "qob/common/file_helpers.h"
#include "qob/common/win_init.h"
#include "qob/installer/ins_win_app.h"
#include "qob/installer/machine_root.h"
#include "step_lines.h"

namespace qob::installer {

bool CInsWinApp::RemoveDirectories() {
  // Made only when a folder is left for the restart.
  std::optional<common::CWinInit> restart;
  for (const StepLine& line : ReadStepLines(setup_script_, "RemoveDir", "Dir", 1)) {
    const std::string& folder = line[0];
    std::string reason;
    if (!common::IsDeletablePath(folder, true, &reason)) {
      std::fprintf(stderr, "RemoveDir: refused to remove %s: %s\n", folder.c_str(), reason.c_str());
      continue;
    }
    if (!MayChangePath(folder, "RemoveDir")) continue;
    common::RemoveEmptyFolderTree(folder);
    if (!common::FileExists(folder) || !HoldsOnlyInstallerFiles(folder)) continue;
    if (!restart) restart.emplace();
    restart->AddRename("rename", "DIRNUL", folder);
  }
  if (restart && restart->entriesChanged) restart_needed = true;
  return true;
}

}  // namespace qob::installer
