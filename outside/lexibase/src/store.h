// The contents of one open dictionary: entries, properties, file state.
//
// A Store is shared by every handle open on the same dictionary
// (std::shared_ptr). Its contents (index, arena, properties, lock owner)
// are guarded by the library lock: const members need it shared, the
// others alone. `path`, `stamp` and `handle_count` are guarded by the
// library's open mutex; `modified` is atomic. Changing members throw
// std::bad_alloc before changing anything.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arena.h"
#include "file_io.h"
#include "index.h"
#include "record.h"

namespace lexibase {

struct Handle;

class Store {
 public:
  static constexpr int kKeepProperty = 17;  // belongs to the handle, never stored

  Store() = default;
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

  // For the file reader and writer.
  Index& index() { return index_; }
  const Index& index() const { return index_; }
  Arena& arena() { return arena_; }

  template <typename F>
  void ForEachProperty(F&& f) const {
    for (int i = 0; i < static_cast<int>(props_.size()); ++i) {
      if (props_[i] != nullptr && !props_[i]->empty()) f(i, std::string_view(*props_[i]));
    }
  }

  std::string path;  // canonical native path; empty: read from a stream
  FileStamp stamp;   // the file as last read or written
  int handle_count = 0;
  std::atomic<bool> modified{false};
  const Handle* lock_owner = nullptr;  // LbLock holder, or none

 private:
  Index index_;
  Arena arena_;
  std::array<const std::string*, 64> props_{};
  std::vector<std::unique_ptr<std::string>> prop_values_;
};

}  // namespace lexibase
