// Named mutexes: a process-wide table of recursive mutexes by name.
//
// Stands in for the system's named mutex objects within one process: every
// deliverable that locks "_1f3a_" locks the same mutex, because the table
// lives once in the platform library. Names compare as exact bytes. A lock
// waits without time-out. The owning thread may lock again; it must unlock as
// often as it locked. An entry exists while some thread holds or waits for
// it, and a few dozen more that were last released are kept for their next
// lock, so the table does not grow with names no longer in use. Thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "platform/api.h"

namespace platform::system {

// Locks the mutex `name`, waiting as long as another thread holds it.
PLATFORM_API void LockNamedMutex(std::string_view name);

// Locks the mutex `name` when no other thread holds it; false otherwise.
PLATFORM_API bool TryLockNamedMutex(std::string_view name);

// Releases one level of the calling thread's lock of `name`; false (and
// nothing changes) when the calling thread does not hold it.
PLATFORM_API bool UnlockNamedMutex(std::string_view name);

// The mutex `name` found once: its operations reach the same mutex as the
// functions above without looking the name up again, for a caller that
// locks one name very often. The mutex stays in the table while the handle
// lives.
class PLATFORM_API NamedMutexHandle {
 public:
  explicit NamedMutexHandle(std::string_view name);
  ~NamedMutexHandle();
  NamedMutexHandle(const NamedMutexHandle&) = delete;
  NamedMutexHandle& operator=(const NamedMutexHandle&) = delete;

  // As LockNamedMutex, TryLockNamedMutex and UnlockNamedMutex of Name().
  void Lock();
  bool TryLock();
  bool Unlock();
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  void* entry_ = nullptr;  // the table's entry of the name, kept by this handle
};

// Holds the mutex `name` for the guard's lifetime.
class PLATFORM_API NamedMutexGuard {
 public:
  explicit NamedMutexGuard(std::string_view name);
  ~NamedMutexGuard();
  NamedMutexGuard(const NamedMutexGuard&) = delete;
  NamedMutexGuard& operator=(const NamedMutexGuard&) = delete;

 private:
  std::string name_;
};

}  // namespace platform::system
