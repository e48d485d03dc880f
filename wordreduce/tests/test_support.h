// Helpers shared by the word reduction tests: temporary folders, the
// bundled data folders, and data files built from inline entries.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace stemora::test {

// The folder where the build writes the bundled data files.
std::string DataDir();

// A private temporary folder, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

using Entries = std::vector<std::pair<std::string, std::string>>;

// The entries of the five dictionaries, in the slot's member order
// (irregular nouns, irregular verbs, verb suffixes, noun suffixes, prefixes).
using SlotEntries = std::array<Entries, 5>;

// A small slot: one entry in each dictionary.
SlotEntries SampleEntries();

// Writes the data file `path` from `entries` through the data builder.
void WriteStmData(const std::string& path, const SlotEntries& entries);

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);

}  // namespace stemora::test
