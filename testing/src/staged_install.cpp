/*
 * Sets up and tears down a staged installation for each test. SetUp saves the stage's environment
 * variables, makes a private temporary root and lays the build's staged tree into it from the
 * source tree's layout file; TearDown unloads idle servers, restores the variables and removes the
 * root. The folder accessors only join names to root_, so they mean something only after SetUp.
 */
#include "qob_test/staged_install.h"

#include <cstdlib>
#include <filesystem>

#include "platform/component/activation.h"
#include "platform/system/files.h"
#include "platform/system/process.h"
#include "qob_test/dirs.h"
#include "stage/layout.h"

namespace qob::test {
namespace {

constexpr const char* kStageVariables[] = {"QOB_REGISTRY_ROOT", "QOB_FOLDER_COMMON_FILES",
                                           "QOB_FOLDER_COMMON_DOCUMENTS"};

}  // namespace

void StagedInstallFixture::SetUp() {
  for (const char* name : kStageVariables) {
    // Each variable's value or absence is saved first, so TearDown can restore or unset it
    // exactly.
    const char* value = std::getenv(name);
    saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  std::string error;
  ASSERT_TRUE(platform::system::MakePrivateTempDirectory("qob-stage-", root_, &error)) << error;
  std::vector<stage::Entry> entries;
  ASSERT_TRUE(stage::ReadLayout(stage::LayoutFile(SourceDir()), entries, &error)) << error;
  ASSERT_TRUE(stage::LayStage(entries, BinaryDir(), root_, &error)) << error;
}

void StagedInstallFixture::TearDown() {
  // Servers whose objects are all gone unload before their files do.
  platform::component::FreeUnusedLibraries();
  for (const auto& [name, value] : saved_) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  saved_.clear();
  // root_ stays empty when no temporary directory was made, and then nothing is removed; removal
  // errors are ignored.
  if (!root_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
}

std::string StagedInstallFixture::EngineFolder() const {
  return root_ + "/" + stage::kEngineFolder;
}

std::string StagedInstallFixture::EngineFile(const std::string& name) const {
  return EngineFolder() + "/" + name;
}

std::string StagedInstallFixture::TranslatorFolder() const {
  return root_ + "/" + stage::kTranslatorFolder;
}

int StagedInstallFixture::RunToEnd(const std::string& program, const std::vector<std::string>& arguments,
                                   int timeout_ms) {
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::string error;
  const int status = platform::system::RunProgram(argv, timeout_ms, &error);
  // A status of -1 adds a non-fatal failure with the error text and is still returned.
  EXPECT_NE(status, -1) << error;
  return status;
}

}  // namespace qob::test
