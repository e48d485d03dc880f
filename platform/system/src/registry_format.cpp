/*
 * Turns a KeyNode tree into hive bytes and back. SerializeHive writes the magic, then PutKey
 * recurses through values and sub-keys in each map's order, then appends the CRC-32 of all bytes
 * written so far. ParseHive checks size, magic and checksum over the whole buffer before reading
 * any structure. It then hands the body between magic and checksum to Reader, which consumes a
 * shrinking view and keeps the text of the first failure.
 */
#include "registry_format.h"

#include <cstdint>

#include "platform/text/crc32.h"

namespace platform::system::internal {
namespace {

using platform::text::Crc32;

constexpr std::string_view kMagic("QOBHIVE\x01", 8);

// Little-endian: 0x12345678 is appended as the bytes 78 56 34 12. Reader::U32 and the checksum
// read in ParseHive reverse this order.
void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

void PutBytes(std::string& out, std::string_view bytes) {
  PutU32(out, static_cast<uint32_t>(bytes.size()));
  out += bytes;
}

void PutKey(std::string& out, const KeyNode& key) {
  PutU32(out, static_cast<uint32_t>(key.values.size()));
  for (const auto& [name, value] : key.values) {
    PutBytes(out, name);
    PutU32(out, value.type);
    PutBytes(out, value.data);
  }
  PutU32(out, static_cast<uint32_t>(key.subkeys.size()));
  for (const auto& [name, sub] : key.subkeys) {
    PutBytes(out, name);
    PutKey(out, *sub);
  }
}

// Reads the body; every read checks what is left first.
class Reader {
 public:
  explicit Reader(std::string_view body) : rest_(body) {}

  // depth is 0 for the root, and each nested record is read at depth + 1. Returns false with
  // error_ set at the first problem, and entries inserted before it stay in key until ParseHive
  // resets root.
  bool Key(KeyNode& key, size_t depth) {
    uint32_t values = 0;
    // A value takes at least 12 bytes: three lengths and the type.
    if (!U32(values) || !Count(values, 12, "value count")) return false;
    for (uint32_t i = 0; i < values; ++i) {
      std::string name;
      RegValue value;
      if (!Bytes(name, kMaxValueNameBytes, "value name") || !U32(value.type) ||
          !Bytes(value.data, kMaxValueDataBytes, "value data"))
        return false;
      // The map compares without case, so "Path" after "PATH" fails emplace and the file is
      // refused instead of merged.
      if (!key.values.emplace(std::move(name), std::move(value)).second)
        return Fail("value name repeated");
    }
    uint32_t subkeys = 0;
    // A sub-key takes at least 13 bytes: its name length, one byte of name
    // and the two counts of its record.
    if (!U32(subkeys) || !Count(subkeys, 13, "sub-key count")) return false;
    // Only a key that has sub-keys counts against the limit, so a leaf may sit at kMaxKeyDepth.
    if (subkeys > 0 && depth >= kMaxKeyDepth) return Fail("keys nested too deep");
    for (uint32_t i = 0; i < subkeys; ++i) {
      std::string name;
      if (!Bytes(name, kMaxKeyNameBytes, "key name")) return false;
      if (name.empty() || name.find('\\') != std::string::npos) return Fail("bad key name");
      auto sub = std::make_unique<KeyNode>();
      if (!Key(*sub, depth + 1)) return false;
      if (!key.subkeys.emplace(std::move(name), std::move(sub)).second)
        return Fail("key name repeated");
    }
    return true;
  }

  bool AtEnd() const { return rest_.empty(); }
  const std::string& error() const { return error_; }

 private:
  bool Fail(std::string_view what) {
    error_ = what;
    return false;
  }

  bool U32(uint32_t& v) {
    if (rest_.size() < 4) return Fail("file ends early");
    v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(rest_[i]);
    rest_.remove_prefix(4);
    return true;
  }

  bool Count(uint32_t count, size_t min_bytes_each, std::string_view what) {
    // Divides instead of multiplying, so count * min_bytes_each cannot overflow. With 100 bytes
    // left and 12 per value, 8 values pass and 9 fail, before any loop runs for them.
    if (count > rest_.size() / min_bytes_each) return Fail(std::string(what) + " exceeds the file");
    return true;
  }

  bool Bytes(std::string& out, size_t limit, std::string_view what) {
    uint32_t n = 0;
    if (!U32(n)) return false;
    if (n > limit) return Fail(std::string(what) + " too long");
    if (n > rest_.size()) return Fail(std::string(what) + " exceeds the file");
    out.assign(rest_.substr(0, n));
    rest_.remove_prefix(n);
    return true;
  }

  std::string_view rest_;
  std::string error_;
};

}  // namespace

std::string SerializeHive(const KeyNode& root) {
  std::string out(kMagic);
  PutKey(out, root);
  PutU32(out, Crc32(out));
  return out;
}

bool ParseHive(std::string_view bytes, KeyNode& root, std::string* error) {
  root = KeyNode();
  if (bytes.size() > kMaxHiveBytes) {
    *error = "file too large";
    return false;
  }
  // Four checksum bytes must follow the magic. The size limit is checked first, so an oversize
  // file is refused without hashing it.
  if (bytes.size() < kMagic.size() + 4 || bytes.substr(0, kMagic.size()) != kMagic) {
    *error = "not a hive file";
    return false;
  }
  // The checksum covers the magic as well as the body, matching SerializeHive, which hashes out
  // after writing the magic.
  const std::string_view covered = bytes.substr(0, bytes.size() - 4);
  uint32_t stored = 0;
  for (int i = 3; i >= 0; --i)
    stored = (stored << 8) | static_cast<unsigned char>(bytes[bytes.size() - 4 + i]);
  if (Crc32(covered) != stored) {
    *error = "checksum mismatch";
    return false;
  }
  Reader reader(covered.substr(kMagic.size()));
  if (!reader.Key(root, 0)) {
    *error = reader.error();
    root = KeyNode();
    return false;
  }
  if (!reader.AtEnd()) {
    *error = "bytes after the last key";
    root = KeyNode();
    return false;
  }
  return true;
}

}  // namespace platform::system::internal
