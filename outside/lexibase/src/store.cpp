#include "store.h"

#include <cstring>
#include <utility>

#include "lexibase/lexibase.h"
#include "reserve.h"

namespace lexibase {

size_t Store::Put(const Index::Bound& where, std::string_view key, const void* data, size_t size) {
  if (where.found) {
    const uint8_t* old_rec = index_.At(where.pos);
    const RecordView old = DecodeRecord(old_rec);
    if (old.data_size == size && !InImage(old_rec)) {
      // Same size: overwrite in place. The record is in memory this store
      // owns (the file buffer or the arena), and writers run alone.
      if (size != 0) std::memmove(const_cast<uint8_t*>(old.data), data, size);
      return where.pos;
    }
    const size_t rec_size = EncodedRecordSize(key.size(), size);
    uint8_t* rec = arena_.Allocate(rec_size);
    EncodeRecord(rec, key, data, size);
    index_.Replace(where, rec);
    arena_.AddLive(rec_size);
    if (!InImage(old_rec)) arena_.Release(old.total_size);
  } else {
    const size_t rec_size = EncodedRecordSize(key.size(), size);
    uint8_t* rec = arena_.Allocate(rec_size);
    EncodeRecord(rec, key, data, size);
    index_.Insert(where, KeyPrefix(key.data(), key.size()), rec);
    arena_.AddLive(rec_size);
    SyncCount();
  }
  if (arena_.WantsCompaction()) {
    try {
      Compact();
    } catch (const std::bad_alloc&) {
      // Compaction only saves memory; the entry is stored either way.
    }
  }
  return where.pos;
}

void Store::Erase(size_t pos) {
  const uint8_t* rec = index_.At(pos);
  const uint32_t size = DecodeRecord(rec).total_size;
  index_.Erase(pos);
  SyncCount();
  if (!InImage(rec)) arena_.Release(size);
}

void Store::Compact() {
  arena_.Compact([this](uint8_t* out) {
    index_.Remap([this, &out](const uint8_t* rec) {
      if (InImage(rec)) return rec;  // the image stays; only the arena moves
      const uint32_t size = DecodeRecord(rec).total_size;
      std::memcpy(out, rec, size);
      const uint8_t* moved = out;
      out += size;
      return moved;
    });
  });
}

void Store::TakeContents(Store& other) {
  // The texts are copied first (the only step that can throw); texts
  // handed out before stay where they are.
  std::array<const std::string*, 64> taken{};
  for (size_t i = 0; i < taken.size(); ++i) {
    if (other.props_[i] == nullptr) continue;
    prop_values_.emplace_back(*other.props_[i]);
    taken[i] = &prop_values_.back();
  }
  index_.Swap(other.index_);
  arena_.Swap(other.arena_);
  image_.swap(other.image_);
  std::swap(image_size_, other.image_size_);
  old_format = other.old_format;
  props_ = taken;
  SyncCount();
  other.SyncCount();
}

const char* Store::Property(int selector) const {
  const std::string* value = props_[static_cast<size_t>(selector)];
  return value == nullptr ? "" : value->c_str();
}

void Store::SetProperty(int selector, std::string_view text) {
  const std::string*& slot = props_[static_cast<size_t>(selector)];
  if (slot != nullptr && *slot == text) return;
  prop_values_.emplace_back(text);  // a deque: earlier texts do not move
  slot = &prop_values_.back();
}

}  // namespace lexibase
