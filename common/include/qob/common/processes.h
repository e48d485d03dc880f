// Programs and processes: starting a program and waiting for it while the
// caller's windows stay alive, registering component libraries, finding and
// ending running programs by file name, restarting the machine, and two
// questions about the current user.
//
// Programs start through platform/system's Process (posix_spawn with an
// argument vector, never a shell). Waiting pumps the caller's messages
// (platform/system/pump.h), so window handlers and timers of the calling
// thread run inside these calls; callers tolerate that re-entry. Waits use
// the process-wide clock (platform/system/clock.h), which tests replace.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "qob/common/api.h"

namespace qob::common {

// Starts the command line QuotePath(program) + " " + arguments (no blank
// when there are no arguments), split by the Windows rules into an argument
// vector (SplitArguments). The show command is accepted for the callers'
// sake. The started process becomes the last-started record (it replaces
// the one before). True when it was created.
QOB_COMMON_API bool StartProgram(std::string_view program, std::string_view arguments, int show);

// StartProgram as the user `user` with the primary group `group` (and the
// user's other groups); the installer's own user and group start as
// StartProgram does, another user needs the privilege to change ids
// (platform/system/process.h StartAs). True when it was created.
QOB_COMMON_API bool StartProgramAs(std::string_view program, std::string_view arguments, uid_t user,
                                   gid_t group);

// Starts the program as StartProgram does and waits for its end, pumping
// messages and sleeping a millisecond between looks. It waits on its own
// child, so a start made from inside the pump cannot redirect the wait.
// True when the program started (it has ended then); its exit status goes to
// `exit_status` when given (128 + signal when a signal ended it).
QOB_COMMON_API bool RunProgramAndWait(std::string_view program, std::string_view arguments, int show,
                                      int* exit_status = nullptr);

// The same for a ready argument vector (Windows-1252; a Windows-form
// program path goes through the drive map).
QOB_COMMON_API bool RunArgvAndWait(std::vector<std::string> argv, int* exit_status = nullptr);

// Returns once `ms` milliseconds have passed on the process-wide clock,
// pumping messages meanwhile and sleeping a millisecond between rounds.
QOB_COMMON_API void WaitWithMessages(unsigned ms);

// The program that registers component libraries: the suite's register
// tool (kRegisterToolName) beside the running program when it is there,
// else its bare name, found on the search path.
inline constexpr const char* kRegisterToolName = "qob_register";
QOB_COMMON_API std::string GetRegsvr32Path();

// Test seam: makes GetRegsvr32Path return `path` (empty restores the search
// above). Process-wide.
QOB_COMMON_API void SetRegisterToolPath(std::string path);

// Runs the register tool on the library (arguments "/s" and the library's
// native path; "/u", "/s" and the path to unregister) and waits for it.
// False for a library that does not exist (nothing is started), and unless
// the tool ran and exited 0, which it does only when the library's entry
// succeeded.
QOB_COMMON_API bool RegisterServer(std::string_view library);
QOB_COMMON_API bool UnregisterServer(std::string_view library);

// The id of a running process whose program file name is `name` (case
// ignored; "setup.exe" also matches a program "setup"); with `full_names`,
// whose whole program path is `name`. 0 for none.
QOB_COMMON_API int FindProcessId(std::string_view name, bool full_names = false);
QOB_COMMON_API bool IsProgramRunning(std::string_view name, bool full_names = false);

// Whether a process whose program file name is `file_name` (native) counts
// as the program `name` for FindProcessId: case ignored, and "setup.exe"
// also names "setup".
QOB_COMMON_API bool ProcessNameMatches(std::string_view file_name, std::string_view name);

// Ends the first process FindProcessId finds: asked first, forced after a
// short grace. Callers ask IsProgramRunning again to learn the outcome.
QOB_COMMON_API void TerminateProgram(std::string_view name, bool full_names = false);

// The whole program path of the first running process of that file name,
// or empty.
QOB_COMMON_API std::string GetRunningProgramPath(std::string_view name);

// Processes of the same user can be signalled without a privilege: true.
QOB_COMMON_API bool EnableDebugPrivilege();

// Asks for a restart of the machine (platform/system's restart hook); true
// when the request was accepted.
QOB_COMMON_API bool RestartWindows();

// True when the process runs with the effective user id 0.
QOB_COMMON_API bool IsAdministrator();

// The login name of the process's user from its passwd entry; empty when
// there is none.
QOB_COMMON_API std::string GetLogonUserName();

}  // namespace qob::common
