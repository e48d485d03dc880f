// The part of a store that readers may touch without holding the store
// alive: its lock and a copy of its number of entries.
//
// Cells are never freed: a store takes one when it is made and gives it back
// when it goes, and the next store may get it. A reader that found a
// store's cell through a handle that was closed meanwhile thus enters (and
// leaves) a live lock, or reads a live number, never freed memory; it must
// check afterwards that the handle is still the one it looked for
// (library.h). Thread-safe.
#pragma once

#include <atomic>
#include <cstdint>

#include "rw_lock.h"

namespace lexibase {

struct StoreCell {
  RwLock lock;
  // The store's number of entries, written under the lock alone by every
  // change of it, read without any lock by navigation.
  std::atomic<uint64_t> count{0};
};

// A cell with count 0. Throws std::bad_alloc.
StoreCell& TakeStoreCell();
void GiveStoreCell(StoreCell& cell);

}  // namespace lexibase
