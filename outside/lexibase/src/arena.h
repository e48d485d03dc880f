// Memory for the records of one dictionary.
//
// Records of entries added or changed live in chunks allocated here (the
// others stay in the image of the file they were read from, which the store
// keeps).
// Nothing is freed one by one: replaced and deleted records are counted as
// garbage, and Compact copies the live records into one fresh chunk (in key
// order, which also helps walks) and frees the rest. Not thread-safe; the
// owning Store is guarded by the library lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "block.h"
#include "reserve.h"

namespace lexibase {

class Arena {
 public:
  Arena() = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  // `size` bytes for a new record. Throws std::bad_alloc.
  uint8_t* Allocate(size_t size);

  // Accounting: a record of `size` bytes came into use or went out of use.
  void AddLive(size_t size) { live_ += size; }
  void Release(size_t size) {
    live_ -= size;
    garbage_ += size;
  }

  // Exchanges the contents of two arenas.
  void Swap(Arena& other) noexcept {
    blocks_.swap(other.blocks_);
    std::swap(cursor_, other.cursor_);
    std::swap(room_, other.room_);
    std::swap(live_, other.live_);
    std::swap(garbage_, other.garbage_);
  }

  size_t Live() const { return live_; }
  size_t Garbage() const { return garbage_; }

  // Whether Compact is worth its copy.
  bool WantsCompaction() const;

  // Replaces every block by one holding only `live` bytes, which the caller
  // fills with `move(rec)` for each live record: Compact(fn) calls
  // fn(new_buffer) and then frees the old blocks. Throws std::bad_alloc
  // before changing anything.
  template <typename Fill>
  void Compact(Fill&& fill) {
    Block fresh = AllocateBlock(live_);
    ReserveAtLeast(blocks_, 1);  // nothing may throw once records moved
    fill(fresh.get());
    blocks_.clear();
    blocks_.push_back(std::move(fresh));
    cursor_ = nullptr;
    room_ = 0;
    garbage_ = 0;
  }

 private:
  std::vector<Block> blocks_;
  uint8_t* cursor_ = nullptr;  // free space of the newest chunk
  size_t room_ = 0;
  size_t live_ = 0;
  size_t garbage_ = 0;
};

}  // namespace lexibase
