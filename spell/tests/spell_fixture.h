// A private world for each spell test: a temporary folder that serves as
// Common Documents (so the shared settings file is the test's own) and as
// the registry root, and small dictionaries made through CHugeDic.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace orthokit::testing {

class SpellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Native path of `name` in the test's folder.
  std::string Path(const std::string& name) const;
  static void WriteFile(const std::string& path, const std::string& text);
  static std::string ReadFile(const std::string& path);
  static bool Exists(const std::string& path);
  // Writes the shared settings file; "$" in `text` stands for the test's
  // folder.
  void WriteSettings(const std::string& text) const;
  // Creates the dictionary file `name` holding `words` with empty data.
  void MakeDictionary(const std::string& name, const std::vector<std::string>& words) const;
  // The files below the test's folder, as paths relative to it, without
  // the registry store's own.
  std::vector<std::string> ListFiles() const;

  std::string dir_;

 private:
  std::vector<std::pair<std::string, std::string>> saved_env_;
};

}  // namespace orthokit::testing
