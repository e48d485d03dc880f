// Process-wide state of the library: live handles, open files, last error.
//
// Locking. No lock here is held while another store's lock is awaited, so
// work on one dictionary (a long flush, a large open) never stalls another:
//   table_lock   (RwLock) guards the handle slots only; it is held just long
//                enough to find a handle or to put one in or take it out,
//                never while a store lock is awaited;
//   open_mutex   guards the path registry and Store::handle_count; held for
//                registry look-ups and changes only, never across reading or
//                writing a file;
//   Store::lock  guards one store's contents (store.h), and each Handle's
//                keep text.
// A handle value encodes a slot and that slot's generation, so a closed or
// made-up handle finds no live Handle. Handles are never handed out twice.
// An operation keeps its Handle alive while it runs, so a concurrent
// LbClose cannot free it under the operation: changes by a shared_ptr taken
// under the table lock; readers without any table lock, by entering the
// store's lock and then seeing the slot still hold their handle
// (FindReading). LbClose clears the slot, then takes the store's lock
// alone before it lets go of the Handle, so a reader that saw the slot
// unchanged after entering is waited for. Navigation takes no lock at all:
// it reads the slot's position and the store cell's count (both never
// freed) between two looks at the slot's value (ViewPosition), and moves
// the position by compare-and-swap on a word that carries the slot's
// generation, which a handle that reuses the slot does not share.
//
// Slots never move: they live in chunks that are never freed (each twice
// the size of the one before), so readers may look at a slot while another
// thread adds or takes out handles.
#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>  // std::shared_lock over RwLock
#include <string>
#include <unordered_map>
#include <vector>

#include "lexibase/lexibase.h"
#include "rw_lock.h"
#include "store.h"
#include "store_cell.h"

namespace lexibase {

// One open handle: a store and a position of its own.
struct Handle {
  std::shared_ptr<Store> store;
  // The position lives in the handle's slot (which is never freed), so that
  // navigation can move it without entering the store's lock: `tag` (the
  // slot's generation, low 32 bits, in the high half) | entry index, or
  // Count() after the last entry. Changed by compare-and-swap wherever it
  // depends on the position before.
  std::atomic<uint64_t>* pos = nullptr;
  uint64_t tag = 0;
  // Property 17 (guarded by the store's lock): the current text, and every
  // text it held, so a pointer handed out stays valid until the handle
  // closes.
  const std::string* keep = nullptr;
  std::vector<std::unique_ptr<std::string>> keep_values;
  // Opened with LB_MODE_READ_ONLY: no change of the dictionary's entries,
  // properties or changed state goes through this handle. Set before the
  // handle is handed out, never changed afterwards.
  bool read_only = false;
};

class Library {
 public:
  static Library& Get();

  RwLock table_lock;
  std::mutex open_mutex;

  // The live handle of value `h`, or null (takes table_lock shared).
  std::shared_ptr<Handle> Find(LbHandle h);

  // For readers, without the table lock: the live handle of value `h` with
  // its store's lock entered shared (the caller leaves it), or null when
  // `h` is not live or a writer holds or awaits the store's lock (then the
  // caller takes the way through Find).
  Handle* FindReading(LbHandle h) const;

  // For navigation, without any lock: the position word of live handle `h`
  // (Handle::pos), where it lives, and its store's count, all read while `h`
  // was live; false when it is not (or was closed meanwhile).
  struct PositionView {
    std::atomic<uint64_t>* cell;
    uint64_t word;
    uint64_t count;
  };
  bool ViewPosition(LbHandle h, PositionView* view) const;

  // Makes a handle on `store`, read-only when asked. Throws std::bad_alloc.
  LbHandle Open(std::shared_ptr<Store> store, bool read_only = false);

  // Takes the handle out of the table; null when it is not live.
  std::shared_ptr<Handle> Remove(LbHandle h);

  // Registry of dictionaries open by path (caller holds open_mutex).
  std::shared_ptr<Store> Registered(const std::string& path);
  void Register(const std::shared_ptr<Store>& store);
  void Unregister(const Store* store);

  // The registered store a name (as the caller gave it, made absolute) led
  // to last time, or null; and remembering it (caller holds open_mutex).
  // The caller checks that the name still leads to the store's file.
  std::shared_ptr<Store> ByAlias(const std::string& name);
  void RememberAlias(const std::string& name, const std::shared_ptr<Store>& store);

