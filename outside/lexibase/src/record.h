// One entry as bytes: the layout shared by memory and files.
//
// A record is varint(key size), varint(data size), the key bytes, the data
// bytes, with no padding. Files hold records back to back in key order, and
// the records of a dictionary read from a file stay in the file's buffer, so
// opening needs no copy per entry. Varints are little-endian base-128 of at
// most 5 bytes. The decoders without bounds here are for records already
// checked (built by EncodeRecord or accepted by the file reader).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace lexibase {

// A decoded record; the views point into the record's storage.
struct RecordView {
  const uint8_t* key;
  uint32_t key_size;
  const uint8_t* data;
  uint32_t data_size;
  uint32_t total_size;  // bytes of the whole record

  std::string_view Key() const { return {reinterpret_cast<const char*>(key), key_size}; }
};

inline size_t VarintSize(uint32_t v) {
  size_t n = 1;
  while (v >= 0x80) {
    v >>= 7;
    ++n;
  }
  return n;
}

inline uint8_t* PutVarint(uint8_t* p, uint32_t v) {
  while (v >= 0x80) {
    *p++ = static_cast<uint8_t>(v | 0x80);
    v >>= 7;
  }
  *p++ = static_cast<uint8_t>(v);
  return p;
}

// Decodes a varint of a checked record.
inline const uint8_t* GetVarintTrusted(const uint8_t* p, uint32_t* v) {
  uint32_t b = *p++;
  if (b < 0x80) {
    *v = b;
    return p;
  }
  uint32_t result = b & 0x7F;
  for (int shift = 7;; shift += 7) {
    b = *p++;
    result |= (b & 0x7F) << shift;
    if (b < 0x80) break;
  }
  *v = result;
  return p;
}

// Decodes a varint within [p, end); null when it is cut short, longer than
// 5 bytes or above 32 bits.
inline const uint8_t* GetVarintChecked(const uint8_t* p, const uint8_t* end, uint32_t* v) {
  uint64_t result = 0;
  for (int i = 0; i < 5; ++i) {
    if (p >= end) return nullptr;
    const uint8_t b = *p++;
    result |= static_cast<uint64_t>(b & 0x7F) << (7 * i);
    if (b < 0x80) {
      if (result > UINT32_MAX) return nullptr;
      *v = static_cast<uint32_t>(result);
      return p;
    }
  }
  return nullptr;
}

inline RecordView DecodeRecord(const uint8_t* rec) {
  RecordView r;
  const uint8_t* p = GetVarintTrusted(rec, &r.key_size);
  p = GetVarintTrusted(p, &r.data_size);
  r.key = p;
  r.data = p + r.key_size;
  r.total_size = static_cast<uint32_t>(r.data + r.data_size - rec);
  return r;
}

inline size_t EncodedRecordSize(size_t key_size, size_t data_size) {
  return VarintSize(static_cast<uint32_t>(key_size)) +
         VarintSize(static_cast<uint32_t>(data_size)) + key_size + data_size;
}

// Writes a record at `out`, which holds EncodedRecordSize bytes.
inline void EncodeRecord(uint8_t* out, std::string_view key, const void* data, size_t data_size) {
  uint8_t* p = PutVarint(out, static_cast<uint32_t>(key.size()));
  p = PutVarint(p, static_cast<uint32_t>(data_size));
  if (!key.empty()) std::memcpy(p, key.data(), key.size());
  if (data_size != 0) std::memcpy(p + key.size(), data, data_size);
}

// The first 8 key bytes as a big-endian number, zero-filled. Keys hold no
// zero byte, so comparing prefixes orders keys as comparing the keys does,
// and equal prefixes of keys shorter than 8 bytes mean equal keys.
inline uint64_t KeyPrefix(const void* key, size_t size) {
  const auto* p = static_cast<const uint8_t*>(key);
  if (size >= 8) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return __builtin_bswap64(v);
  }
  // Assembled in a register from at most three loads: bytes stored into
  // a buffer and read back as one word would stall the load.
  uint64_t v = 0;
  size_t i = 0;
  if (size >= 4) {
    uint32_t x;
    std::memcpy(&x, p, 4);
    v = static_cast<uint64_t>(__builtin_bswap32(x)) << 32;
    i = 4;
  }
  if (size - i >= 2) {
    uint16_t x;
    std::memcpy(&x, p + i, 2);
    v |= static_cast<uint64_t>(__builtin_bswap16(x)) << (48 - 8 * i);
    i += 2;
  }
  if (size - i >= 1) v |= static_cast<uint64_t>(p[i]) << (56 - 8 * i);
  return v;
}

// Byte-by-byte order of unsigned bytes; a key sorts before its extensions.
inline int CompareKeys(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  const int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
  if (c != 0) return c;
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace lexibase
