/*
 * Starts programs from a path plus argument text, waits for them while pumping messages, finds
 * running processes, and runs the register tool on libraries. Program and arguments become one
 * command line, with the program quoted, and are then split into argv and converted to native text
 * before start. One process-wide record behind a mutex holds the last started process and the
 * register tool path override. Administrator status is an effective user id of zero, and the logon
 * name comes from the password entry.
 */
#include "qob/common/processes.h"

#include <pwd.h>
#include <unistd.h>

#include <mutex>

#include "platform/system/clock.h"
#include "platform/system/paths.h"
#include "platform/system/process.h"
#include "platform/system/process_list.h"
#include "platform/system/pump.h"
#include "platform/text/case_table.h"
#include "platform/text/codec.h"
#include "qob/common/command_line.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"

namespace qob::common {
namespace {

namespace sys = platform::system;

// Shared by StartProgram, StartProgramAs, GetRegsvr32Path and SetRegisterToolPath; each access
// holds `mutex`.
struct ProcessRecords {
  std::mutex mutex;
  sys::Process last_started;  // replaced by every StartProgram
  std::string register_tool;  // the test seam's path; empty: search
};

ProcessRecords& Records() {
  static auto* records = new ProcessRecords;  // never destroyed: usable at exit
  return *records;
}

// Quoting keeps a program path with blanks as one word: "/opt/my app/run" with "-x" becomes
// "\"/opt/my app/run\" -x" before splitting.
std::vector<std::string> CommandArgv(std::string_view program, std::string_view arguments) {
  std::string line = QuotePath(program);
  if (!arguments.empty()) {
    line += ' ';
    line.append(arguments);
  }
  return SplitArguments(line);
}

sys::Process Start(std::vector<std::string> argv) {
  // An empty argv or a failed conversion returns a default-constructed Process without starting
  // anything.
  if (argv.empty() || !ToNativeArgv(argv)) return {};
  return sys::Process::Start(argv);
}

// Always true once the wait ends; the exit status is read only after the process finishes.
bool WaitPumping(sys::Process& process, int* exit_status) {
  process.WaitPumping();
  if (exit_status) *exit_status = process.ExitCode();
  return true;
}

// The candidate text of a process for `name`.
bool Matches(const sys::RunningProcess& process, std::string_view name, bool full_names) {
  // Full-name mode compares the whole executable path, without case, against `name` converted to
  // native form and back. It fails when the executable is unknown or the conversion fails.
  if (full_names) {
    std::string native;
    if (process.executable.empty() || !sys::ToNativePath(name, native)) return false;
    return platform::text::EqualsNoCase(sys::FromNativePath(process.executable),
                                        sys::FromNativePath(native));
  }
  return ProcessNameMatches(process.name, name);
}

// Returns the first match in list order; the pointer is valid only while `list` lives.
const sys::RunningProcess* FindProcess(const std::vector<sys::RunningProcess>& list,
                                       std::string_view name, bool full_names) {
  if (name.empty()) return nullptr;
  for (const sys::RunningProcess& p : list)
    if (Matches(p, name, full_names)) return &p;
  return nullptr;
}

// The library must exist and convert to a native path. The tool runs as: tool, "/u" when
// unregistering, "/s", path. Only exit status 0 counts as success.
bool RunRegisterTool(std::string_view library, bool unregister) {
  std::string native;
  if (!FileExists(library) || !NativePathOf(library, native)) return false;
  std::vector<std::string> argv = {GetRegsvr32Path()};
  if (unregister) argv.push_back("/u");
  argv.push_back("/s");
  argv.push_back(sys::FromNativePath(native));
  int status = -1;
  return RunArgvAndWait(std::move(argv), &status) && status == 0;
}

}  // namespace

bool StartProgram(std::string_view program, std::string_view arguments, int /*show*/) {
  sys::Process process = Start(CommandArgv(program, arguments));
  const bool started = process.IsStarted();
  ProcessRecords& records = Records();
  std::lock_guard lock(records.mutex);
  // The record is replaced even when the start failed.
  records.last_started = std::move(process);
  return started;
}

bool StartProgramAs(std::string_view program, std::string_view arguments, uid_t user, gid_t group) {
  std::vector<std::string> argv = CommandArgv(program, arguments);
  if (argv.empty() || !ToNativeArgv(argv)) return false;
  sys::Process process = sys::Process::StartAs(argv, user, group);
  const bool started = process.IsStarted();
  ProcessRecords& records = Records();
  std::lock_guard lock(records.mutex);
  records.last_started = std::move(process);
  return started;
}

bool RunProgramAndWait(std::string_view program, std::string_view arguments, int /*show*/,
                       int* exit_status) {
  return RunArgvAndWait(CommandArgv(program, arguments), exit_status);
}

bool RunArgvAndWait(std::vector<std::string> argv, int* exit_status) {
  // Preset to -1, so a failed start reads -1.
  if (exit_status) *exit_status = -1;
  sys::Process process = Start(std::move(argv));
  if (!process.IsStarted()) return false;
  return WaitPumping(process, exit_status);
}

void WaitWithMessages(unsigned ms) {
  const uint64_t until = sys::TickCount64() + ms;
  // Pumps messages at least once even when `ms` is 0, then sleeps in 1 ms steps until the
  // deadline.
  do {
    sys::PumpMessages();
    if (sys::TickCount64() >= until) break;
    sys::Sleep(1);
  } while (sys::TickCount64() < until);
}

std::string GetRegsvr32Path() {
  {
    ProcessRecords& records = Records();
    std::lock_guard lock(records.mutex);
    // The lock is released before the file check that follows.
    if (!records.register_tool.empty()) return records.register_tool;
  }
  const std::string beside = MakePath(GetModuleFolder(""), kRegisterToolName);
  // The tool beside the module is used when it exists; otherwise the bare name is left for a
  // search.
  return FileExists(beside) ? beside : std::string(kRegisterToolName);
}

void SetRegisterToolPath(std::string path) {
  ProcessRecords& records = Records();
  std::lock_guard lock(records.mutex);
  records.register_tool = std::move(path);
}

bool RegisterServer(std::string_view library) { return RunRegisterTool(library, false); }

bool UnregisterServer(std::string_view library) { return RunRegisterTool(library, true); }

int FindProcessId(std::string_view name, bool full_names) {
  const auto list = sys::ListProcesses();
  const sys::RunningProcess* found = FindProcess(list, name, full_names);
  // 0 means no match, including for an empty name.
  return found ? static_cast<int>(found->id) : 0;
}

bool ProcessNameMatches(std::string_view file_name, std::string_view name) {
  const std::string candidate = sys::FromNativePath(file_name);
  if (platform::text::EqualsNoCase(candidate, name)) return true;
  // A Windows program name with ".exe" also names the program without it.
  constexpr std::string_view kExe = ".exe";
  // For example, the name "setup.exe" matches a process named "setup", but the name "setup"
  // doesn't match "setup.exe".
  return name.size() > kExe.size() &&
         platform::text::EqualsNoCase(name.substr(name.size() - kExe.size()), kExe) &&
         platform::text::EqualsNoCase(candidate, name.substr(0, name.size() - kExe.size()));
}

bool IsProgramRunning(std::string_view name, bool full_names) {
  return FindProcessId(name, full_names) != 0;
}

void TerminateProgram(std::string_view name, bool full_names) {
  EnableDebugPrivilege();
  const int id = FindProcessId(name, full_names);
  // Only the first matching process is terminated.
  if (id > 0) sys::TerminateProcessById(static_cast<pid_t>(id));
}

std::string GetRunningProgramPath(std::string_view name) {
  const auto list = sys::ListProcesses();
  const sys::RunningProcess* found = FindProcess(list, name, false);
  return found && !found->executable.empty() ? sys::FromNativePath(found->executable) : std::string();
}

bool EnableDebugPrivilege() { return true; }

bool RestartWindows() { return sys::RequestSystemRestart(); }

bool IsAdministrator() { return geteuid() == 0; }

std::string GetLogonUserName() {
  passwd entry{};
  passwd* found = nullptr;
  char buf[4096];
  // Empty text when the lookup fails, finds no entry or the entry has no name.
  if (getpwuid_r(geteuid(), &entry, buf, sizeof buf, &found) != 0 || !found || !found->pw_name)
    return {};
  return sys::FromNativePath(found->pw_name);
}

}  // namespace qob::common
