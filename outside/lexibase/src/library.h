// Process-wide state of the library: live handles, open files, last error.
//
// Locking, always in this order:
//   open_mutex  guards the path registry, Store::path/stamp/handle_count and
//               the writing of dictionary files to their own paths;
//   lock        (RwLock) guards the handle slots, every Handle's
//               keep text and every Store's contents: look-ups, reads and
//               navigation take it shared, changes take it alone.
// A handle value encodes a slot and that slot's generation, so a closed or
// made-up handle finds no live Handle. Handles are never handed out twice.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>  // std::shared_lock over RwLock
#include <string>
#include <unordered_map>
#include <vector>

#include "lexibase/lexibase.h"
#include "rw_lock.h"
#include "store.h"

namespace lexibase {

// One open handle: a store and a position of its own.
struct Handle {
  std::shared_ptr<Store> store;
  // Entry index, or Count() after the last entry; atomic because
  // navigation runs under the shared lock.
  std::atomic<int64_t> pos{0};
  // Property 17: the current text, and every text it held, so a pointer
  // handed out stays valid until the handle closes.
  const std::string* keep = nullptr;
  std::vector<std::unique_ptr<std::string>> keep_values;
};

class Library {
 public:
  static Library& Get();

  RwLock lock;
  std::mutex open_mutex;

  // The live handle of value `h`, or null (caller holds `lock`).
  Handle* Find(LbHandle h) const;

  // Makes a handle on `store` (caller holds `lock` alone). Throws
  // std::bad_alloc.
  LbHandle Open(std::shared_ptr<Store> store);

  // Takes the handle out of the table (caller holds `lock` alone); null
  // when it is not live.
  std::unique_ptr<Handle> Remove(LbHandle h);

  // Registry of dictionaries open by path (caller holds open_mutex).
  std::shared_ptr<Store> Registered(const std::string& path);
  void Register(const std::shared_ptr<Store>& store);
  void Unregister(const Store* store);

  // Every registered store that awaits a flush (caller holds open_mutex).
  std::vector<std::shared_ptr<Store>> ChangedStores();

  void SetError(int code) { last_error_.store(code, std::memory_order_relaxed); }
  int LastError() const { return last_error_.load(std::memory_order_relaxed); }

 private:
  struct Slot {
    uint64_t generation = 0;
    std::unique_ptr<Handle> handle;
  };

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_slots_;
  std::unordered_map<std::string, std::weak_ptr<Store>> registry_;
  std::atomic<int> last_error_{LB_OK};
};

// Sets the library's last error and returns `result`.
template <typename T>
T Fail(int code, T result) {
  Library::Get().SetError(code);
  return result;
}

}  // namespace lexibase
