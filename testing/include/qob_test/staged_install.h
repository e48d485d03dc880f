// A staged installation of the suite for one test: the tree that the build
// lays out in <build>/stage (data/stage/layout.txt), laid into a private
// temporary root with its own registry store and settings file, both
// servers registered there.
//
//   class DocumentTest : public qob::test::StagedInstallFixture {};
//   TEST_F(DocumentTest, ...) { ... CreateInstance by ProgID ... }
//
// While a test runs, the process's registry store and its special folders
// "Common Files" and "Common Documents" point into the root (environment
// settings that child processes inherit); afterwards they are restored and
// the root is removed with everything in it. A process holds one staged
// installation at a time; CTest runs each case in a process of its own.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qob::test {

class StagedInstallFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The root, a native absolute path without a trailing "/".
  const std::string& Root() const { return root_; }
  // The shared engine folder below the root, where the deliverables and
  // the data live.
  std::string EngineFolder() const;
  // A file of the engine folder.
  std::string EngineFile(const std::string& name) const;
  // The desktop translator's folder below the root: its programs,
  // catalogues and converter links.
  std::string TranslatorFolder() const;
  // Runs `program` with `arguments`, as a person starts it, to its end (at
  // most `timeout_ms`); its exit status, -1 with a test failure when it
  // could not be started or did not end.
  static int RunToEnd(const std::string& program, const std::vector<std::string>& arguments,
                      int timeout_ms);

 private:
  std::string root_;
  // The environment variables the stage sets, with the values they had.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace qob::test
