// Objects behind the handles that cross exported functions.
//
// A handle is a pointer-sized integer drawn from one counter of the library
// when the object is added: never an address, never 0 or -1, and never given
// out twice. Every handle a caller passes back is looked up here, so a
// stale, made-up or mixed-up handle finds nothing and the export gives its
// failure value instead of touching memory; a closed handle stays invalid for
// ever, even when a new object takes the same memory (the counter is the
// handle's generation).
//
// The table owns its objects from Add to Remove. Thread-safe: one mutex
// guards the table; an object found is not guarded (the libraries using this
// are called for one object from one thread at a time). Objects removed are
// handed back, so that they are destroyed outside the lock.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace platform::modules {

// A handle no table has given out before. One counter for every table of
// the library, so a handle of one kind is never a live handle of another.
// It starts well above small numbers that a caller might pass by mistake,
// and steps by 8, so that a handle off by a little is no handle either.
inline intptr_t NewHandle() {
  static std::atomic<intptr_t> next{0x10000};
  return next.fetch_add(8, std::memory_order_relaxed);
}

template <class T>
class HandleTable {
 public:
  using Map = std::map<intptr_t, std::unique_ptr<T>>;

  // Takes ownership and returns a new handle (0 for null).
  intptr_t Add(std::unique_ptr<T> object) {
    if (!object) return 0;
    const intptr_t handle = NewHandle();
    std::lock_guard<std::mutex> lock(mu_);
    objects_.emplace(handle, std::move(object));
    return handle;
  }

  // The live object of `handle`; null for 0 and unknown handles.
  T* Find(intptr_t handle) const {
    if (handle == 0) return nullptr;
    std::lock_guard<std::mutex> lock(mu_);
    const auto it = objects_.find(handle);
    return it == objects_.end() ? nullptr : it->second.get();
  }

  // Removes the object of `handle` when `may_remove(object)` agrees and
  // returns it; null when the handle is not live or removal was refused.
  template <class Pred>
  std::unique_ptr<T> Remove(intptr_t handle, Pred may_remove) {
    std::lock_guard<std::mutex> lock(mu_);
    const auto it = objects_.find(handle);
    if (it == objects_.end() || !may_remove(*it->second)) return nullptr;
    std::unique_ptr<T> object = std::move(it->second);
    objects_.erase(it);
    return object;
  }
  std::unique_ptr<T> Remove(intptr_t handle) {
    return Remove(handle, [](const T&) { return true; });
  }

  // Removes every object and hands them back.
  Map TakeAll() {
    Map all;
    std::lock_guard<std::mutex> lock(mu_);
    all.swap(objects_);
    return all;
  }

  size_t Count() const {
    std::lock_guard<std::mutex> lock(mu_);
    return objects_.size();
  }

 private:
  mutable std::mutex mu_;
  Map objects_;
};

}  // namespace platform::modules
