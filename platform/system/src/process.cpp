/*
 * Starts and supervises child processes. Process::Start maps a drive-letter program path, then
 * spawns through the installed spawn hook or with posix_spawnp. StartAs forks and execs as another
 * user, reporting exec failures through a close-on-exec pipe. A Process owns its pid until it has
 * reaped the child: Wait polls waitpid with growing pauses, and the destructor and move assignment
 * reap a child that has already ended without blocking. RunProgram, RequestSystemRestart and
 * OpenWithDesktop are built on Start.
 */
#include "platform/system/process.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "hook_slot.h"
#include "platform/system/clock.h"
#include "platform/system/paths.h"
#include "platform/system/process_list.h"
#include "platform/system/pump.h"
#include "platform/text/codec.h"

// The calling process's environment, handed unchanged to children started by SpawnDirect and
// copied by StartAs.
extern char** environ;

namespace platform::system {
namespace {

// When a signal interrupts the sleep, nanosleep leaves the remaining time in `ts`, so the loop
// sleeps only what is left.
void SleepMs(long ms) {
  timespec ts{ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

// When a spawn hook is set, Start calls it in place of SpawnDirect. The slot is leaked so that it
// can still be used during exit.
internal::HookSlot<SpawnFunction>& Spawner() {
  static auto* slot = new internal::HookSlot<SpawnFunction>;  // never destroyed: usable at exit
  return *slot;
}

internal::HookSlot<RestartFunction>& Restarter() {
  static auto* slot = new internal::HookSlot<RestartFunction>;  // never destroyed: usable at exit
  return *slot;
}

bool HasDriveLetter(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

}  // namespace

// Returns the child's pid, or -1 with `error` set. The pointers in `args` point into `argv`'s
// strings and only live for this call.
pid_t SpawnDirect(const std::vector<std::string>& argv, std::string* error) {
  if (argv.empty() || argv[0].empty()) {
    if (error) *error = "no program to start";
    return -1;
  }
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawnp searches PATH only for a name without "/".
  const int err = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (err != 0) {
    if (error) *error = "cannot start " + argv[0] + ": " + std::strerror(err);
    return -1;
  }
  return pid;
}

RestartFunction SetRestartHook(RestartFunction hook) { return Restarter().Set(std::move(hook)); }

bool RequestSystemRestart() {
  // A restart hook's answer is final. Otherwise this runs "systemctl reboot" for up to 60 s and
  // succeeds only on exit code 0.
  if (const auto hook = Restarter().Get()) return (*hook)();
  return RunProgram({"systemctl", "reboot"}, 60000) == 0;
}

SpawnFunction SetSpawnHook(SpawnFunction hook) { return Spawner().Set(std::move(hook)); }

bool OpenWithDesktop(std::string_view target, std::string* error) {
  // A leading '-' is refused so that the opener cannot read the target as an option.
  if (target.empty() || target.front() == '-') {
    if (error) *error = "refused to open \"" + std::string(target) + "\"";
    return false;
  }
  std::string argument;
  if (HasDriveLetter(target)) {
    if (!ToNativePath(target, argument)) {
      if (error) *error = "no folder for the drive of " + std::string(target);
      return false;
    }
  } else {
    argument = text::Cp1252ToUtf8(target);
  }
  return Process::Start({kDesktopOpener, argument}, error).IsStarted();
}

// Wait(0) polls once: a child that has ended is reaped, and a running one is left alone without
// blocking.
Process::~Process() {
  if (pid_ > 0 && !exited_) Wait(0);
}

Process::Process(Process&& other) noexcept { *this = std::move(other); }

Process& Process::operator=(Process&& other) noexcept {
  if (this != &other) {
    // The child this object held before is reaped if it has ended, as in the destructor. `other`
    // is then reset so that its destructor does nothing.
    if (pid_ > 0 && !exited_) Wait(0);
    pid_ = other.pid_;
    exited_ = other.exited_;
    exit_code_ = other.exit_code_;
    term_signal_ = other.term_signal_;
    other.pid_ = -1;
    other.exited_ = false;
    other.exit_code_ = -1;
    other.term_signal_ = 0;
  }
  return *this;
}

Process Process::Start(const std::vector<std::string>& argv, std::string* error) {
  Process process;
  if (argv.empty() || argv[0].empty()) {
    if (error) *error = "no program to start";
    return process;
  }
  std::vector<std::string> args = argv;
  // Only the program path is mapped from a drive letter; the other arguments pass through as
  // given.
  if (HasDriveLetter(args[0]) && !ToNativePath(argv[0], args[0])) {
    if (error) *error = "no folder for the drive of " + argv[0];
    return process;
  }
  const auto hook = Spawner().Get();
  const pid_t pid = hook ? (*hook)(args, error) : SpawnDirect(args, error);
  if (pid > 0) process.pid_ = pid;
  return process;
}

Process Process::StartAs(const std::vector<std::string>& argv, uid_t user, gid_t group,
                         std::string* error) {
  // With the same effective user and group, this is a plain Start, so the hook and drive mapping
  // apply. Otherwise the program needs an absolute path, because execve does no PATH search.
  if (user == ::geteuid() && group == ::getegid()) return Start(argv, error);
  Process process;
  if (argv.empty() || argv[0].empty() || argv[0][0] != '/') {
    if (error) *error = "a program started as another user needs an absolute path";
    return process;
  }
  // Everything the child needs is made before the fork: after it only
  // system calls run, since other threads may have held locks.
  std::vector<gid_t> groups{group};
  std::vector<std::string> environment;
  std::vector<char> buffer(1 << 14);
  passwd entry {};
  passwd* found = nullptr;
  if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
    // The list starts with 64 slots. When that is too small, getgrouplist returns -1 and sets
    // `count` to the number needed, so the call is repeated once with that size.
    int count = 64;
    groups.resize(static_cast<size_t>(count));
    if (::getgrouplist(found->pw_name, group, groups.data(), &count) < 0 && count > 64) {
      groups.resize(static_cast<size_t>(count));
      ::getgrouplist(found->pw_name, group, groups.data(), &count);
    }
    groups.resize(static_cast<size_t>(std::max(count, 0)));
    if (groups.empty()) groups.push_back(group);
    environment.push_back(std::string("HOME=") + found->pw_dir);
    environment.push_back(std::string("USER=") + found->pw_name);
    environment.push_back(std::string("LOGNAME=") + found->pw_name);
  }
  // The caller's environment is copied. HOME, USER and LOGNAME are replaced only when the user was
  // found.
  for (char** variable = environ; variable && *variable; ++variable) {
    const std::string_view text(*variable);
    const bool replaced = !environment.empty() && (text.starts_with("HOME=") ||
                                                   text.starts_with("USER=") ||
                                                   text.starts_with("LOGNAME="));
    if (!replaced) environment.emplace_back(text);
  }
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);

  // The child reports a failure before its program runs through this pipe;
  // a successful exec closes it empty.
  int report[2];
  // Because of O_CLOEXEC, a successful execve closes the write end, so the parent's read returns
  // 0. A failure instead sends the child's errno.
  if (::pipe2(report, O_CLOEXEC) != 0) {
    if (error) *error = std::string("cannot start ") + argv[0] + ": " + std::strerror(errno);
    return process;
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(report[0]);
    // setgroups and setgid must run before setuid: once the user id is no longer root, changing
    // groups is refused.
    if (::setgroups(groups.size(), groups.data()) == 0 && ::setgid(group) == 0 && ::setuid(user) == 0)
      ::execve(args[0], args.data(), envp.data());
    const int failure = errno;
    (void)!::write(report[1], &failure, sizeof failure);
    ::_exit(127);
  }
  ::close(report[1]);
  if (pid < 0) {
    ::close(report[0]);
    if (error) *error = std::string("cannot start ") + argv[0] + ": " + std::strerror(errno);
    return process;
  }
  int failure = 0;
  ssize_t got;
  // The read blocks until the child either execs (end of file) or writes its errno.
  while ((got = ::read(report[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
  }
  ::close(report[0]);
  process.pid_ = pid;
  // The child wrote a failure and exited with 127. It is reaped and the pid is cleared, so
  // IsStarted is false.
  if (got > 0) {
    process.Wait();  // the child has given up; reap it
    process.pid_ = -1;
    if (error) *error = std::string("cannot start ") + argv[0] + ": " + std::strerror(failure);
  }
  return process;
}

// A negative timeout blocks in waitpid, and 0 polls once. A child killed by a signal reports 128
// plus the signal, so SIGKILL (9) gives 137.
bool Process::Wait(int timeout_ms) {
  if (pid_ <= 0) return false;
  if (exited_) return true;
  const uint64_t start = SystemTickCount64();
  long pause = 1;
  for (;;) {
    int status = 0;
    const pid_t r = waitpid(pid_, &status, timeout_ms < 0 ? 0 : WNOHANG);
    if (r == pid_) {
      exited_ = true;
      if (WIFEXITED(status)) {
        exit_code_ = WEXITSTATUS(status);
      } else if (WIFSIGNALED(status)) {
        term_signal_ = WTERMSIG(status);
        exit_code_ = 128 + term_signal_;
      }
      return true;
    }
    // ECHILD and other errors end the wait as a failure; EINTR loops again.
    if (r < 0 && errno != EINTR) return false;  // not our child any more
    if (r == 0) {
      const uint64_t waited = SystemTickCount64() - start;
      if (waited >= static_cast<uint64_t>(timeout_ms)) return false;
      // Poll with a growing pause: quick for short programs, cheap for long.
      const long left = static_cast<long>(static_cast<uint64_t>(timeout_ms) - waited);
      // The pauses run 1, 2, 4, 8, 16 and then 32 ms, each cut to the time left.
      SleepMs(pause < left ? pause : left);
      if (pause < 20) pause *= 2;
    }
  }
}

bool Process::WaitPumping() {
  if (pid_ <= 0) return false;
  // The child is a real process: its end comes in real time whatever clock
  // the caller installed, so the pauses are real ones (a test's clock that
  // only counts would make this loop spin beside the child). They grow to
  // 8 ms, short enough for the caller's windows to stay lively.
  long pause = 1;
  while (!Wait(0)) {
    // The child is gone but cannot be reaped, for example because it was reaped elsewhere. The
    // loop stops rather than spin, and still returns true.
    if (!IsProcessAlive(pid_) && !Wait(0)) break;
    PumpMessages();
    SleepMs(pause);
    if (pause < 8) pause *= 2;
  }
  return true;
}

// Only sends SIGKILL; the caller must still Wait to reap the child and read its status.
void Process::Kill() {
  if (pid_ > 0 && !exited_) kill(pid_, SIGKILL);
}

int RunProgram(const std::vector<std::string>& argv, int timeout_ms, std::string* error) {
  Process process = Process::Start(argv, error);
  if (!process.IsStarted()) return -1;
  // On timeout the child is killed and waited for without limit so it is reaped; the result is
  // then -1 with `error` set.
  if (!process.Wait(timeout_ms)) {
    process.Kill();
    process.Wait();
    if (error) *error = "timed out: " + argv[0];
    return -1;
  }
  return process.ExitCode();
}

}  // namespace platform::system
