/*
 * Implements the shared fixture: each test gets a private temporary folder, made in SetUp and
 * removed with all its files in TearDown, and builds stores and reads them back through CHugeDic
 * and the Lb calls. MakeStore writes its entries through a CHugeDic that is destroyed before
 * LbOpen opens the file again, so the returned handle sees every entry written.
 */
#include "test_util.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/system/files.h"

namespace qob::testing {

void DictionaryTest::SetUp() {
  ASSERT_TRUE(platform::system::MakePrivateTempDirectory("qob-hugedic-", dir_));
}

void DictionaryTest::TearDown() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing during teardown.
  std::filesystem::remove_all(dir_, ignored);
}

std::string DictionaryTest::Path(const std::string& name) const { return dir_ + "/" + name; }

LbHandle DictionaryTest::MakeStore(const std::string& name, const Entries& entries) {
  {
    CHugeDic dic(Path(name), 2, CHugeDic::kDefaultPartSize);
    EXPECT_NE(dic.MainHandle, 0);
    for (const auto& [key, data] : entries) EXPECT_EQ(dic.AddEntry(key, data), 1) << key;
  }
  const LbHandle handle = LbOpen(Path(name).c_str(), 2, 0);
  EXPECT_NE(handle, 0) << name;
  return handle;
}

std::string DictionaryTest::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void DictionaryTest::WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

Entries DictionaryTest::Walk(CHugeDic& dic) {
  Entries entries;
  for (int more = dic.First(); more != 0; more = dic.Next()) {
    std::string key;
    std::string data;
    EXPECT_EQ(dic.ReadCurrentEntry(key, data), 1);
    entries.emplace_back(key, data);
    // The cap ends the walk when Next never returns 0, so the test fails instead of hanging.
    if (entries.size() > 100000) break;  // a navigation that never ends
  }
  return entries;
}

std::string DictionaryTest::RawData(LbHandle handle, const std::string& key) {
  if (LbFind(handle, key.c_str(), nullptr, 0) == 0) return {};
  const int32_t size = LbGetDataSize(handle);
  // LbRead is given a buffer one byte longer than the data size, and the string is then trimmed
  // back to exactly size bytes.
  std::string bytes(static_cast<size_t>(size) + 1, '\0');
  LbRead(handle, LbGetPosition(handle), nullptr, 0, bytes.data(), size + 1);
  bytes.resize(static_cast<size_t>(size));
  return bytes;
}

}  // namespace qob::testing
