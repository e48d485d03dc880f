// Helpers shared by the exported functions (api_*.cpp).
#pragma once

#include <new>

#include "file_format.h"
#include "file_io.h"
#include "library.h"

namespace lexibase {

// Runs `body`; an exception that escapes it (only std::bad_alloc is
// expected) becomes the failure result, so none crosses the C interface.
template <typename T, typename Body>
T Guarded(T failure, Body&& body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return Fail(LB_ERR_NO_MEMORY, failure);
  } catch (...) {
    return Fail(LB_ERR_IO, failure);
  }
}

// Runs body(Handle&) under the library lock shared (look-ups, reads,
// navigation); an unknown handle gives `failure`.
template <typename T, typename Body>
T Reading(LbHandle handle, T failure, Body&& body) noexcept {
  return Guarded<T>(failure, [&]() -> T {
    Library& lib = Library::Get();
    std::shared_lock lock(lib.lock);
    Handle* h = lib.Find(handle);
    if (h == nullptr) return Fail(LB_ERR_HANDLE, failure);
    return body(*h);
  });
}

// Runs body(Handle&) under the library lock alone (changes). With
// `check_owner`, a dictionary that another handle holds by LbLock refuses.
template <typename T, typename Body>
T Changing(LbHandle handle, T failure, bool check_owner, Body&& body) noexcept {
  return Guarded<T>(failure, [&]() -> T {
    Library& lib = Library::Get();
    std::unique_lock lock(lib.lock);
    Handle* h = lib.Find(handle);
    if (h == nullptr) return Fail(LB_ERR_HANDLE, failure);
    const Handle* owner = h->store->lock_owner;
    if (check_owner && owner != nullptr && owner != h) return Fail(LB_ERR_LOCKED, failure);
    return body(*h);
  });
}

// Writes `store` atomically to `path` (caller holds open_mutex and, when
// other handles may reach the store, the library lock shared).
inline int WriteStoreFile(const Store& store, const std::string& path, bool sync,
                          FileStamp* stamp) {
  return WriteFileAtomically(
      path, sync,
      [&store](int fd) -> int {
        FdSink sink(fd);
        const int error = WriteImage(store, sink);
        if (error != LB_OK) return error;
        return sink.Flush() ? LB_OK : LB_ERR_IO;
      },
      stamp);
}

}  // namespace lexibase
