// Helpers shared by the exported functions (api_*.cpp).
#pragma once

#include <new>

#include "library.h"

namespace lexibase {

// Thrown inside the library when a file's part turns out damaged when it
// is first used; Guarded turns it into LB_ERR_CORRUPT.
struct CorruptData {};

// Runs `body`; an exception that escapes it becomes the failure result, so
// none crosses the C interface.
template <typename T, typename Body>
T Guarded(T failure, Body&& body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return Fail(LB_ERR_NO_MEMORY, failure);
  } catch (const CorruptData&) {
    return Fail(LB_ERR_CORRUPT, failure);
  } catch (...) {
    return Fail(LB_ERR_IO, failure);
  }
}

// Runs body(Handle&) under the store's lock shared (look-ups, reads,
// navigation); an unknown handle gives `failure`.
template <typename T, typename Body>
T Reading(LbHandle handle, T failure, Body&& body) noexcept {
  return Guarded<T>(failure, [&]() -> T {
    Library& lib = Library::Get();
    // The usual case takes no table lock and no reference count: two atomic
    // operations on the store's lock (library.h). Waiting for a writer, or
    // reporting an unknown handle, goes the longer way below.
    if (Handle* h = lib.FindReading(handle); h != nullptr) {
      std::shared_lock lock(h->store->lock, std::adopt_lock);
      return body(*h);
    }
    const std::shared_ptr<Handle> h = lib.Find(handle);
    if (h == nullptr) return Fail(LB_ERR_HANDLE, failure);
    std::shared_lock lock(h->store->lock);
    return body(*h);
  });
}

// Runs body(Handle&) under the store's lock alone (changes). With
// `check_owner` (a change of the dictionary itself), a read-only handle
// refuses, and so does a dictionary that another handle holds by LbLock.
template <typename T, typename Body>
T Changing(LbHandle handle, T failure, bool check_owner, Body&& body) noexcept {
  return Guarded<T>(failure, [&]() -> T {
    const std::shared_ptr<Handle> h = Library::Get().Find(handle);
    if (h == nullptr) return Fail(LB_ERR_HANDLE, failure);
    if (check_owner && h->read_only) return Fail(LB_ERR_READ_ONLY, failure);
    std::unique_lock lock(h->store->lock);
    const Handle* owner = h->store->lock_owner;
    if (check_owner && owner != nullptr && owner != h.get()) return Fail(LB_ERR_LOCKED, failure);
    // Counted once the change is over, also when it failed half-way.
    struct Noted {
      ~Noted() { Library::Get().NoteChange(); }
    } noted;
    return body(*h);
  });
}

}  // namespace lexibase
