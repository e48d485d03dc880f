// A private world for each test: a temporary folder, the registry store
// below it, drive C: mapped into it, and the process-wide hooks restored.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/system/clock.h"

namespace qob::common::testing {

class CommonTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes `content` to the native path, creating its folders.
  static void WriteFile(const std::string& native, const std::string& content);
  // True when something exists at the native path (links not followed).
  static bool Exists(const std::string& native);
  static std::string ReadFile(const std::string& native);

  std::string dir_;    // the test's folder (native)
  std::string drive_;  // the folder drive C: maps to (native)
};

// A clock that moves only when someone sleeps, so waits and retries cost
// nothing; install it with platform::system::SetClock.
class StepClock : public platform::system::Clock {
 public:
  uint64_t TickCount64() override { return now_; }
  platform::system::LocalTime Now() override { return {}; }
  void Sleep(uint32_t ms) override { now_ += ms; }
  uint64_t now_ = 0;
};

// Runs `body` in a child process that an alarm ends after `seconds`, so
// that a call which would wait for ever fails the test instead of hanging
// it. True when the body returned true.
bool InChild(const std::function<bool()>& body, unsigned seconds = 20);

// Sets an environment variable for the scope and restores its old value.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value);  // null value unsets
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::string old_;
  bool had_ = false;
};

}  // namespace qob::common::testing
