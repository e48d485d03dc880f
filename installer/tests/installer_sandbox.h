// A temporary machine root for installer tests: the registry store, drive
// C:, the special folders and the temporary folder point below it while a
// test runs (ApplyMachineRoot), the deletion guard counts it as the suite's
// own, and a restart request only leaves the marker file in it. Afterwards
// the environment, the drive map and the restart hook are restored and the
// root removed. One sandbox per process at a time.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qob::installer::test {

class InstallerSandbox : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The root, native, without a trailing "/".
  const std::string& Root() const { return root_; }
  // A native path below the root.
  std::string Below(const std::string& relative) const { return root_ + "/" + relative; }
  // Writes a file (folders made), returns its native path.
  std::string WriteFile(const std::string& relative, const std::string& text) const;
  static std::string ReadFile(const std::string& native);

 private:
  std::string root_;
  std::string drive_c_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace qob::installer::test
