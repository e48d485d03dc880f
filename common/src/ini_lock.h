// CIniFile's hold on the lock of its file (internal to qob_common).
#pragma once

#include <string>

#include "platform/system/files.h"
#include "qob/common/ini_file.h"

namespace qob::common {

// Holds "<target>.lock" beside the file a native path names (its link
// target) for the scope, and records it in the object, so that nested
// saves and edits of the same object do not lock again (the lock is not
// recursive). The lock file goes with the outermost scope (FileLock's
// removal under the lock), so a settings file leaves no lock file behind. Without the lock the caller still goes on; it only does not
// remove other writers' temporary files then.
class CIniFile::LockScope {
 public:
  LockScope(CIniFile& file, const std::string& native);
  ~LockScope();
  LockScope(const LockScope&) = delete;
  LockScope& operator=(const LockScope&) = delete;

 private:
  CIniFile& file_;
  platform::system::FileLock lock_;
  std::string previous_;
  bool owner_ = false;
};

}  // namespace qob::common
