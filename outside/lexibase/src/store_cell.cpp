#include "store_cell.h"

#include <deque>
#include <mutex>
#include <vector>

#include "reserve.h"

namespace lexibase {
namespace {

// Never destroyed: readers may still touch a cell while the process exits.
// The deque keeps every cell where it was made.
struct CellPool {
  std::mutex mutex;
  std::deque<StoreCell> cells;
  std::vector<StoreCell*> free;
};

CellPool& Pool() {
  static CellPool* pool = new CellPool;
  return *pool;
}

}  // namespace

StoreCell& TakeStoreCell() {
  CellPool& pool = Pool();
  std::lock_guard guard(pool.mutex);
  if (!pool.free.empty()) {
    StoreCell* cell = pool.free.back();
    pool.free.pop_back();
    cell->count.store(0);
    return *cell;
  }
  ReserveAtLeast(pool.free, pool.cells.size() + 1);  // so that giving back never throws
  return pool.cells.emplace_back();
}

void GiveStoreCell(StoreCell& cell) {
  CellPool& pool = Pool();
  std::lock_guard guard(pool.mutex);
  pool.free.push_back(&cell);
}

}  // namespace lexibase
