// The readers of the data-folder search on any bytes: the text before the
// first newline as a "Glosshub.Config" text, the rest as a registry path
// read from a store of the fuzzer's own. Checks what the candidate folders
// must satisfy whatever the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data_folders.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/registry.h"

namespace sys = platform::system;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string folder;
  if (!sys::MakePrivateTempDirectory("glosshubfuzz", folder)) std::abort();
  setenv("QOB_REGISTRY_ROOT", (folder + "/registry").c_str(), 1);
  sys::registry::WriteValue(sys::Hive::kLocalMachine, "Software\\Fuzz", "QobRootDir",
                            sys::RegValue::String("D:\\Data "));
  sys::registry::WriteValue(sys::Hive::kCurrentUser, "Software\\Fuzz", "QobRootDir",
                            sys::RegValue::String("/data"));
  return 0;
}

namespace {

void CheckFolder(const std::string& folder) {
  const std::string normal = glosshub::NormaliseFolder(folder);
  if (!normal.empty() && !sys::IsPathSeparator(normal.back())) std::abort();
  if (normal.size() > folder.size() + 1) std::abort();
  if (glosshub::NormaliseFolder(normal) != normal) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t newline = input.find('\n');
  const std::string config = input.substr(0, newline);
  const std::string path = newline == std::string::npos ? "" : input.substr(newline + 1);

  const std::string named = glosshub::ConfigFolderOf(config);
  if (!named.empty() && config.find("<Dicts Path=\"" + named + "\"") == std::string::npos) {
    std::abort();
  }
  CheckFolder(named);

  const std::string value = glosshub::ReadRegPath(path);
  if (value.size() >= glosshub::kRegValueBuffer) std::abort();
  CheckFolder(value);
  const glosshub::RegPath parts = glosshub::SplitRegPath(path);
  if (parts.value.find('\\') != std::string::npos) std::abort();
  return 0;
}
