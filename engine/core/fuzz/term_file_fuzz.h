// The readers of the term files on any bytes: the input is written to a
// file in a private folder and loaded; whatever loads answers its queries,
// and nothing crashes, hangs or leaks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/system/files.h"

namespace qob::fuzz {

// Writes the input to "<private folder>/input" and gives that path.
inline std::string InputFile(const uint8_t* data, size_t size) {
  static const std::string folder = [] {
    std::string path;
    if (!platform::system::MakePrivateTempDirectory("qob-fuzz-term-", path)) std::abort();
    return path;
  }();
  const std::string path = folder + "/input";
  if (!platform::system::WriteFileAtomic(
          path, std::string_view(reinterpret_cast<const char*>(data), size))) {
    std::abort();
  }
  return path;
}

}  // namespace qob::fuzz
