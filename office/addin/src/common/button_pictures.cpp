// The button pictures, kept as PNG files beside the library and read once
// per process: 14 small faces for the command bars, 14 large ones for the
// ribbon.
#include <array>
#include <cstdio>

#include "platform/component/picture.h"
#include "platform/component/server.h"
#include "platform/system/files.h"
#include "vlmtrd_addin/command_bars.h"

namespace vlmtrd {

namespace {

// A face is a button image: anything larger is not ours.
constexpr size_t kMaxIconBytes = size_t{1} << 20;

using Pictures = std::array<std::string, 15>;

Pictures ReadPictures(const char* pattern) {
  Pictures out;
  std::string folder =
      platform::component::LibraryPathOf(reinterpret_cast<const void*>(&ReadPictures));
  folder = folder.substr(0, folder.rfind('/') + 1);
  for (int n = 1; n <= 14; ++n) {
    char name[64];
    snprintf(name, sizeof name, pattern, n);
    std::string bytes;
    uint32_t width = 0, height = 0;
    if (platform::system::ReadWholeFile(folder + name, bytes, nullptr, kMaxIconBytes) &&
        platform::component::IsPngPicture(bytes, width, height)) {
      out[n] = std::move(bytes);
    }
  }
  return out;
}

}  // namespace

const std::string& SmallIcon(int n) {
  static const Pictures pictures = ReadPictures("vlmtrd_icon_%02d.png");
  return pictures[n >= 1 && n <= 14 ? n : 0];
}

const std::string& BigIcon(int n) {
  static const Pictures pictures = ReadPictures("vlmtrd_bigicon_%02d.png");
  return pictures[n >= 1 && n <= 14 ? n : 1];
}

}  // namespace vlmtrd
