#include "platform/system/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <cerrno>
#include <cstring>


#include "hook_slot.h"
#include "platform/system/clock.h"
#include "platform/system/paths.h"
#include "platform/system/process_list.h"
#include "platform/system/pump.h"
#include "platform/text/codec.h"

extern char** environ;

namespace platform::system {
namespace {

void SleepMs(long ms) {
  timespec ts{ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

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
  if (const auto hook = Restarter().Get()) return (*hook)();
  return RunProgram({"systemctl", "reboot"}, 60000) == 0;
}

SpawnFunction SetSpawnHook(SpawnFunction hook) { return Spawner().Set(std::move(hook)); }

bool OpenWithDesktop(std::string_view target, std::string* error) {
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

Process::~Process() {
  if (pid_ > 0 && !exited_) Wait(0);
}

Process::Process(Process&& other) noexcept { *this = std::move(other); }

Process& Process::operator=(Process&& other) noexcept {
  if (this != &other) {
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
  if (HasDriveLetter(args[0]) && !ToNativePath(argv[0], args[0])) {
    if (error) *error = "no folder for the drive of " + argv[0];
    return process;
  }
  const auto hook = Spawner().Get();
  const pid_t pid = hook ? (*hook)(args, error) : SpawnDirect(args, error);
  if (pid > 0) process.pid_ = pid;
  return process;
}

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
    if (r < 0 && errno != EINTR) return false;  // not our child any more
    if (r == 0) {
      const uint64_t waited = SystemTickCount64() - start;
      if (waited >= static_cast<uint64_t>(timeout_ms)) return false;
      // Poll with a growing pause: quick for short programs, cheap for long.
      const long left = static_cast<long>(static_cast<uint64_t>(timeout_ms) - waited);
      SleepMs(pause < left ? pause : left);
      if (pause < 20) pause *= 2;
    }
  }
}

bool Process::WaitPumping() {
  if (pid_ <= 0) return false;
  while (!Wait(0)) {
    if (!IsProcessAlive(pid_) && !Wait(0)) break;
    PumpMessages();
    platform::system::Sleep(1);
  }
  return true;
}

void Process::Kill() {
  if (pid_ > 0 && !exited_) kill(pid_, SIGKILL);
}

int RunProgram(const std::vector<std::string>& argv, int timeout_ms, std::string* error) {
  Process process = Process::Start(argv, error);
  if (!process.IsStarted()) return -1;
  if (!process.Wait(timeout_ms)) {
    process.Kill();
    process.Wait();
    if (error) *error = "timed out: " + argv[0];
    return -1;
  }
  return process.ExitCode();
}

}  // namespace platform::system
