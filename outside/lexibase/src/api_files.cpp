// Exported functions that create, open, write and close dictionaries.
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>

#include "api_internal.h"
#include "lexibase/lexibase.h"

using namespace lexibase;

namespace {

// Makes a handle on `store`, which the caller has counted in handle_count
// under open_mutex; undoes the count when no handle can be made.
LbHandle OpenHandle(Library& lib, const std::shared_ptr<Store>& store) {
  try {
    std::unique_lock lock(lib.lock);
    return lib.Open(store);
  } catch (...) {
    --store->handle_count;
    throw;
  }
}

// Reads the dictionary file `path`, which must hold one image and nothing
// more.
int ReadDictionaryFile(const std::string& path, std::unique_ptr<Store>* out, FileStamp* stamp) {
  int fd = -1;
  if (const int error = OpenForReading(path, &fd, stamp); error != LB_OK) return error;
  ImageHeader h;
  std::unique_ptr<Store> store;
  int error;
  try {
    error = ReadImage(fd, &store, &h);
  } catch (...) {
    close(fd);
    throw;
  }
  close(fd);
  if (error != LB_OK) return error;
  if (h.ImageSize() != static_cast<uint64_t>(stamp->size)) return LB_ERR_CORRUPT;
  *out = std::move(store);
  return LB_OK;
}

// At the end of the process (or when the library is unloaded), changes that
// still await a flush are written: handles marked "must not be closed" are
// never closed by their users, and their changes must not be lost.
struct FlushAtExit {
  ~FlushAtExit() {
    try {
      Library& lib = Library::Get();
      // A thread still inside the library at exit must not hang the exit.
      std::unique_lock open(lib.open_mutex, std::try_to_lock);
      if (!open.owns_lock()) return;
      for (const auto& store : lib.ChangedStores()) {
        std::shared_lock lock(lib.lock);
        if (WriteStoreFile(*store, store->path, true, &store->stamp) == LB_OK) {
          store->modified = false;
        }
      }
    } catch (...) {
      // Nothing can be reported at exit.
    }
  }
} g_flush_at_exit;

}  // namespace

