// Exported functions that read, change and walk the entries.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "api_internal.h"
#include "lexibase/lexibase.h"

using namespace lexibase;

namespace {

// Copies data as LbRead documents: as much as fits, a zero byte after it
// when there is room, and a zero byte last when the data was cut.
void CopyData(const RecordView& rec, void* out, int32_t size) {
  auto* buffer = static_cast<uint8_t*>(out);
  const size_t room = static_cast<size_t>(size);
  const size_t n = std::min<size_t>(rec.data_size, room);
  if (n != 0) std::memcpy(buffer, rec.data, n);
  // Callers pass only size > 0, so room - 1 is in range. Example: 3 data bytes into room 8 give n
  // = 3 and a zero at buffer[3]; 10 bytes into room 4 give n = 4, and buffer[3] becomes zero,
  // leaving 3 data bytes. Data exactly filling the room gets no zero.
  if (n < room) {
    buffer[n] = 0;
  } else if (n < rec.data_size) {
    buffer[room - 1] = 0;
  }
}

// The handle's position, brought within 0 .. count (a change through
// another handle may have shortened the dictionary).
size_t PositionOf(const Handle& h) {
  // The position word holds the handle's tag ORed with its index; the mask keeps the index.
  return std::min<size_t>(h.pos->load() & kPositionMask, h.store->Count());
}

// Overwrites the word without reading the old index, so a concurrent step is simply replaced.
void MoveTo(Handle& h, size_t pos) { h.pos->store(h.tag | pos, std::memory_order_relaxed); }

// Moves the handle to f(its position): atomically, since navigation moves
// positions without the store's lock.
template <typename F>
void MovePosition(Handle& h, F&& f) {
  uint64_t seen = h.pos->load();
  // On failure compare_exchange_weak reloads seen, so f is applied again to the newest index; f
  // may run several times and must have no side effects.
  while (!h.pos->compare_exchange_weak(seen, h.tag | f(seen & kPositionMask))) {
  }
}

// LbNext and LbPrevious: the position moved by `step` when the result is
// within the entries. Without any lock when the handle is live (positions
// and counts are read and changed atomically, library.h); an unknown
// handle fails as every reader does.
int32_t Step(LbHandle handle, int step) {
  Library& lib = Library::Get();
  Library::PositionView v;
  while (lib.ViewPosition(handle, &v)) {
    // Clamped as PositionOf does. With count 5, a step back from 5 (past the end) gives 4, the
    // last entry; a step forward from 4 fails, since 5 < 5 is false, and the handle stays.
    const uint64_t pos = std::min(v.word & kPositionMask, v.count);
    const bool moves = step > 0 ? pos + 1 < v.count : pos > 0 && v.count > 0;
    if (!moves) return 0;
    const uint64_t tag = v.word & ~kPositionMask;
    // A failed exchange means another thread moved this handle, and the loop views the handle
    // again to get a fresh count and word.
    if (v.cell->compare_exchange_strong(v.word, tag | (step > 0 ? pos + 1 : pos - 1))) return 1;
  }
  return Reading<int32_t>(handle, 0, [](Handle&) { return 0; });  // not live
}

// Tests for negatives before the cast, which would turn -1 into a huge index.
bool IsEntry(const Handle& h, int32_t position) {
  return position >= 0 && static_cast<size_t>(position) < h.store->Count();
}

int32_t StoreEntry(LbHandle handle, const char* key, const void* data, int32_t size,
                   bool must_exist) {
  // Null data is accepted only with size 0, storing empty data.
  if (key == nullptr || size < 0 || (size > 0 && data == nullptr)) return Fail(LB_ERR_ARGUMENT, 0);
  // strnlen stops one byte past the limit: a 70000-byte key measures 65536 and fails as too large.
  const size_t key_size = strnlen(key, LB_MAX_KEY_SIZE + 1);
  if (key_size > LB_MAX_KEY_SIZE || size > LB_MAX_DATA_SIZE) return Fail(LB_ERR_TOO_LARGE, 0);
  const std::string_view k(key, key_size);
  return Changing<int32_t>(handle, 0, true, [&](Handle& h) -> int32_t {
    Store& store = *h.store;
    const Index::Bound where = store.Find(k);
    if (must_exist && !where.found) return Fail(LB_ERR_NOT_FOUND, 0);
    // Only a new key grows the count; the limit keeps counts and positions within int32_t.
    if (!where.found && store.Count() >= INT32_MAX - 1) return Fail(LB_ERR_TOO_LARGE, 0);
    store.NoteKey(k);
    // Put returns the stored entry's position, where the handle now stands.
    MoveTo(h, store.Put(where, k, data, static_cast<size_t>(size)));
    store.modified = true;
    return 1;
  });
}

}  // namespace

