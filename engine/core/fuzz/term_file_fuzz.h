// The readers of the term files on any bytes: the input is written to a
// file in a private folder and loaded; whatever loads answers its queries,
// and nothing crashes, hangs or leaks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/system/files.h"

namespace qob::fuzz {

// The private folder of the inputs, removed when the process ends.
struct InputFolder {
  std::string path;
  InputFolder() {
    if (!platform::system::MakePrivateTempDirectory("qob-fuzz-term-", path)) std::abort();
  }
  ~InputFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

// Writes the input to "<private folder>/input" and gives that path.
inline std::string InputFile(const uint8_t* data, size_t size) {
  static const InputFolder folder;
  const std::string path = folder.path + "/input";
  // Written in place, never synced: only this process reads it.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out.flush()) std::abort();
  return path;
}

}  // namespace qob::fuzz
