// Fixtures shared by the dictionary tests: a private temporary folder and
// small dictionary files made through CHugeDic itself.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "lexibase/lexibase.h"
#include "qob/dictionary/huge_dic.h"

namespace qob::testing {

using Entries = std::vector<std::pair<std::string, std::string>>;

class DictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Native path of `name` inside the test's folder.
  std::string Path(const std::string& name) const;
  // Creates the file `name` holding `entries` (stored as CHugeDic stores
  // them) and returns a new handle open on it, owned by the caller.
  LbHandle MakeStore(const std::string& name, const Entries& entries = {});
  // Reads a whole file; empty when it cannot be read.
  static std::string ReadFile(const std::string& path);
  static void WriteFile(const std::string& path, const std::string& text);
  // Every (key, data) of the dictionary in merged order, through First/Next.
  static Entries Walk(CHugeDic& dic);
  // Raw stored bytes of `key` in the handle; empty when missing.
  static std::string RawData(LbHandle handle, const std::string& key);

  std::string dir_;
};

}  // namespace qob::testing
