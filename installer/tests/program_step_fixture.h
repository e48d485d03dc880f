// The sandbox for the steps that start and close programs: the build's step
// helper copied in under the names of its roles, the records its starts
// leave, and clean-up of every process that runs a program of the sandbox.
// PATH, ADDINS_TEMPFILE and the register tool are put back afterwards.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "copy_step_fixture.h"
#include "platform/system/clock.h"
#include "platform/system/process.h"
#include "platform/system/process_list.h"
#include "qob/common/file_helpers.h"
#include "qob/common/processes.h"

namespace qob::installer::test {

// One start of the helper as it recorded it.
struct HelperRun {
  std::vector<std::string> args;
  std::string path_variable;
  std::string arg_file_variable;
  std::string arg_file_text;
};

class ProgramStepFixture : public CopyStepTest {
 protected:
  void SetUp() override {
    CopyStepTest::SetUp();
    for (const char* name : {"PATH", "ADDINS_TEMPFILE"}) {
      const char* value = std::getenv(name);
      saved_env_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const std::string& folder : {Root(), outside_})
      if (!folder.empty()) EndProcessesBelow(folder);
    for (const auto& [name, value] : saved_env_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
    common::SetRegisterToolPath("");
    if (!outside_.empty()) std::filesystem::remove_all(outside_);
    CopyStepTest::TearDown();
  }

  // The helper copied to the native path `native` (folders made).
  static std::string CopyHelperTo(const std::string& native) {
    namespace fs = std::filesystem;
    fs::create_directories(fs::path(native).parent_path());
    fs::copy_file(common::GetModuleFolder("") + "/qob_installer_step_helper", native,
                  fs::copy_options::overwrite_existing);
    ::chmod(native.c_str(), 0755);
    return native;
  }
  // The helper below the sandbox root.
  std::string Helper(const std::string& relative) { return CopyHelperTo(Below(relative)); }
  // A folder beside the sandbox root, made on first use (the temporary
  // folder of the process lies inside the root).
  std::string Outside() {
    if (outside_.empty()) {
      std::string pattern =
          (std::filesystem::path(Root()).parent_path() / "qob-outside-XXXXXX").string();
      if (mkdtemp(pattern.data())) outside_ = pattern;
    }
    return outside_;
  }

  // The system's clock while it lives, in place of the fakes' clock whose
  // waits cost nothing: a program asked to close needs real time to go.
  class SystemClockScope {
   public:
    SystemClockScope() : replaced_(platform::system::SetClock(nullptr)) {}
    ~SystemClockScope() { platform::system::SetClock(replaced_); }
    SystemClockScope(const SystemClockScope&) = delete;
    SystemClockScope& operator=(const SystemClockScope&) = delete;

   private:
    platform::system::Clock* replaced_;
  };

  // Starts a helper the way a user would have; it keeps running.
  static platform::system::Process StartHelper(const std::string& native,
                                               std::vector<std::string> args = {}) {
    args.insert(args.begin(), native);
    return platform::system::Process::Start(args);
  }

  // The runs recorded by the helper at `native`, oldest first.
  static std::vector<HelperRun> Runs(const std::string& native) {
    std::vector<HelperRun> runs;
    std::istringstream in(ReadFile(native + ".log"));
    std::string line;
    while (std::getline(in, line)) {
      if (line == "run") runs.emplace_back();
      if (runs.empty()) continue;
      HelperRun& run = runs.back();
      if (line.rfind("arg=", 0) == 0) run.args.push_back(line.substr(4));
      if (line.rfind("PATH=", 0) == 0) run.path_variable = line.substr(5);
      if (line.rfind("ADDINS_TEMPFILE=", 0) == 0) run.arg_file_variable = line.substr(16);
      if (line.rfind("file=", 0) == 0) run.arg_file_text = line.substr(5);
    }
    return runs;
  }
  // Waits (ten seconds at most) until the helper recorded `count` runs.
  static std::vector<HelperRun> WaitForRuns(const std::string& native, size_t count) {
    for (int i = 0; i < 1000 && Runs(native).size() < count; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return Runs(native);
  }
  // The number of running processes of that program file.
  static int RunningCopies(const std::string& native) {
    int count = 0;
    for (const auto& process : platform::system::ListProcesses())
      count += process.executable == native ? 1 : 0;
    return count;
  }
  // Waits (ten seconds at most) until that many copies run.
  static bool WaitForCopies(const std::string& native, int count) {
    for (int i = 0; i < 1000; ++i) {
      if (RunningCopies(native) == count) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

 private:
  static void EndProcessesBelow(const std::string& folder) {
    for (const auto& process : platform::system::ListProcesses()) {
      if (process.executable.rfind(folder + "/", 0) == 0)
        platform::system::TerminateProcessById(process.id, 100);
    }
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> saved_env_;
  std::string outside_;
};

}  // namespace qob::installer::test
