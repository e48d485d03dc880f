/*
 * Implements the suite's helpers: a temporary folder made by mkdtemp and removed recursively, a
 * creation wrapper with fixed block values, text adds that keep the terminating zero, and readers
 * that rebuild keys, data and whole contents by position. DataAt moves the handle's current
 * position to learn the entry's data size, so it saves and restores that position for callers that
 * are walking entries.
 */
#include "test_util.h"

#include <dirent.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace lexibase_test {

TempDir::TempDir() {
  std::string pattern = std::filesystem::temp_directory_path().string() + "/lexibase-XXXXXX";
  // mkdtemp fills in the six X's of the pattern in place, so the string's own buffer is passed; on
  // failure the constructor throws and no folder is left to remove.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

LbHandle Create(const std::string& path, int32_t flags) {
  const LbCreateBlock block{path.c_str(), 34, 25, flags, 15000000};
  return LbCreate(&block, 2);
}

int32_t AddText(LbHandle h, const std::string& key, const std::string& data) {
  // Size + 1 stores the zero that c_str() ends with: "old" goes in as 4 bytes, which is what
  // Stored("old") expects.
  return LbAdd(h, key.c_str(), data.c_str(), static_cast<int32_t>(data.size() + 1));
}

void AddAll(LbHandle h, const std::map<std::string, std::string>& entries) {
  for (const auto& [key, data] : entries) {
    if (AddText(h, key, data) != 1) throw std::runtime_error("LbAdd failed for " + key);
  }
}

std::string KeyAt(LbHandle h, int32_t pos) {
  // One buffer per thread, reused across calls, with room for the longest key and its zero; the
  // returned string stops at the first zero.
  thread_local std::vector<char> key(LB_MAX_KEY_SIZE + 1);
  if (LbRead(h, pos, key.data(), static_cast<int32_t>(key.size()), nullptr, 0) != 1) return {};
  return key.data();
}

std::string DataAt(LbHandle h, int32_t pos) {
  const int32_t saved = LbGetPosition(h);
  if (LbSetPosition(h, pos) != 1) return {};
  const int32_t size = LbGetDataSize(h);
  std::string data(static_cast<size_t>(size), '\0');
  LbRead(h, pos, nullptr, 0, data.data(), size);
  // The old position is restored only if it is still in range, so a saved -1 or a deleted last
  // entry is left alone.
  if (saved >= 0 && saved < LbCount(h)) LbSetPosition(h, saved);
  return data;
}

std::map<std::string, std::string> Contents(LbHandle h) {
  std::map<std::string, std::string> out;
  const int32_t count = LbCount(h);
  for (int32_t i = 0; i < count; ++i) out.emplace(KeyAt(h, i), DataAt(h, i));
  return out;
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace lexibase_test
