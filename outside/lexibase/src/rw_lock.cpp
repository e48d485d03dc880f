#include "rw_lock.h"

#include <deque>
#include <mutex>
#include <vector>

#include "reserve.h"

namespace lexibase {
namespace {

// Never destroyed: readers may still touch a pooled lock while the process
// exits. The deque keeps every lock where it was made.
struct LockPool {
  std::mutex mutex;
  std::deque<RwLock> locks;
  std::vector<RwLock*> free;
};

LockPool& Pool() {
  static LockPool* pool = new LockPool;
  return *pool;
}

}  // namespace

RwLock& TakePooledLock() {
  LockPool& pool = Pool();
  std::lock_guard guard(pool.mutex);
  if (!pool.free.empty()) {
    RwLock* lock = pool.free.back();
    pool.free.pop_back();
    return *lock;
  }
  ReserveAtLeast(pool.free, pool.locks.size() + 1);  // so that giving back never throws
  return pool.locks.emplace_back();
}

void GivePooledLock(RwLock& lock) {
  LockPool& pool = Pool();
  std::lock_guard guard(pool.mutex);
  pool.free.push_back(&lock);
}

}  // namespace lexibase
