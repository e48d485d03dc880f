// Running programs as the installer's steps see them: below the machine root
// only, when a root is in force.
#include "platform/system/paths.h"
#include "platform/system/process_list.h"
#include "qob/common/processes.h"
#include "qob/installer/machine_root.h"
#include "qob/installer/program_steps.h"

namespace qob::installer {

namespace sys = platform::system;

std::vector<sys::RunningProcess> ListCountedProcesses(std::string_view file_name) {
  std::vector<sys::RunningProcess> counted;
  if (file_name.empty()) return counted;
  const std::string root = MachineRoot();
  const bool rooted = !root.empty();
  for (sys::RunningProcess& process : sys::ListProcesses()) {
    if (!common::ProcessNameMatches(process.name, file_name)) continue;
    // A process whose program file the system does not show cannot be
    // placed, so under a root it never counts.
    if (rooted && !IsPathWithin(sys::FromNativePath(process.executable), root)) continue;
    counted.push_back(std::move(process));
  }
  return counted;
}

pid_t FindCountedProcess(std::string_view file_name, std::string* program) {
  if (program) program->clear();
  const std::vector<sys::RunningProcess> counted = ListCountedProcesses(file_name);
  if (counted.empty()) return 0;
  if (program) *program = counted.front().executable;
  return counted.front().id;
}

void TerminateCountedProgram(std::string_view file_name) {
  if (const pid_t id = FindCountedProcess(file_name); id > 0) sys::TerminateProcessById(id);
}

}  // namespace qob::installer
