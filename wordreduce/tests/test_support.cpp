/*
 * Test helpers: a private temporary folder removed with its contents, a writer that turns inline
 * entries into the five text sources and runs the data builder on them, and whole-file byte
 * reading and writing.
 */
#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/system/files.h"
#include "stm_source.h"

namespace stemora::test {

std::string DataDir() { return std::string(QOB_TEST_BINARY_DIR) + "/data"; }

TempDir::TempDir() {
  std::string error;
  if (!platform::system::MakePrivateTempDirectory("stemora-test", path_, &error)) {
    ADD_FAILURE() << error;
  }
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload keeps the destructor from throwing; removal errors are dropped.
  std::filesystem::remove_all(path_, ignored);
}

SlotEntries SampleEntries() {
  return {Entries{{"men", "man"}}, Entries{{"went", "go"}}, Entries{{"ed", ",e"}},
          Entries{{"s", ""}}, Entries{{"re", "again"}}};
}

void WriteStmData(const std::string& path, const SlotEntries& entries) {
  TempDir sources;
  // entries[i] is written to kStmSourceFiles[i], so SlotEntries must follow that order.
  for (size_t i = 0; i < entries.size(); ++i) {
    std::string text = "# test source\n";
    for (const auto& [key, data] : entries[i]) text += key + " : " + data + "\n";
    WriteBytes(sources.File(kStmSourceFiles[i]), text);
  }
  std::string error;
  // ASSERT_TRUE returns only from this function; the caller goes on.
  ASSERT_TRUE(BuildStmDataFile(sources.path(), path, &error)) << error;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace stemora::test
