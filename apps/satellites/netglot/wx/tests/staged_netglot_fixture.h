// The staged installation for the web translator's GUI tests: the instance
// channel's and the browser stand-in's runtime folder and the temporary
// folder inside the test's root, so that programs of tests running side by
// side never meet; a loopback web server; and the staged program's result
// folder and running resident as another start finds them.
#pragma once

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include "netglot/running_marker.h"
#include "other_dialog.h"
#include "netglot/temp_files.h"
#include "platform/system/process.h"
#include "qob_test/gui.h"
#include "qob_test/http_server.h"
#include "qob_test/staged_install.h"

namespace netglot::test {

// Long enough for a sanitizer build to start and register.
inline constexpr int kStartMillis = 120000;

// A page in English that the bundled data translates into Spanish.
inline constexpr char kEnglishPage[] =
    "<html><head><title>Family</title></head><body>\n"
    "<p>The house is big and the dog sleeps in the kitchen of the family.</p>\n"
    "</body></html>\n";

class StagedNetglotFixture : public qob::test::StagedInstallFixture {
 protected:
  void SetUp() override {
    StagedInstallFixture::SetUp();
    if (HasFatalFailure()) return;
    for (const char* folder : {"/run", "/temp"}) {
      ASSERT_EQ(mkdir((Root() + folder).c_str(), 0700), 0) << folder;
    }
    setenv("XDG_RUNTIME_DIR", (Root() + "/run").c_str(), 1);
    setenv("TEMP", (Root() + "/temp").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("TEMP");
    unsetenv("XDG_RUNTIME_DIR");
    StagedInstallFixture::TearDown();
  }

  // The staged program.
  std::string Program() const { return TranslatorFolder() + "/Sarnet"; }

  // Runs the staged program to its end; its exit status.
  int RunStaged(const std::vector<std::string>& arguments) {
    return RunToEnd(Program(), arguments, kStartMillis);
  }
  // Starts the staged program and leaves it running.
  platform::system::Process StartStaged(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv{Program()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::string error;
    platform::system::Process process = platform::system::Process::Start(argv, &error);
    EXPECT_TRUE(process.IsStarted()) << error;
    return process;
  }

  // The resident's window id as another start finds it; 0 when none answers
  // within `timeout_ms`.
  int64_t Running(int timeout_ms) {
    CAppRunning marker({}, Program());
    int64_t found = 0;
    qob::test::WaitFor([&] { return (found = marker.FindRunning()) != 0; }, timeout_ms);
    return found;
  }

  // Answers the direction question of the running program's translation
  // as a person does (OK on the proposed direction, the question over
  // its progress window) until `done`; false when it is not done within
  // `timeout_ms`.
  static bool ConfirmDirectionUntil(const std::function<bool()>& done, int timeout_ms) {
    auto last = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    return qob::test::WaitFor(
        [&] {
          if (done()) return true;
          if (std::chrono::steady_clock::now() - last >= std::chrono::seconds(1) && ConfirmTopSuiteWindow(2)) {
            last = std::chrono::steady_clock::now();
          }
          return false;
        },
        timeout_ms);
  }

  // The names of the result files the program left.
  static std::vector<std::string> ResultFiles() {
    std::vector<std::string> names;
    const std::string folder = PrivateTempFolder();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

  qob::test::NoProxyEnvironment no_proxy_;
  qob::test::HttpServer server_;
};

}  // namespace netglot::test
