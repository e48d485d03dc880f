// What the steps that deal with other programs share: finding, ending and
// naming running programs with the machine root in mind, and the private
// file the office macro program reads its orders from.
//
// A run inside a machine root (machine_root.h) must never close or end a
// program of the machine itself: with a root, a running process counts
// only when its program file lies inside the root. Without a root every
// process of the name counts, as for common/processes.h.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/system/process_list.h"
#include "qob/common/ini_file.h"

namespace qob::installer {

// The environment variable that names the office macro program's argument
// file to it.
inline constexpr const char* kMacroArgFileVariable = "ADDINS_TEMPFILE";

// Who ran a program: whatever the installer starts on its behalf (a close
// request, a restart) runs as that user, never with the installer's rights.
struct ProgramOwner {
  uid_t user = ::geteuid();
  gid_t group = ::getegid();
};

// The running processes whose program file name is `file_name` (case
// ignored; "x.exe" also names "x") and that count under the root, whoever
// runs them, in increasing id order.
std::vector<platform::system::RunningProcess> ListCountedProcesses(std::string_view file_name);
// The first of them; 0 for none. Its program file's native path goes to
// `program` when given.
pid_t FindCountedProcess(std::string_view file_name, std::string* program = nullptr);
inline bool IsCountedProgramRunning(std::string_view file_name) {
  return FindCountedProcess(file_name) != 0;
}
// Ends the first counted process of the name (asked, then forced).
void TerminateCountedProgram(std::string_view file_name);

// Writes `text` to a file of this user at the native path: created when
// missing, emptied and rewritten when it is already this user's plain file
// with one name. A link at the path (never followed), another user's file,
// a file with other names (hard links), anything but a plain file, and a
// failed write all give false; a file this call created is removed again
// when its write fails.
bool WritePrivateFile(const std::string& native, std::string_view text);

}  // namespace qob::installer
