#include "platform/system/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>

#include <cerrno>
#include <cstring>

#include "platform/system/clock.h"

extern char** environ;

namespace platform::system {
namespace {

void SleepMs(long ms) {
  timespec ts{ms / 1000, (ms % 1000) * 1000000L};
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

}  // namespace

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
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawnp searches PATH only for a name without "/".
  const int err = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (err != 0) {
    if (error) *error = "cannot start " + argv[0] + ": " + std::strerror(err);
    return process;
  }
  process.pid_ = pid;
  return process;
}

bool Process::Wait(int timeout_ms) {
  if (pid_ <= 0) return false;
  if (exited_) return true;
  const uint64_t start = TickCount64();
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
      const uint64_t waited = TickCount64() - start;
      if (waited >= static_cast<uint64_t>(timeout_ms)) return false;
      // Poll with a growing pause: quick for short programs, cheap for long.
      const long left = static_cast<long>(static_cast<uint64_t>(timeout_ms) - waited);
      SleepMs(pause < left ? pause : left);
      if (pause < 20) pause *= 2;
    }
  }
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
