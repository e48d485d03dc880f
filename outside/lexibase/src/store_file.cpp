#include "store_file.h"

#include <sys/mman.h>
#include <unistd.h>

#include <mutex>
#include <shared_mutex>

#include "file_format.h"
#include "file_io.h"
#include "lexibase/lexibase.h"

namespace lexibase {
namespace {

// Replays the change log of `ours` on `theirs` (the file as it is now).
void ReplayChanges(const Store& ours, Store& theirs) {
  auto put = [&theirs](const RecordView& rec) {
    theirs.Put(theirs.Find(rec.Key()), rec.Key(), rec.data, rec.data_size);
  };
  if (ours.all_changed) {
    // Made empty by LbCreate: every entry of ours is a change.
    ours.index().ForEach([&](const uint8_t* rec) { put(DecodeRecord(rec)); });
  } else {
    for (const std::string& key : ours.touched_keys) {
      const Index::Bound mine = ours.Find(key);
      if (mine.found) {
        put(ours.Entry(mine.pos));
      } else if (const Index::Bound there = theirs.Find(key); there.found) {
        theirs.Erase(there.pos);
      }
    }
  }
  for (int selector = 0; selector < LB_PROPERTY_COUNT; ++selector) {
    if ((ours.touched_properties >> selector & 1) != 0) {
      theirs.SetProperty(selector, ours.Property(selector));
    }
  }
}

// Whether the file at the path is not the one the store last read or wrote.
bool ChangedOnDisk(const Store& store, const FileStamp& now) {
  if (now.size < 0) return false;  // removed: nothing of another writer to keep
  // A temporary store never written replaces whatever is there, as LbCreate
  // would have.
  const FileStamp known = store.Stamp();
  if (store.temporary && known.size < 0) return false;
  return now != known;
}

}  // namespace

int ReadStoreFile(const std::string& path, std::unique_ptr<Store>* out, FileStamp* stamp) {
  int fd = -1;
  if (const int error = OpenForReading(path, &fd, stamp); error != LB_OK) return error;
  // The file is mapped, not copied: private and read-only, so nothing
  // written in memory reaches it, and writers only ever replace it whole (a
  // new file renamed over it), so the pages never change underneath.
  const size_t size = static_cast<size_t>(stamp->size);
  void* map = size == 0 ? MAP_FAILED : mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);
  if (map == MAP_FAILED) return size == 0 ? LB_ERR_CORRUPT : LB_ERR_IO;
  Block image(static_cast<uint8_t*>(map), BlockDeleter{size});
  if (const int error = ParseImage(std::move(image), size, out); error != LB_OK) return error;
  // Writers that died left their temporary files: removed when nobody
  // writes (a writer holds the lock while its temporary file exists).
  if (HasTemporaries(path)) {
    WriterLock lock;
    if (lock.Take(path, false) == LB_OK) RemoveStaleTemporaries(path);
  }
  return LB_OK;
}

namespace {

int WriteUnderLock(const Store& store, const std::string& path, bool sync, FileStamp* stamp) {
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

}  // namespace

int WriteStoreFile(const Store& store, const std::string& path, bool sync, FileStamp* stamp) {
  WriterLock lock;
  if (const int error = lock.Take(path); error != LB_OK) return error;
  RemoveStaleTemporaries(path);
  return WriteUnderLock(store, path, sync, stamp);
}

int WriteOwnFile(Store& store);

int FlushOwnFile(Store& store) {
  std::lock_guard flush(store.flush_mutex);
  // A temporary store gets its file from its first flush, changed or not.
  const bool first_of_temporary = store.temporary && store.Stamp().size < 0;
  // A file of the former format is written anew by the next flush; when
  // nothing else awaits, a failure of that is no failure of the flush.
  const bool only_upgrade = !store.modified.load() && !first_of_temporary;
  if (only_upgrade && !store.old_format) return LB_OK;
  const int error = WriteOwnFile(store);
  return only_upgrade ? LB_OK : error;
}

int WriteOwnFile(Store& store) {
  if (store.path.empty()) return LB_ERR_NO_FILE;
  if (store.superseded.load()) return LB_ERR_CONFLICT;
  const bool sync = !store.temporary;
  if (store.temporary) MakeFolderOf(store.path);
  WriterLock file_lock;
  if (const int error = file_lock.Take(store.path); error != LB_OK) return error;
  RemoveStaleTemporaries(store.path);
  FileStamp stamp;
  if (!ChangedOnDisk(store, StatFile(store.path))) {
    // Writers of the store are held off by the shared lock, so the log and
    // the flag describe exactly what is written.
    std::shared_lock lock(store.lock);
    if (const int error = WriteUnderLock(store, store.path, sync, &stamp); error != LB_OK) {
      return error;
    }
    store.ClearChanges();
    store.SetStamp(stamp);
    store.modified = false;
    store.old_format = false;
  } else {
    std::unique_ptr<Store> theirs;
    FileStamp read_stamp;
    if (ReadStoreFile(store.path, &theirs, &read_stamp) != LB_OK) return LB_ERR_CONFLICT;
    std::unique_lock lock(store.lock);
    ReplayChanges(store, *theirs);
    if (const int error = WriteUnderLock(*theirs, store.path, sync, &stamp); error != LB_OK) {
      return error;
    }
    store.TakeContents(*theirs);
    store.ClearChanges();
    store.SetStamp(stamp);
    store.modified = false;
  }
  return LB_OK;
}

}  // namespace lexibase
