// A private world for tests of the programs' start: a temporary folder
// with the registry store below it and CommonFilesDir pointing into it, the
// test clock and fake UI services, a spawn hook that records every start
// (and runs "true" in its place), and a fatal-exit hook that throws Fatal.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/vlm_win_app.h"
#include "fake_application.h"
#include "platform/modules/locator.h"
#include "platform/system/process.h"
#include "platform/system/registry.h"
#include "platform/ui/fakes.h"

namespace client::test {

namespace fs = std::filesystem;
namespace reg = platform::system::registry;
using platform::system::Hive;

inline constexpr const char* kProgId = "Lingoport.VlmApplication";

struct Fatal {};

class ClientFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "qob_client_XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    setenv("QOB_REGISTRY_ROOT", (dir_ + "/registry").c_str(), 1);
    common_ = dir_ + "/common";
    fs::create_directories(common_);
    ASSERT_EQ(reg::WriteString(Hive::kLocalMachine, "Software\\Microsoft\\Windows\\CurrentVersion",
                               "CommonFilesDir", common_),
              platform::system::ERROR_SUCCESS);
    // A program fills the process's installation folders from its
    // application object; each test starts and ends with the ones it found.
    saved_folders_ = platform::modules::InstallationFolders();
    platform::modules::SetInstallationFolders({});
    previous_hook_ = SetFatalExitHook([] { throw Fatal{}; });
    previous_spawn_ = platform::system::SetSpawnHook([this](const std::vector<std::string>& argv,
                                                            std::string* error) {
      spawned_.push_back(argv);
      // The stand-in has ended before the caller looks, so the looks cost
      // no time on the test clock however busy the machine is.
      const pid_t pid = platform::system::SpawnDirect({"true"}, error);
      if (pid > 0) WaitUntilEnded(pid);
      return pid;
    });
  }
  void TearDown() override {
    platform::system::SetSpawnHook(previous_spawn_);
    SetFatalExitHook(previous_hook_);
    platform::modules::SetInstallationFolders(saved_folders_);
    unsetenv("QOB_REGISTRY_ROOT");
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // Until the child is a zombie (not reaped, so its parent still finds
  // it), at most five seconds.
  static void WaitUntilEnded(pid_t pid) {
    for (int i = 0; i < 5000; ++i) {
      std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
      std::string line;
      std::getline(stat, line);
      const size_t paren = line.rfind(')');
      if (paren == std::string::npos || paren + 2 >= line.size() || line[paren + 2] == 'Z') return;
      usleep(1000);
    }
  }
  std::string EngineFolder(const char* version) const {
    return common_ + "/Velmora Shared/Qob " + version;
  }
  static void RegisterProgId() {
    ASSERT_EQ(reg::CreateKey(Hive::kClassesRoot, kProgId), platform::system::ERROR_SUCCESS);
  }
  // A setup whose creation hands out `app` (or fails when null).
  static ClientSetup SetupWith(FakeApplication* app, std::string program = "/opt/v/TolvaneEn") {
    ClientSetup setup;
    setup.program_path = std::move(program);
    setup.create = [app](ComPtr<IVlmApplication>& out) -> HRESULT {
      if (!app) return platform::component::E_FAIL;
      out = ComPtr<IVlmApplication>(app);
      return platform::component::S_OK;
    };
    return setup;
  }

  platform::ui::FakeServices ui_;
  std::string dir_;
  std::string common_;
  std::vector<std::vector<std::string>> spawned_;

 private:
  FatalExitHook previous_hook_;
  std::vector<std::string> saved_folders_;
  platform::system::SpawnFunction previous_spawn_;
};

}  // namespace client::test
