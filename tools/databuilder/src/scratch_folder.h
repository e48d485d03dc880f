// Helpers of the build steps: the scratch folder the files are made in, and
// publishing a finished file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "databuilder/source_check.h"
#include "platform/system/files.h"

namespace databuilder {

// A private folder for the dictionary files made while building; removed
// with everything in it. Declared before the data objects that use it, so
// it outlives them.
class ScratchFolder {
 public:
  ScratchFolder() {
    if (!platform::system::MakePrivateTempDirectory("qob-databuilder-", path_)) path_.clear();
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  bool ok() const { return !path_.empty(); }
  std::string File(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};

// Copies the finished scratch file `from` to `to` atomically; a fault goes to
// `errors`.
bool PublishFile(const std::string& from, const std::string& to, std::vector<SourceError>& errors);

}  // namespace databuilder
