// The product version note of the suite's programs and libraries.
//
// The build stamps each of them with an ELF note of owner "Velmora", type
// 1, holding four 32-bit numbers: major, minor, patch, build. The reader
// walks the section headers with bounded reads of the file (it never loads
// it): every offset, size and count is checked against the file's size.
// Thread-safe.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "qob/common/api.h"

namespace qob::common {

using ProductVersion = std::array<uint32_t, 4>;

// Reads `size` bytes at `offset` into `out`; false when it cannot.
using ByteReader = std::function<bool(uint64_t offset, size_t size, void* out)>;

// The version note of an ELF image of `file_size` bytes read through
// `read`; false when there is none or the image is damaged.
QOB_COMMON_API bool ReadVersionNote(const ByteReader& read, uint64_t file_size,
                                    ProductVersion& version);

// The version note of the file at the native path.
QOB_COMMON_API bool ReadFileVersionNote(const std::string& native_path, ProductVersion& version);

}  // namespace qob::common
