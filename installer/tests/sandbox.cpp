/*
 * Gives each test a fresh temporary folder as its machine root. SetUp first saves every
 * environment variable, the C drive folder and then redirects them to the root. TearDown restores
 * them and removes the root. WriteFile and ReadFile work on paths inside it.
 */
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "installer_sandbox.h"
#include "platform/system/paths.h"
#include "platform/system/process.h"
#include "platform/system/special_folders.h"
#include "qob/common/deletion_guard.h"
#include "qob/installer/machine_root.h"

namespace qob::installer::test {

namespace fs = std::filesystem;
namespace sys = platform::system;

void InstallerSandbox::SetUp() {
  std::string pattern = (fs::temp_directory_path() / "qob-installer-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  // mkdtemp fills in the Xs in place. canonical resolves any link in the temporary path, so the
  // tests' path comparisons match.
  root_ = fs::canonical(pattern).string();

  std::vector<std::string> names = {"QOB_REGISTRY_ROOT", "TMPDIR", "TEMP", kMachineRootVariable};
  size_t count = 0;
  const sys::SpecialFolder* folders = sys::AllSpecialFolders(count);
  for (size_t i = 0; i < count; ++i) names.push_back(sys::SpecialFolderVariable(folders[i]));
  for (const std::string& name : names) {
    const char* value = std::getenv(name.c_str());
    // nullopt records an unset variable, so TearDown unsets it instead of setting it empty.
    saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  drive_c_ = sys::DriveFolder('C');
  ASSERT_TRUE(ApplyMachineRoot(root_));
  // Deletions are confined to the root; a path outside it is refused with "outside the machine
  // root".
  common::SetDeletionTestRoot(root_);
}

void InstallerSandbox::TearDown() {
  for (const auto& [name, value] : saved_) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  sys::SetDriveFolder('C', drive_c_);
  sys::SetRestartHook({});
  common::SetDeletionTestRoot({});
  // The error_code form keeps a failing removal from throwing in TearDown.
  std::error_code error;
  fs::remove_all(root_, error);
}

// Parent folders are created first, and an existing file is overwritten. The full path is
// returned.
std::string InstallerSandbox::WriteFile(const std::string& relative, const std::string& text) const {
  const fs::path path = Below(relative);
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  return path.string();
}

std::string InstallerSandbox::ReadFile(const std::string& native) {
  std::ifstream in(native, std::ios::binary);
  std::ostringstream text;
  // A file that cannot be opened yields an empty string.
  text << in.rdbuf();
  return text.str();
}

}  // namespace qob::installer::test
