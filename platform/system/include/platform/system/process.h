// Running a program with an argument vector.
//
// The program is started with posix_spawn, never through a shell: each
// argument reaches the program as given, blanks, quotes and ";" included. A
// program name without "/" is searched in PATH; a Windows-form program path
// ("C:\Tools\run") goes through the drive map (paths.h). The child
// inherits the environment and the standard streams; descriptors the
// platform library opens are close-on-exec. One Process object per child;
// not thread-safe (use one object from one thread at a time).
//
// Every start goes through one process-wide spawner, which tests replace
// with a recorder (SetSpawnHook).
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api.h"

namespace platform::system {

class PLATFORM_API Process {
 public:
  Process() = default;
  // A child still running is left running (it is reaped when it has ended).
  ~Process();
  Process(Process&& other) noexcept;
  Process& operator=(Process&& other) noexcept;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Starts argv[0] with the arguments argv (argv[0] included). On failure
  // the Process is not started and `error` says why.
  static Process Start(const std::vector<std::string>& argv, std::string* error = nullptr);

  // Starts the absolute program argv[0] as the user `user` with the primary
  // group `group` and that user's other groups, HOME, USER and LOGNAME set
  // from the user's passwd entry. The same user and group as the process's
  // effective ones start through Start (and the spawn hook); another user
  // needs the privilege to change ids and is started directly, never
  // through the hook. On failure (no privilege, no such program) the
  // Process is not started and `error` says why.
  static Process StartAs(const std::vector<std::string>& argv, uid_t user, gid_t group,
                         std::string* error = nullptr);

  bool IsStarted() const { return pid_ > 0; }
  pid_t Id() const { return pid_; }

  // Waits for the child to end: at most `timeout_ms` milliseconds, for ever
  // when negative. True when it has ended.
  bool Wait(int timeout_ms = -1);

  // Waits for the child to end while the caller's windows stay alive: runs
  // the pump hook (pump.h) and sleeps a few real milliseconds between looks
  // (never on a test's clock: the child ends in real time). A child that is neither running nor ours to
  // reap any more (its status was taken elsewhere) ends the wait too. True
  // when the process was started.
  bool WaitPumping();

  // True once Wait has seen the end.
  bool HasExited() const { return exited_; }

  // The exit code once ended: the program's exit status, or 128 + the
  // signal number when a signal ended it; -1 before.
  int ExitCode() const { return exit_code_; }

  // The signal that ended the child, 0 when it exited by itself.
  int TermSignal() const { return term_signal_; }

  // Sends SIGKILL to a child still running.
  void Kill();

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
  int exit_code_ = -1;
  int term_signal_ = 0;
};

// Starts a process from a ready argument vector (argv[0] already native);
// returns its id, or -1 with `error` set. The spawner Process::Start uses.
using SpawnFunction =
    std::function<pid_t(const std::vector<std::string>& argv, std::string* error)>;

// The default spawner: posix_spawnp of argv.
PLATFORM_API pid_t SpawnDirect(const std::vector<std::string>& argv, std::string* error);

// Installs `hook` as the spawner of every Process::Start in the process (an
// empty function restores SpawnDirect) and returns the previous hook. A
// recorder that still needs a real child can call SpawnDirect.
PLATFORM_API SpawnFunction SetSpawnHook(SpawnFunction hook);

// The desktop opener ("xdg-open"): opens a document, folder or address the
// way the desktop chooses, as the system's shell execution does. The target
// is its one argument (Windows-1252, sent as UTF-8; "X:\..." through the
// drive map); a target that begins with "-" is refused, since the opener
// would read it as an option. The opener is not waited for. False when it
// cannot be started.
PLATFORM_API bool OpenWithDesktop(std::string_view target, std::string* error = nullptr);

// The opener's program name.
inline constexpr const char* kDesktopOpener = "xdg-open";

// Restarting the machine: a hook that tests replace with a recorder. The
// default runs the service manager's reboot ("systemctl reboot", by
// argument vector) and reports whether it accepted the request.
using RestartFunction = std::function<bool()>;
PLATFORM_API RestartFunction SetRestartHook(RestartFunction hook);  // empty restores
PLATFORM_API bool RequestSystemRestart();

// Runs the program and waits up to `timeout_ms` (for ever when negative).
// Returns its exit code; -1 when it could not start, or when it ran past the
// time-out (it is then killed).
PLATFORM_API int RunProgram(const std::vector<std::string>& argv, int timeout_ms = -1,
                            std::string* error = nullptr);

}  // namespace platform::system
