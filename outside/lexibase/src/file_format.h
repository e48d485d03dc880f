// The dictionary file format.
//
// A dictionary image, in a file of its own or inside another file at any
// offset (it is self-delimiting). Numbers are little-endian.
//
// Version 2 (written):
//   header, 64 bytes:
//     0  magic "LEXIBASE"
//     8  u32 version (2)
//    12  u32 header size (64)
//    16  u64 number of entries
//    24  u64 bytes of the property section
//    32  u64 bytes of the record section
//    40  u64 number of blocks
//    48  u64 bytes of the first keys of the blocks
//    56  u64 checksum of bytes 0..55
//   property section: per non-empty property, ascending selectors:
//     u8 selector (0..63, never 17), varint size, the text
//   record section: blocks back to back, each up to 128 records (record.h)
//     in strictly ascending key order; keys hold no zero byte
//   block index: per block, 32 bytes: u64 offset in the record section,
//     u32 bytes, u32 records, u64 checksum of the block's bytes, u32 offset
//     and u32 size of its first key in the key section
//   key section: the first key of every block, back to back
//   trailer: u64 checksum of the property section, the block index and the
//     key section
// Opening checks the header, the properties and the block index (sizes,
// contiguity, first keys strictly ascending, counts), which cost nothing
// per entry; each block is checked (checksum, records, order, its first
// key, its last key below the next block's) when first used (index.h).
//
// Version 1 (still read; the next flush writes version 2): a 48-byte
// header (magic, version 1, header size 48, count, property bytes, record
// bytes, checksum of bytes 0..39), the property section, the records in one
// run, and a u64 checksum of properties and records. Checked whole when
// read.
//
// Nothing read is trusted: a damaged or made-up image is refused, or its
// damaged block fails the operation that reaches it. Thread-safe (no
// state).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "block.h"

namespace lexibase {

class Store;
class FdSink;

inline constexpr size_t kHeaderSize1 = 48;
inline constexpr size_t kHeaderSize2 = 64;
// Bytes that tell the version and so the header's size.
inline constexpr size_t kHeaderProbe = 16;
inline constexpr size_t kTrailerSize = 8;

struct ImageHeader {
  uint32_t version = 0;
  uint64_t count = 0;
  uint64_t property_bytes = 0;
  uint64_t record_bytes = 0;
  uint64_t block_count = 0;  // version 2
  uint64_t key_bytes = 0;    // version 2

  size_t HeaderSize() const { return version == 1 ? kHeaderSize1 : kHeaderSize2; }
  // Bytes of the whole image, header and trailer included.
  uint64_t ImageSize() const;
};

// The header's size from its first kHeaderProbe bytes; 0 when they are no
// header of a known version.
size_t HeaderSizeOf(const uint8_t* probe);

// Checks and decodes a whole header (HeaderSizeOf bytes); LB_OK or
// LB_ERR_CORRUPT / LB_ERR_TOO_LARGE.
int DecodeHeader(const uint8_t* bytes, ImageHeader* header);

// Makes a store of the image in `image` (exactly `size` bytes, which the
// store keeps: its records stay where they are). LB_OK or an error code.
int ParseImage(Block image, size_t size, std::unique_ptr<Store>* out);

// Reads one image from `fd` at its offset into a new store, leaving the
// offset after it; the header is checked before the rest is read, and from
// a regular file the rest is read only when the file holds it.
int ReadImage(int fd, std::unique_ptr<Store>* out, ImageHeader* header);

// Writes the image of `store` (version 2) to `sink` (not flushed). LB_OK or
// LB_ERR_IO; throws CorruptData when a block of the store's own file turns
// out damaged.
int WriteImage(const Store& store, FdSink& sink);

}  // namespace lexibase
