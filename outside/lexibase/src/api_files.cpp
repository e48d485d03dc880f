// Exported functions that create, open, write and close dictionaries.
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "api_internal.h"
#include "file_format.h"
#include "file_io.h"
#include "store_file.h"
#include "lexibase/lexibase.h"

using namespace lexibase;

namespace {

// Makes a handle on `store`, which the caller has counted in handle_count
// under open_mutex; undoes the count when no handle can be made.
LbHandle OpenHandle(Library& lib, const std::shared_ptr<Store>& store, bool read_only = false) {
  try {
    return lib.Open(store, read_only);
  } catch (...) {
    --store->handle_count;
    throw;
  }
}

// At the end of the process (or when the library is unloaded), changes that
// still await a flush are written: handles marked "must not be closed" are
// never closed by their users, and their changes must not be lost.
struct FlushAtExit {
  ~FlushAtExit() {
    try {
      Library& lib = Library::Get();
      std::vector<std::shared_ptr<Store>> changed;
      {
        // A thread still inside the library at exit must not hang the exit.
        std::unique_lock open(lib.open_mutex, std::try_to_lock);
        if (!open.owns_lock()) return;
        changed = lib.ChangedStores();
      }
      for (const auto& store : changed) {
        if (!store->temporary) (void)FlushOwnFile(*store);
      }
    } catch (...) {
      // Nothing can be reported at exit.
    }
  }
} g_flush_at_exit;

}  // namespace

extern "C" {

LEXIBASE_API LbHandle LbCreate(const LbCreateBlock* block, int32_t mode) {
  return Guarded<LbHandle>(0, [&]() -> LbHandle {
    if (block == nullptr || block->file_name == nullptr) return Fail(LB_ERR_ARGUMENT, 0);
    const bool temporary = (mode & LB_MODE_TEMPORARY) != 0;
    // A temporary dictionary is not shared by name, so its path need not be
    // canonical: no file system call until a flush writes it.
    const auto path = temporary ? AbsolutePath(block->file_name) : NativePath(block->file_name);
    if (!path) return Fail(temporary ? LB_ERR_ARGUMENT : LB_ERR_IO, 0);
    auto store = std::make_shared<Store>();
    store->path = *path;
    store->SetProperty(4, std::to_string(block->param1));
    store->SetProperty(5, std::to_string(block->param2));
    store->SetProperty(6, std::to_string(block->flags));
    store->SetProperty(7, std::to_string(block->max_size));
    store->all_changed = true;
    Library& lib = Library::Get();
    if (temporary) {
      store->temporary = true;
      std::lock_guard open(lib.open_mutex);
      store->handle_count = 1;
      return OpenHandle(lib, store);
    }
    // The store is not shared yet, so no lock of it is needed to write it.
    // An empty dictionary has nothing to lose, so it is not synced.
    FileStamp stamp;
    if (const int error = WriteStoreFile(*store, *path, false, &stamp); error != LB_OK) {
      return Fail(error, 0);
    }
    store->SetStamp(stamp);
    std::lock_guard open(lib.open_mutex);
    // A dictionary still open on the former file of this name keeps its
    // contents for its handles, but may no longer write them: its file is
    // gone, and writing over the new one would undo this creation.
    if (const auto former = lib.Registered(*path); former != nullptr) former->superseded = true;
    lib.Register(store);
    store->handle_count = 1;
    return OpenHandle(lib, store);
  });
}

LEXIBASE_API LbHandle LbOpen(const char* file_name, int32_t mode, int32_t /*flags*/) {
  return Guarded<LbHandle>(0, [&]() -> LbHandle {
    if (file_name == nullptr) return Fail(LB_ERR_ARGUMENT, 0);
    const bool read_only = (mode & LB_MODE_READ_ONLY) != 0;
    Library& lib = Library::Get();
    // A name that led to an open dictionary before, and still leads to its
    // file (the same file, unchanged), is shared without resolving the
    // name again: users open the pair dictionary over and over.
    const auto alias = AbsolutePath(file_name);
    if (alias) {
      std::lock_guard open(lib.open_mutex);
      if (auto store = lib.ByAlias(*alias);
          store != nullptr && StatFile(*alias) == store->Stamp()) {
        ++store->handle_count;
        return OpenHandle(lib, store, read_only);
      }
    }
    const auto path = NativePath(file_name);
    if (!path) return Fail(LB_ERR_IO, 0);
    // A dictionary already open here is shared, unless another program
    // replaced its file meanwhile and this process holds no changes of it.
    auto shared = [&]() -> std::shared_ptr<Store> {
      std::shared_ptr<Store> store = lib.Registered(*path);
      if (store != nullptr && !store->modified.load() && StatFile(*path) != store->Stamp()) {
        return nullptr;
      }
      return store;
    };
    {
      std::lock_guard open(lib.open_mutex);
      if (auto store = shared(); store != nullptr) {
        if (alias) lib.RememberAlias(*alias, store);
        ++store->handle_count;
        return OpenHandle(lib, store, read_only);
      }
    }
    // The file is read outside every lock; another thread may open the same
    // file meanwhile, and the first to register it is shared.
    std::unique_ptr<Store> parsed;
    FileStamp stamp;
    if (const int error = ReadStoreFile(*path, &parsed, &stamp); error != LB_OK) {
      return Fail(error, 0);
    }
    std::shared_ptr<Store> store = std::move(parsed);
    store->path = *path;
    store->SetStamp(stamp);
    std::lock_guard open(lib.open_mutex);
    if (auto first = shared(); first != nullptr) {
      store = std::move(first);
    } else {
      lib.Register(store);
    }
    if (alias) lib.RememberAlias(*alias, store);
    ++store->handle_count;
    return OpenHandle(lib, store, read_only);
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
    const std::shared_ptr<Handle> h = Library::Get().Find(handle);
    if (h == nullptr) return Fail(LB_ERR_HANDLE, 0);
    Store& store = *h->store;
    if (target && *target != store.path) {
      std::shared_lock lock(store.lock);
      FileStamp ignored;
      const int error = WriteStoreFile(store, *target, true, &ignored);
      return error == LB_OK ? 1 : Fail(error, 0);
    }
    // A read-only handle writes no file of its own; with nothing awaiting
    // there is nothing to write, which succeeds as it does for any handle.
    if (h->read_only) return store.modified.load() ? Fail(LB_ERR_READ_ONLY, 0) : 1;
    // A flush may take in what other writers of the file wrote.
    const int error = FlushOwnFile(store);
    Library::Get().NoteChange();
    return error == LB_OK ? 1 : Fail(error, 0);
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
    std::shared_ptr<Handle> h = lib.Remove(handle);
    if (h == nullptr) return Fail(LB_ERR_HANDLE, 0);
    std::shared_ptr<Store> store = h->store;
    {
      std::unique_lock lock(store->lock);
      if (store->lock_owner == h.get()) store->lock_owner = nullptr;
    }
    h.reset();
    {
      std::lock_guard open(lib.open_mutex);
      // A temporary dictionary is neither registered nor written by a close.
      if (--store->handle_count != 0 || store->path.empty() || store->temporary) return 1;
    }
    // The last handle writes the changes, outside the library's locks (the
    // store stays registered meanwhile, so a new open shares it and sees
    // them).
    int32_t result = 1;
    if (store->modified.load()) {
      if (const int error = FlushOwnFile(*store); error != LB_OK) result = Fail(error, 0);
    }
    std::lock_guard open(lib.open_mutex);
    if (store->handle_count == 0) lib.Unregister(store.get());
    return result;
  });
}

}  // extern "C"
