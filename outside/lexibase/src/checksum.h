// The 64-bit checksum of dictionary files.
//
// A fast four-lane multiply-rotate hash (several bytes per cycle), so that
// checking a file of tens of megabytes costs a few milliseconds when it is
// opened. It detects damage, not tampering. Streaming: feeding the same
// bytes in any split gives the same value. Not thread-safe per object.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lexibase {

class Checksum {
 public:
  Checksum();

  // Adds `size` bytes.
  void Update(const void* data, size_t size);

  // The value of every byte added so far (the object stays usable).
  uint64_t Value() const;

  // One-shot form.
  static uint64_t Of(const void* data, size_t size);

 private:
  void Stripe(const uint8_t* p);

  uint64_t lane_[4];
  uint8_t pending_[32];  // bytes waiting for a full 32-byte stripe
  size_t pending_size_ = 0;
  uint64_t total_ = 0;
};

// Whether a stored checksum matches the computed one. Always, in fuzzing
// builds, where mutated inputs have to reach the parsers behind the
// checksums.
inline bool ChecksumMatches(uint64_t stored, uint64_t computed) {
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  (void)stored;
  (void)computed;
  return true;
#else
  return stored == computed;
#endif
}

}  // namespace lexibase
