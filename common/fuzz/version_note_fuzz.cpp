// The version-note reader on any bytes taken as an ELF image.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "qob/common/version_note.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const qob::common::ByteReader read = [&](uint64_t offset, size_t count, void* out) {
    if (offset > size || count > size - offset) __builtin_trap();  // the reader bounds itself
    std::memcpy(out, data + offset, count);
    return true;
  };
  qob::common::ProductVersion version{};
  (void)qob::common::ReadVersionNote(read, size, version);
  return 0;
}