extern "C" {

LEXIBASE_API int32_t LbAdd(LbHandle handle, const char* key, const void* data, int32_t size) {
  return StoreEntry(handle, key, data, size, false);
}

LEXIBASE_API int32_t LbPut(LbHandle handle, const char* key, const void* data, int32_t size) {
  return StoreEntry(handle, key, data, size, true);
}

LEXIBASE_API int32_t LbFind(LbHandle handle, const char* key, void* data, int32_t size) {
  if (key == nullptr) return Fail(LB_ERR_ARGUMENT, 0);
  return Reading<int32_t>(handle, 0, [&](Handle& h) -> int32_t {
    const Index::Bound b = h.store->Find(key);
    MoveTo(h, b.pos);
    if (!b.found) return 0;
    // The buffer is filled only on a hit.
    if (data != nullptr && size > 0) CopyData(h.store->Entry(b.pos), data, size);
    return 1;
  });
}

LEXIBASE_API int32_t LbRead(LbHandle handle, int32_t position, char* key, int32_t key_size,
                            void* data, int32_t data_size) {
  return Reading<int32_t>(handle, 0, [&](Handle& h) -> int32_t {
    if (!IsEntry(h, position)) return Fail(LB_ERR_POSITION, 0);
    const RecordView rec = h.store->Entry(static_cast<size_t>(position));
    if (key != nullptr && key_size > 0) {
      // One byte is kept for the terminator, so key_size 1 yields an empty text.
      const size_t n = std::min<size_t>(rec.key_size, static_cast<size_t>(key_size) - 1);
      if (n != 0) std::memcpy(key, rec.key, n);
      key[n] = '\0';
    }
    if (data != nullptr && data_size > 0) CopyData(rec, data, data_size);
    return 1;
  });
}

LEXIBASE_API int32_t LbFindPartial(LbHandle handle, const char* key) {
  if (key == nullptr) return Fail(LB_ERR_ARGUMENT, 0);
  return Reading<int32_t>(handle, 0, [&](Handle& h) -> int32_t {
    const std::string_view k(key);
    const Index::Bound b = h.store->Find(k);
    MoveTo(h, b.pos);
    if (b.found) return 2;
    // Every key beginning with k sorts directly after k, so the first greater key is the only one
    // to test. Keys "ab", "b" and the text "a" land on "ab" and give 1.
    if (b.pos < h.store->Count() && h.store->Entry(b.pos).Key().starts_with(k)) return 1;
    return 0;
  });
}

LEXIBASE_API int32_t LbDelete(LbHandle handle, int32_t position) {
  return Changing<int32_t>(handle, 0, true, [&](Handle& h) -> int32_t {
    if (!IsEntry(h, position)) return Fail(LB_ERR_POSITION, 0);
    const size_t count_before = h.store->Count();
    h.store->NoteKey(h.store->Entry(static_cast<size_t>(position)).Key());
    h.store->Erase(static_cast<size_t>(position));
    MovePosition(h, [&](size_t current) {
      // Clamps a stale index with the count before the erase. Count 5, handle at 3, delete 1: the
      // handle moves to 2, the same entry. Handle at 1, delete 1: it stays on 1, the entry that
      // followed. Handle at 5: it moves to 4, the new count.
      current = std::min(current, count_before);
      const size_t moved = current > static_cast<size_t>(position) ? current - 1 : current;
      return std::min(moved, h.store->Count());
    });
    h.store->modified = true;
    return 1;
  });
}

LEXIBASE_API int32_t LbPack(LbHandle handle, int32_t /*reserved*/) {
  return Changing<int32_t>(handle, 0, false, [](Handle& h) -> int32_t {
    // Entries are unchanged, so the dictionary is not marked changed.
    h.store->Compact();
    return 1;
  });
}

LEXIBASE_API int32_t LbCount(LbHandle handle) {
  return Reading<int32_t>(handle, 0,
                          [](Handle& h) { return static_cast<int32_t>(h.store->Count()); });
}

LEXIBASE_API int32_t LbGetDeletedCount(LbHandle handle) {
  // Reading still checks the handle, so an unknown one fails with its error.
  return Reading<int32_t>(handle, 0, [](Handle&) { return 0; });
}

LEXIBASE_API int32_t LbGetPosition(LbHandle handle) {
  Library::PositionView v;
  if (Library::Get().ViewPosition(handle, &v)) {
    // The same lock-free view as Step, clamped to the count.
    return static_cast<int32_t>(std::min(v.word & kPositionMask, v.count));
  }
  return Reading<int32_t>(handle, -1, [](Handle& h) { return static_cast<int32_t>(PositionOf(h)); });
}

LEXIBASE_API int32_t LbGetDataSize(LbHandle handle) {
  return Reading<int32_t>(handle, 0, [](Handle& h) -> int32_t {
    const size_t pos = PositionOf(h);
    // A position at count, after a miss past every key, stands on no entry.
    if (pos >= h.store->Count()) return Fail(LB_ERR_POSITION, 0);
    return static_cast<int32_t>(h.store->Entry(pos).data_size);
  });
}

LEXIBASE_API int32_t LbSetPosition(LbHandle handle, int32_t position) {
  return Reading<int32_t>(handle, 0, [&](Handle& h) -> int32_t {
    if (!IsEntry(h, position)) return Fail(LB_ERR_POSITION, 0);
    // Only the handle's position moves, so Reading suffices.
    MoveTo(h, static_cast<size_t>(position));
    return 1;
  });
}

LEXIBASE_API int32_t LbNext(LbHandle handle) { return Step(handle, 1); }

LEXIBASE_API int32_t LbPrevious(LbHandle handle) { return Step(handle, -1); }

}  // extern "C"
