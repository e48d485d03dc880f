#include "qob/common/trusted_program.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

namespace qob::common {

namespace {

// Owned by root or by us, and no one else may write it.
bool OwnedAndClosed(const struct stat& st) {
  const bool owner_ok = st.st_uid == 0 || st.st_uid == ::geteuid();
  return owner_ok && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

bool IsTrustedProgramFile(const std::string& path) {
  if (path.empty() || path.front() != '/') return false;
  struct stat parent {};
  struct stat current {};
  if (::lstat("/", &current) != 0) return false;
  // Each component in turn, never following a link: a link anywhere could
  // lead the path to a file outside the installation.
  size_t start = 1;
  while (true) {
    const size_t end = path.find('/', start);
    const std::string_view name(path.data() + start,
                                (end == std::string::npos ? path.size() : end) - start);
    if (name == "." || name == "..") return false;
    if (!name.empty()) {
      parent = current;
      if (::lstat(path.substr(0, end).c_str(), &current) != 0 || S_ISLNK(current.st_mode))
        return false;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // The folder too: whoever may write it may swap the file for another.
  return S_ISREG(current.st_mode) && OwnedAndClosed(current) && S_ISDIR(parent.st_mode) &&
         OwnedAndClosed(parent);
}

}  // namespace qob::common
