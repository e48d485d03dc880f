/*
 * Gives each CommonTest a folder of its own: SetUp makes a unique temporary folder, maps drive C:
 * to its "c" subfolder and points QOB_REGISTRY_ROOT at its "registry" subfolder. TearDown undoes
 * those process-wide settings, the pump hook and the platform-id override, then deletes the
 * folder. InChild runs code in a forked child under an alarm, and ScopedEnv saves and restores one
 * environment variable.
 */
#include "test_support.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/system/clock.h"
#include "platform/system/paths.h"
#include "platform/system/pump.h"

namespace qob::common::testing {

namespace fs = std::filesystem;

void CommonTest::SetUp() {
  std::string tmpl = (fs::temp_directory_path() / "qob_common_XXXXXX").string();
  // mkdtemp overwrites the XXXXXX in tmpl's buffer, so tmpl then holds the name of the folder it
  // made.
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  dir_ = tmpl;
  drive_ = dir_ + "/c";
  fs::create_directories(drive_);
  setenv("QOB_REGISTRY_ROOT", (dir_ + "/registry").c_str(), 1);
  platform::system::SetDriveFolder('C', drive_);
}

void CommonTest::TearDown() {
  platform::system::SetPumpHook(nullptr);
  platform::system::OverridePlatformId(-1);
  platform::system::SetDriveFolder('C', "");
  unsetenv("QOB_REGISTRY_ROOT");
  std::error_code ignored;
  // Restoring the owner's rights first lets remove_all delete what a test made unreadable; errors
  // go to an error_code, so cleanup throws nothing.
  fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(dir_, ignored);
}

void CommonTest::WriteFile(const std::string& native, const std::string& content) {
  fs::create_directories(fs::path(native).parent_path());
  std::ofstream out(native, std::ios::binary);
  out << content;
}

bool CommonTest::Exists(const std::string& native) {
  struct stat st {};
  return lstat(native.c_str(), &st) == 0;
}

std::string CommonTest::ReadFile(const std::string& native) {
  std::ifstream in(native, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool InChild(const std::function<bool()>& body, unsigned seconds) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    alarm(seconds);
    // _exit skips the atexit handlers and test teardown inherited from the parent; if the alarm
    // fires first, SIGALRM ends the child, WIFEXITED is false and InChild returns false.
    _exit(body() ? 0 : 1);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The old value is copied before the change so the destructor can put it back; had_ tells a
// variable that was unset from one that was set to an empty string.
ScopedEnv::ScopedEnv(const char* name, const char* value) : name_(name) {
  if (const char* old = getenv(name)) {
    had_ = true;
    old_ = old;
  }
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
  if (had_)
    setenv(name_.c_str(), old_.c_str(), 1);
  else
    unsetenv(name_.c_str());
}

}  // namespace qob::common::testing
