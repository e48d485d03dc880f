// A registry root of its own for each test.
#pragma once

#include <gtest/gtest.h>

#include "platform/system/registry.h"
#include "test_support.h"

namespace platform::system::testing {

// Short names for the hives the tests use most.
inline constexpr Hive kLM = Hive::kLocalMachine;
inline constexpr Hive kCU = Hive::kCurrentUser;
inline constexpr Hive kCR = Hive::kClassesRoot;

class RegistryTest : public ::testing::Test {
 protected:
  // Helper processes inherit the environment, so they see the same root.
  RegistryTest() : env_("QOB_REGISTRY_ROOT", folder_.path() + "/registry") {}

  std::string Root() const { return folder_.path() + "/registry"; }
  std::string HivePath(Hive hive) const { return Root() + "/" + HiveName(hive) + ".hive"; }

 private:
  TempFolder folder_;
  ScopedEnv env_;
};

}  // namespace platform::system::testing
