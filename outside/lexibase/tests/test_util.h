// Helpers of the Lexibase tests: a temporary folder and small builders.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lexibase/lexibase.h"

namespace lexibase_test {

// A fresh folder, removed with its contents at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

// Creates `path` with the suite's creation block (34, 25, flags, 15000000).
LbHandle Create(const std::string& path, int32_t flags = 0);

// Adds every entry, data stored as text with its terminating zero.
void AddAll(LbHandle h, const std::map<std::string, std::string>& entries);

// Stores text data the way the suite's callers do (length + 1).
int32_t AddText(LbHandle h, const std::string& key, const std::string& data);

// Text data as AddText stores it: with its terminating zero.
inline std::string Stored(const std::string& text) { return text + std::string(1, '\0'); }

// The key at `pos` (empty on failure) and its data as stored.
std::string KeyAt(LbHandle h, int32_t pos);
std::string DataAt(LbHandle h, int32_t pos);

// Every entry in order, data as stored (its size from the entry).
std::map<std::string, std::string> Contents(LbHandle h);

// Names of the files in a folder (no dot entries).
std::vector<std::string> FilesIn(const std::string& folder);

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

}  // namespace lexibase_test
