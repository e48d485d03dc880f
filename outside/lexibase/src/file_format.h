// The dictionary file format (version 1).
//
// A dictionary image, in a file of its own or inside another file at any
// offset (it is self-delimiting):
//
//   header, 48 bytes, little-endian:
//     0  magic "LEXIBASE"
//     8  u32 version (1)
//    12  u32 header size (48)
//    16  u64 number of entries
//    24  u64 bytes of the property section
//    32  u64 bytes of the record section
//    40  u64 checksum of bytes 0..39
//   property section: per non-empty property, ascending selectors:
//     u8 selector (0..63, never 17), varint size, the text
//   record section: the records (record.h) in strictly ascending key order;
//     keys hold no zero byte
//   trailer: u64 checksum of the property and record sections
//
// Reading checks all of it before use (sizes within the limits of
// lexibase.h and within the image, order, checksums), so a damaged or
// made-up image is refused, never trusted. Thread-safe (no state).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "block.h"

namespace lexibase {

class Store;
class FdSink;

inline constexpr size_t kHeaderSize = 48;
inline constexpr size_t kTrailerSize = 8;

struct ImageHeader {
  uint64_t count = 0;
  uint64_t property_bytes = 0;
  uint64_t record_bytes = 0;

  // Bytes of the whole image, header and trailer included.
  uint64_t ImageSize() const { return kHeaderSize + property_bytes + record_bytes + kTrailerSize; }
};

// Checks and decodes a header; LB_OK or LB_ERR_CORRUPT / LB_ERR_TOO_LARGE.
int DecodeHeader(const uint8_t* bytes, ImageHeader* header);

// Reads one image from `fd` at its offset into a new store, leaving the
// offset after it. The header is checked before anything else is read;
// from a regular file the image is read only when the file holds it, and
// checked chunk by chunk as it arrives. The store keeps the image: its
// records stay where they were read. LB_OK or an error code.
int ReadImage(int fd, std::unique_ptr<Store>* out, ImageHeader* header);

// Writes the image of `store` to `sink` (not flushed). LB_OK or LB_ERR_IO.
int WriteImage(const Store& store, FdSink& sink);

}  // namespace lexibase
