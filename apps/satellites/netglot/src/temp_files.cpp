// The private result folder and its clean-up.

#include "netglot/temp_files.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "qob/common/file_deletion.h"

namespace netglot {

// Builds a per-user folder "qob-netglot-<uid>" under the temp folder. An existing one is used only
// when lstat shows a real directory, not a link, owned by this user and with no group or other
// permission bits. Any failure gives "", which DeleteTempFiles takes as nothing to delete.
std::string PrivateTempFolder() {
  const std::string folder =
      qob::common::GetTempFolder() + "/qob-netglot-" + std::to_string(getuid());
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  struct stat st {};
  if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() ||
      (st.st_mode & 077) != 0) {
    return {};
  }
  return folder;
}

int DeleteTempFiles(const std::string& folder) {
  if (folder.empty()) return 0;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return 0;
  const int dir_fd = dirfd(dir);
  int deleted = 0;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    // Only names that begin with "TRD_" are removed, matched case-sensitively, which is the form
    // MakeResultPath gives; "trd_0002.htm" and "Other.htm" stay.
    if (name.rfind("TRD_", 0) != 0) continue;
    struct stat st {};
    // With AT_SYMLINK_NOFOLLOW, a link named TRD_* is judged and removed as a link, not as its
    // target. Directories are skipped.
    if (fstatat(dir_fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode)) continue;
    if (unlinkat(dir_fd, entry->d_name, 0) == 0) ++deleted;
  }
  closedir(dir);
  return deleted;
}

int DeleteTempFiles() { return DeleteTempFiles(PrivateTempFolder()); }

}  // namespace netglot
