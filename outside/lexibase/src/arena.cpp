#include "arena.h"

#include "reserve.h"

namespace lexibase {
namespace {

constexpr size_t kChunkSize = 1 << 20;
// Below this much garbage a compaction is not worth its copy.
constexpr size_t kGarbageFloor = 8 << 20;

}  // namespace

uint8_t* Arena::Allocate(size_t size) {
  if (size > kChunkSize / 4) {
    // Large records get a block of their own, so chunks are not wasted.
    ReserveAtLeast(blocks_, blocks_.size() + 1);
    blocks_.push_back(AllocateBlock(size));
    return blocks_.back().get();
  }
  if (size > room_) {
    ReserveAtLeast(blocks_, blocks_.size() + 1);
    blocks_.push_back(AllocateBlock(kChunkSize));
    cursor_ = blocks_.back().get();
    room_ = kChunkSize;
  }
  uint8_t* out = cursor_;
  cursor_ += size;
  room_ -= size;
  return out;
}

bool Arena::WantsCompaction() const { return garbage_ >= kGarbageFloor && garbage_ > live_; }

}  // namespace lexibase
