// What the browser tests share: a registry store and a runtime folder of
// their own, registering a server library, and the browser stand-in program
// run as a child process.
#pragma once

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "platform/component/server.h"
#include "test_support.h"

namespace browser_test {

using platform::system::testing::ProgramFolder;
using platform::system::testing::ScopedEnv;
using platform::system::testing::TempFolder;

class BrowserTest : public ::testing::Test {
 protected:
  BrowserTest()
      : registry_("QOB_REGISTRY_ROOT", folder_.path() + "/registry"),
        runtime_("XDG_RUNTIME_DIR", folder_.path()) {}

  const std::string& Folder() const { return folder_.path(); }

  // Writes `text` to a file of the test's folder; its path.
  std::string WriteFile(const std::string& name, const std::string& text) const {
    const std::string path = folder_.path() + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // Calls the entry point `name` (DllRegisterServer, ...) of the library
  // `file` in the program's folder.
  static platform::component::HRESULT CallEntry(const std::string& file, const char* name) {
    void* lib = dlopen((ProgramFolder() + "/" + file).c_str(), RTLD_NOW);
    if (!lib) return platform::component::E_FAIL;
    auto fn = reinterpret_cast<platform::component::HRESULT (*)()>(dlsym(lib, name));
    const platform::component::HRESULT hr = fn ? fn() : platform::component::E_FAIL;
    dlclose(lib);
    return hr;
  }

 private:
  TempFolder folder_;
  ScopedEnv registry_;
  ScopedEnv runtime_;
};

// qob_browserhost in a child process, with the test's environment; its
// output is read line by line. Ended with SIGTERM.
class StandIn {
 public:
  explicit StandIn(std::vector<std::string> args) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    const std::string program = ProgramFolder() + "/qob_browserhost";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], 1);
      dup2(fds[1], 2);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    close(fds[1]);
    out_ = fds[0];
  }
  ~StandIn() {
    Stop();
    if (out_ >= 0) close(out_);
  }
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  // The next line beginning with `prefix`, waiting up to 10 s; "" when none
  // came (the lines passed over are kept in seen()).
  std::string WaitFor(const std::string& prefix) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      const size_t nl = buffer_.find('\n');
      if (nl != std::string::npos) {
        std::string line = buffer_.substr(0, nl);
        buffer_.erase(0, nl + 1);
        seen_ += line + "\n";
        if (line.rfind(prefix, 0) == 0) return line;
        continue;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          end - std::chrono::steady_clock::now());
      pollfd p{out_, POLLIN, 0};
      if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return "";
      char chunk[4096];
      const ssize_t n = read(out_, chunk, sizeof(chunk));
      if (n <= 0) return "";
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }
  // Ends it (SIGTERM when it has not ended by itself) and gives its exit
  // status, -1 when it did not exit normally.
  int Stop() { return End(10); }
  // Waits for it to end by itself (up to 10 s) and gives its exit status.
  int Wait() { return End(500); }

 private:
  int End(int term_after) {
    if (pid_ <= 0) return status_;
    int status = 0;
    for (int i = 0; i < term_after + 500; ++i) {  // 10 s after SIGTERM
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      if (i == 0) continue;
      usleep(20000);
      if (i == term_after) kill(pid_, SIGTERM);
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return status_;
  }

 public:
  const std::string& seen() const { return seen_; }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  int status_ = -1;
  std::string buffer_;
  std::string seen_;
};

}  // namespace browser_test