extern "C" {

LEXIBASE_API LbHandle LbCreate(const LbCreateBlock* block, int32_t /*mode*/) {
  return Guarded<LbHandle>(0, [&]() -> LbHandle {
    if (block == nullptr || block->file_name == nullptr) return Fail(LB_ERR_ARGUMENT, 0);
    const auto path = NativePath(block->file_name);
    if (!path) return Fail(LB_ERR_IO, 0);
    auto store = std::make_shared<Store>();
    store->path = *path;
    store->SetProperty(4, std::to_string(block->param1));
    store->SetProperty(5, std::to_string(block->param2));
    store->SetProperty(6, std::to_string(block->flags));
    store->SetProperty(7, std::to_string(block->max_size));
    Library& lib = Library::Get();
    std::lock_guard open(lib.open_mutex);
    // The store is not shared yet, so no library lock is needed to write it.
    // An empty dictionary has nothing to lose, so it is not synced.
    if (const int error = WriteStoreFile(*store, *path, false, &store->stamp); error != LB_OK) {
      return Fail(error, 0);
    }
    // Handles still open on a former dictionary of this name keep its
    // contents, apart from this new one (and write them on their close).
    lib.Register(store);
    store->handle_count = 1;
    return OpenHandle(lib, store);
  });
}

LEXIBASE_API LbHandle LbOpen(const char* file_name, int32_t /*mode*/, int32_t /*flags*/) {
  return Guarded<LbHandle>(0, [&]() -> LbHandle {
    if (file_name == nullptr) return Fail(LB_ERR_ARGUMENT, 0);
    const auto path = NativePath(file_name);
    if (!path) return Fail(LB_ERR_IO, 0);
    Library& lib = Library::Get();
    std::lock_guard open(lib.open_mutex);
    std::shared_ptr<Store> store = lib.Registered(*path);
    // A dictionary already open here is shared, unless another program
    // replaced its file meanwhile and this process holds no changes of it.
    if (store != nullptr && !store->modified.load() && StatFile(*path) != store->stamp) {
      store = nullptr;
    }
    if (store == nullptr) {
      std::unique_ptr<Store> parsed;
      FileStamp stamp;
      if (const int error = ReadDictionaryFile(*path, &parsed, &stamp); error != LB_OK) {
        return Fail(error, 0);
      }
      store = std::move(parsed);
      store->path = *path;
      store->stamp = stamp;
      lib.Register(store);
    }
    ++store->handle_count;
    return OpenHandle(lib, store);
  });
}

LEXIBASE_API LbHandle LbOpenFromFile(intptr_t file) {
  return Guarded<LbHandle>(0, [&]() -> LbHandle {
    if (file < 0 || file > INT_MAX) return Fail(LB_ERR_ARGUMENT, 0);
    const int fd = static_cast<int>(file);
    const off_t start = lseek(fd, 0, SEEK_CUR);
    auto fail = [&](int error) -> LbHandle {
      if (start >= 0) (void)lseek(fd, start, SEEK_SET);
      return Fail(error, 0);
    };
    std::unique_ptr<Store> parsed;
    try {
      ImageHeader h;
      if (const int error = ReadImage(fd, &parsed, &h); error != LB_OK) return fail(error);
    } catch (...) {
      if (start >= 0) (void)lseek(fd, start, SEEK_SET);
      throw;
    }
    std::shared_ptr<Store> store = std::move(parsed);
    Library& lib = Library::Get();
    std::lock_guard open(lib.open_mutex);
    store->handle_count = 1;
    return OpenHandle(lib, store);
  });
}

LEXIBASE_API int32_t LbFlush(LbHandle handle, const char* path) {
  return Guarded<int32_t>(0, [&]() -> int32_t {
    std::optional<std::string> target;
    if (path != nullptr && *path != '\0') {
      target = NativePath(path);
      if (!target) return Fail(LB_ERR_IO, 0);
    }
    Library& lib = Library::Get();
    std::lock_guard open(lib.open_mutex);
    return Reading<int32_t>(handle, 0, [&](Handle& h) -> int32_t {
      Store& store = *h.store;
      if (target && *target != store.path) {
        FileStamp ignored;
        const int error = WriteStoreFile(store, *target, true, &ignored);
        return error == LB_OK ? 1 : Fail(error, 0);
      }
      if (!store.modified.load()) return 1;
      if (store.path.empty()) return Fail(LB_ERR_NO_FILE, 0);
      // Writers are held off by the shared lock, so nothing changes between
      // the write and the clearing of the flag.
      if (const int error = WriteStoreFile(store, store.path, true, &store.stamp); error != LB_OK) {
        return Fail(error, 0);
      }
      store.modified = false;
      return 1;
    });
  });
}

LEXIBASE_API int32_t LbSaveToFile(LbHandle handle, intptr_t file) {
  return Reading<int32_t>(handle, 0, [&](Handle& h) -> int32_t {
    if (file < 0 || file > INT_MAX) return Fail(LB_ERR_ARGUMENT, 0);
    FdSink sink(static_cast<int>(file));
    int error = WriteImage(*h.store, sink);
    if (error == LB_OK && !sink.Flush()) error = LB_ERR_IO;
    return error == LB_OK ? 1 : Fail(error, 0);
  });
}

LEXIBASE_API int32_t LbClose(LbHandle handle) {
  return Guarded<int32_t>(0, [&]() -> int32_t {
    Library& lib = Library::Get();
    std::lock_guard open(lib.open_mutex);
    std::unique_ptr<Handle> h;
    {
      std::unique_lock lock(lib.lock);
      h = lib.Remove(handle);
      if (h == nullptr) return Fail(LB_ERR_HANDLE, 0);
      if (h->store->lock_owner == h.get()) h->store->lock_owner = nullptr;
    }
    std::shared_ptr<Store> store = std::move(h->store);
    h.reset();
    int32_t result = 1;
    if (--store->handle_count == 0 && !store->path.empty()) {
      if (store->modified.load()) {
        std::shared_lock lock(lib.lock);
        const int error = WriteStoreFile(*store, store->path, true, &store->stamp);
        if (error == LB_OK) {
          store->modified = false;
        } else {
          result = Fail(error, 0);
        }
      }
      lib.Unregister(store.get());
    }
    return result;
  });
}

}  // extern "C"
