/*
 * Computes the file checksum by mixing 32-byte stripes into four 64-bit lanes, one eight-byte word
 * per lane through Round. Update keeps any tail shorter than a stripe in pending_, so the split of
 * the input does not change the result. Value reads the state without changing it: it folds the
 * lanes, adds the byte total, mixes pending bytes eight and then one at a time, and ends with
 * shift-multiply steps.
 */
#include "checksum.h"

#include <cstring>

#include "bytes.h"

namespace lexibase {
namespace {

constexpr uint64_t kP1 = 0x9E3779B185EBCA87ULL;
constexpr uint64_t kP2 = 0xC2B2AE3D27D4EB4FULL;
constexpr uint64_t kP3 = 0x165667B19E3779F9ULL;
constexpr uint64_t kP4 = 0x85EBCA77C2B2AE63ULL;
constexpr uint64_t kP5 = 0x27D4EB2F165667C5ULL;

inline uint64_t Rotl(uint64_t v, int r) { return (v << r) | (v >> (64 - r)); }

inline uint64_t Round(uint64_t acc, uint64_t lane) {
  acc += lane * kP2;
  acc = Rotl(acc, 31);
  return acc * kP1;
}

inline uint64_t Merge(uint64_t h, uint64_t lane) {
  h ^= Round(0, lane);
  return h * kP1 + kP4;
}

}  // namespace

// Each lane starts from a different seed, so equal words in different lanes leave different
// states.
Checksum::Checksum() : lane_{kP1 + kP2, kP2, 0, 0 - kP1} {}

void Checksum::Stripe(const uint8_t* p) {
  lane_[0] = Round(lane_[0], Load64(p));
  lane_[1] = Round(lane_[1], Load64(p + 8));
  lane_[2] = Round(lane_[2], Load64(p + 16));
  lane_[3] = Round(lane_[3], Load64(p + 24));
}

void Checksum::Update(const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  total_ += size;
  // A partly filled stripe is topped up first; if it is still short, nothing is hashed yet.
  if (pending_size_ != 0) {
    const size_t take = size < 32 - pending_size_ ? size : 32 - pending_size_;
    std::memcpy(pending_ + pending_size_, p, take);
    pending_size_ += take;
    p += take;
    size -= take;
    if (pending_size_ < 32) return;
    Stripe(pending_);
    pending_size_ = 0;
  }
  while (size >= 32) {
    Stripe(p);
    p += 32;
    size -= 32;
  }
  if (size != 0) {
    std::memcpy(pending_, p, size);
    pending_size_ = size;
  }
}

uint64_t Checksum::Value() const {
  uint64_t h = Rotl(lane_[0], 1) + Rotl(lane_[1], 7) + Rotl(lane_[2], 12) + Rotl(lane_[3], 18);
  for (uint64_t lane : lane_) h = Merge(h, lane);
  h += total_;
  const uint8_t* p = pending_;
  size_t rest = pending_size_;
  while (rest >= 8) {
    h ^= Round(0, Load64(p));
    h = Rotl(h, 27) * kP1 + kP4;
    p += 8;
    rest -= 8;
  }
  while (rest != 0) {
    h ^= static_cast<uint64_t>(*p++) * kP5;
    h = Rotl(h, 11) * kP1;
    --rest;
  }
  h ^= h >> 33;
  h *= kP2;
  h ^= h >> 29;
  h *= kP3;
  h ^= h >> 32;
  return h;
}

uint64_t Checksum::Of(const void* data, size_t size) {
  Checksum c;
  c.Update(data, size);
  return c.Value();
}

}  // namespace lexibase
