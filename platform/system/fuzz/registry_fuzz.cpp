// Fuzzes the hive file reader. Inputs that do not begin with the magic are
// wrapped in the magic and a correct checksum, so most runs reach the
// structure checks behind the checksum.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../src/registry_format.h"

namespace {

uint32_t Crc32(const std::string& bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace in = platform::system::internal;
  std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string magic("QOBHIVE\x01", 8);
  if (bytes.compare(0, magic.size(), magic) != 0) {
    bytes = magic + bytes;
    const uint32_t crc = Crc32(bytes);
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((crc >> (8 * i)) & 0xFF);
  }
  in::KeyNode root;
  std::string error;
  if (in::ParseHive(bytes, root, &error)) {
    // What was read writes a file that reads back to the same tree.
    const std::string written = in::SerializeHive(root);
    in::KeyNode again;
    if (!in::ParseHive(written, again, &error) || in::SerializeHive(again) != written)
      __builtin_trap();
  }
  return 0;
}
