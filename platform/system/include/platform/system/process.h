// Running a program with an argument vector.
//
// The program is started with posix_spawn, never through a shell: each
// argument reaches the program as given, blanks, quotes and ";" included. A
// program name without "/" is searched in PATH. The child inherits the
// environment and the standard streams; descriptors the platform library
// opens are close-on-exec. One Process object per child; not thread-safe
// (use one object from one thread at a time).
#pragma once

#include <sys/types.h>

#include <string>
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

  bool IsStarted() const { return pid_ > 0; }
  pid_t Id() const { return pid_; }

  // Waits for the child to end: at most `timeout_ms` milliseconds, for ever
  // when negative. True when it has ended.
  bool Wait(int timeout_ms = -1);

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

// Runs the program and waits up to `timeout_ms` (for ever when negative).
// Returns its exit code; -1 when it could not start, or when it ran past the
// time-out (it is then killed).
PLATFORM_API int RunProgram(const std::vector<std::string>& argv, int timeout_ms = -1,
                            std::string* error = nullptr);

}  // namespace platform::system
