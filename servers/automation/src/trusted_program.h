// Whether a program file found in the installation may be started: the
// server starts programs on its own (the update program, on a timer), with
// the rights of the user running it, so a file that someone else could
// have put or changed there is never run.
#pragma once

#include <string>

namespace lingoport {

// True when `path` is an absolute path whose every component is reached
// without a symbolic link ("." and ".." are refused too), that ends at a
// regular file, and when that file and the folder holding it are each owned
// by root or by the effective user and writable by neither group nor
// others. Anything else, a missing file included, is false.
bool IsTrustedProgramFile(const std::string& path);

}  // namespace lingoport
