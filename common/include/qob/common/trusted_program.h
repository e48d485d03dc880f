// Whether a program file found in an installation may be started: the
// automation server starts programs on its own (the update program, on a
// timer) and the installer asks running programs to close and starts them
// again, each with rights of its own, so a file that someone else could
// have put or changed there is never run.
#pragma once

#include <string>

#include "qob/common/api.h"

namespace qob::common {

// True when `path` is an absolute path whose every component is reached
// without a symbolic link ("." and ".." are refused too), that ends at a
// regular file, and when that file and the folder holding it are each owned
// by root or by the effective user and writable by neither group nor
// others. Anything else, a missing file included, is false.
QOB_COMMON_API bool IsTrustedProgramFile(const std::string& path);

}  // namespace qob::common
