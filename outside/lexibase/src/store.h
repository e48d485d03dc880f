// The contents of one open dictionary: entries, properties, file state.
//
// A Store is shared by every handle open on the same dictionary
// (std::shared_ptr). Its contents (index, arena, properties, lock owner,
// change log) are guarded by its own `lock`: const members need it shared,
// the others alone. Writing its file is serialised by `flush_mutex` (taken
// before `lock`), so a flush shares `lock` with readers and holds it alone
// only to take in another writer's contents. `path` and `temporary` are
// fixed at creation; `handle_count` is guarded by the library's open mutex;
// `stamp` by its own small mutex; `modified` and `superseded` are atomic.
// `lock` and the copy of the count live in a pooled cell (store_cell.h),
// which outlives the store.
// Changing members throw std::bad_alloc before changing anything.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "arena.h"
#include "file_io.h"
#include "index.h"
#include "record.h"
#include "rw_lock.h"
#include "store_cell.h"

namespace lexibase {

struct Handle;

class Store {
 public:
  static constexpr int kKeepProperty = 17;  // belongs to the handle, never stored

  Store() = default;
  ~Store() { GiveStoreCell(cell); }
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  size_t Count() const { return index_.Size(); }
  Index::Bound Find(std::string_view key) const { return index_.LowerBound(key); }
  RecordView Entry(size_t pos) const { return DecodeRecord(index_.At(pos)); }

  // Stores the entry at `where` (LowerBound of `key`): new data of a found
  // key, else a new entry. Returns its position.
  size_t Put(const Index::Bound& where, std::string_view key, const void* data, size_t size);
  void Erase(size_t pos);
  // Gives back the memory of replaced and deleted records.
  void Compact();

  // Property texts; "" when never set. Values stay allocated until the
  // store goes, so a pointer handed out survives later changes.
  const char* Property(int selector) const;
  void SetProperty(int selector, std::string_view text);

  // Keeps the image the records of unread blocks point into (a mapping of
  // the file, or the bytes read from a stream), for the store's life.
  void AdoptImage(Block image, size_t size) {
    image_ = std::move(image);
    image_size_ = size;
  }
  // Whether `rec` lies in the image (read-only: never changed in place, and
  // not the arena's to free or move).
  bool InImage(const uint8_t* rec) const {
    return image_ != nullptr && rec >= image_.get() && rec < image_.get() + image_size_;
  }

  // For the file reader and writer.
  Index& index() { return index_; }
  const Index& index() const { return index_; }
  Arena& arena() { return arena_; }

  // Takes over the entries and properties of `other` (the file's contents
  // with this store's changes merged in). Property texts handed out before
  // stay valid.
  void TakeContents(Store& other);

  // The change log: what changed since the file was last read or written,
  // so that those changes can be merged into a file another writer changed
  // meanwhile. Called by writers before they change anything.
  void NoteKey(std::string_view key) {
    if (!all_changed) touched_keys.emplace(key);
  }
  void NoteProperty(int selector) { touched_properties |= uint64_t{1} << selector; }
  void ClearChanges() {
    all_changed = false;
    touched_keys.clear();
    touched_properties = 0;
  }

  FileStamp Stamp() const {
    std::lock_guard guard(stamp_mutex_);
    return stamp_;
  }
  void SetStamp(const FileStamp& stamp) {
    std::lock_guard guard(stamp_mutex_);
    stamp_ = stamp;
  }

  template <typename F>
  void ForEachProperty(F&& f) const {
    for (int i = 0; i < static_cast<int>(props_.size()); ++i) {
      if (props_[i] != nullptr && !props_[i]->empty()) f(i, std::string_view(*props_[i]));
    }
  }

  // From the pool (store_cell.h): readers find it through the handle table
  // without holding the store alive.
  StoreCell& cell = TakeStoreCell();
  RwLock& lock = cell.lock;

  // Copies the number of entries into the cell, after every change of it.
  void SyncCount() { cell.count.store(index_.Size(), std::memory_order_relaxed); }
  std::mutex flush_mutex;

  std::string path;  // canonical native path; empty: read from a stream
  // Read from a file of the former format (no block index): the next flush
  // writes it in the current one, even without changes.
  bool old_format = false;
  int handle_count = 0;
  std::atomic<bool> modified{false};
  // LbCreate made a new dictionary on this path: this one may no longer
  // write it.
  std::atomic<bool> superseded{false};
  // Made by LbCreate with LB_MODE_TEMPORARY: no file until a flush asks,
  // never synced, never written by a close.
  bool temporary = false;
  const Handle* lock_owner = nullptr;  // LbLock holder, or none

  // Change log (guarded by `lock`; cleared by a flush, which holds
  // flush_mutex and `lock` shared, writers being held off).
  bool all_changed = false;  // made empty by LbCreate: every entry is new
  std::unordered_set<std::string> touched_keys;  // added, replaced or deleted
  uint64_t touched_properties = 0;               // bit per selector

 private:
  Index index_;
  Arena arena_;
  Block image_;
  size_t image_size_ = 0;
  std::array<const std::string*, 64> props_{};
  std::deque<std::string> prop_values_;  // every text ever set, never moved
  mutable std::mutex stamp_mutex_;
  FileStamp stamp_;  // the file as last read or written; size -1: none
};

}  // namespace lexibase
