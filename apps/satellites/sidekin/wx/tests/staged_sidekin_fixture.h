// The staged installation for the assistant's GUI tests, with the instance
// channel's runtime folder inside the test's root, so that assistants of
// tests running side by side never meet.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "qob_test/staged_install.h"

namespace sidekin::test {

class StagedSidekinFixture : public qob::test::StagedInstallFixture {
 protected:
  void SetUp() override {
    StagedInstallFixture::SetUp();
    if (HasFatalFailure()) return;
    const std::string run = Root() + "/run";
    ASSERT_EQ(mkdir(run.c_str(), 0700), 0);
    setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_RUNTIME_DIR");
    StagedInstallFixture::TearDown();
  }
  // The staged program.
  std::string Program() const { return TranslatorFolder() + "/Sidekin"; }
};

}  // namespace sidekin::test
