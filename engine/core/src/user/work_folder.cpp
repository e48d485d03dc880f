#include "qob/work_folder.h"

#include <filesystem>
#include <system_error>

#include "platform/system/files.h"
#include "platform/text/codec.h"

namespace qob {

WorkFolder::WorkFolder() {
  std::string path;
  if (!platform::system::MakePrivateTempDirectory("qob-user-", path)) return;
  native_path_ = std::move(path);
  // Dictionary file names are system texts; a folder whose UTF-8 path does
  // not survive the round trip cannot be named to the storage library.
  std::string system = platform::text::Utf8ToCp1252(native_path_);
  if (platform::text::Cp1252ToUtf8(system) == native_path_) system_path_ = std::move(system);
}

WorkFolder::~WorkFolder() {
  if (native_path_.empty()) return;
  // The folder is ours alone (owner-only, made fresh); remove_all does not
  // follow links out of it.
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(native_path_), ignored);
}

std::string WorkFolder::PathOf(std::string_view file_name) const {
  if (system_path_.empty()) return {};
  std::string path = system_path_;
  path += '/';
  path.append(file_name);
  return path;
}

}  // namespace qob
