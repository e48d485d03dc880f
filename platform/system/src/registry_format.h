// The file format of one hive (internal to the registry store).
//
// Little-endian throughout:
//   magic     8 bytes "QOBHIVE" 0x01
//   root key  (a key record without name)
//   checksum  u32, CRC-32 of every byte before it
// key record:
//   u32 value count, then per value:
//     u32 name length, name bytes, u32 type, u32 data length, data bytes
//   u32 sub-key count, then per sub-key:
//     u32 name length, name bytes, key record
// Values and sub-keys are written in the enumeration order. The reader
// checks the size, the magic and the checksum first, then bounds every count
// by the bytes left, every length by the limits of registry.h and the depth
// by kMaxKeyDepth; it refuses empty or "\"-holding key names, names that
// repeat without case, and bytes after the root key.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "registry_tree.h"

namespace platform::system::internal {

// A hive file larger than this is refused on reading and on writing.
inline constexpr size_t kMaxHiveBytes = size_t{128} << 20;

std::string SerializeHive(const KeyNode& root);

// Parses a whole hive file into `root`; false with `error` saying what is
// wrong (root is then empty).
bool ParseHive(std::string_view bytes, KeyNode& root, std::string* error);

}  // namespace platform::system::internal