  // Every registered store that awaits a flush (caller holds open_mutex).
  std::vector<std::shared_ptr<Store>> ChangedStores();

  void SetError(int code) { last_error_.store(code, std::memory_order_relaxed); }
  int LastError() const { return last_error_.load(std::memory_order_relaxed); }

  // Counts what may change an answer (LbChangeCount): called once a change
  // is complete, so a count read before a series of reads that is still
  // the count after them vouches for every answer in between.
  void NoteChange() { changes_.fetch_add(1, std::memory_order_acq_rel); }
  uint64_t Changes() const { return changes_.load(std::memory_order_acquire); }

 private:
  struct Slot {
    // Read by readers without table_lock; written under it alone. `value`
    // is set last when a handle goes in and cleared first when it goes out.
    std::atomic<LbHandle> value{0};  // the live handle's value; 0: none
    std::atomic<Handle*> handle{nullptr};
    std::atomic<StoreCell*> cell{nullptr};  // the handle's store's
    std::atomic<uint64_t> pos{0};           // Handle::pos
    // Guarded by table_lock.
    uint64_t generation = 0;
    std::shared_ptr<Handle> owner;
  };
  // A handle value: generation << kSlotBits | slot index + 1.
  static constexpr int kSlotBits = 24;
  static constexpr uint64_t kSlotMask = (uint64_t{1} << kSlotBits) - 1;
  static constexpr size_t kFirstChunk = 64;  // slots of chunk 0
  static constexpr size_t kChunks = 19;      // room for every slot number

  // The slot of a handle value, or null when it was never made.
  Slot* SlotOf(LbHandle h) const;

  std::array<std::atomic<Slot*>, kChunks> chunks_{};
  uint32_t slot_count_ = 0;  // slots made so far (table_lock)
  std::vector<uint32_t> free_slots_;
  std::unordered_map<std::string, std::weak_ptr<Store>> registry_;
  std::unordered_map<std::string, std::weak_ptr<Store>> aliases_;
  std::atomic<int> last_error_{LB_OK};
  std::atomic<uint64_t> changes_{0};
};

// Inline: every read of an entry goes through these.
inline Library& Library::Get() {
  // Never destroyed: handles may still be used while the process exits.
  static Library* library = new Library;
  return *library;
}

inline Library::Slot* Library::SlotOf(LbHandle h) const {
  if (h <= 0) return nullptr;
  const uint64_t index = (static_cast<uint64_t>(h) & kSlotMask) - 1;
  if (index >= kSlotMask) return nullptr;  // slot bits 0
  // Chunk k holds the slots whose index + kFirstChunk lies in
  // [kFirstChunk << k, kFirstChunk << (k + 1)).
  const uint64_t j = index + kFirstChunk;
  const size_t chunk = static_cast<size_t>(std::bit_width(j) - std::bit_width(kFirstChunk));
  Slot* slots = chunks_[chunk].load(std::memory_order_acquire);
  return slots == nullptr ? nullptr : &slots[j - (kFirstChunk << chunk)];
}

inline Handle* Library::FindReading(LbHandle h) const {
  Slot* slot = SlotOf(h);
  if (slot == nullptr || slot->value.load() != h) return nullptr;
  // Read between the two looks at `value`: the lock and the handle that
  // were put in before `h` was, and not yet changed by a later handle.
  RwLock* lock = &slot->cell.load()->lock;
  Handle* handle = slot->handle.load();
  if (!lock->try_lock_shared()) return nullptr;
  // Still `h` after entering: LbClose has not yet cleared the slot, so its
  // exclusive turn on this lock (before it frees the Handle) waits for us.
  if (slot->value.load() == h) return handle;
  lock->unlock_shared();
  return nullptr;
}

inline bool Library::ViewPosition(LbHandle h, PositionView* view) const {
  Slot* slot = SlotOf(h);
  if (slot == nullptr || slot->value.load() != h) return false;
  view->cell = &slot->pos;
  view->word = slot->pos.load();
  view->count = slot->cell.load()->count.load();
  // Still `h`: everything read belonged to it (slot and cell are never
  // freed, and are given to another handle or store only after `value`
  // changed).
  return slot->value.load() == h;
}

// The parts of a position word (Handle::pos).
inline constexpr uint64_t kPositionMask = 0xFFFFFFFF;

// Sets the library's last error and returns `result`.
template <typename T>
T Fail(int code, T result) {
  Library::Get().SetError(code);
  return result;
}

}  // namespace lexibase
