/*
 * Keeps the table of live handles and the by-path and by-name maps of open stores. Open and Remove
 * change slots with table_lock held exclusively, and Find looks a handle up with it held shared. A
 * handle value packs the slot's generation above the slot index, so the value of a closed handle
 * no longer matches its slot. Both maps hold weak pointers, and entries of stores that are gone
 * are dropped when next met.
 */
#include "library.h"

#include "reserve.h"

namespace lexibase {
namespace {

// Generations stay below 2^38, so every handle is a positive intptr_t.
constexpr uint64_t kGenerationMask = (uint64_t{1} << 38) - 1;

}  // namespace

std::shared_ptr<Handle> Library::Find(LbHandle h) {
  std::shared_lock lock(table_lock);
  Slot* slot = SlotOf(h);
  if (slot == nullptr || slot->value.load(std::memory_order_relaxed) != h) return nullptr;
  return slot->owner;
}

LbHandle Library::Open(std::shared_ptr<Store> store, bool read_only) {
  auto handle = std::make_shared<Handle>();
  handle->store = std::move(store);
  handle->read_only = read_only;
  std::unique_lock lock(table_lock);
  uint32_t index;
  if (!free_slots_.empty()) {
    index = free_slots_.back();
    free_slots_.pop_back();
  } else {
    // The limit keeps every slot index + 1 within the low kSlotBits of a handle value.
    if (slot_count_ >= kSlotMask - 1) throw std::bad_alloc();
    const uint64_t j = slot_count_ + kFirstChunk;
    // For index 0, j = 64 gives chunk 0. For index 64, j = 128 gives bit widths 8 − 7, so chunk 1,
    // whose 128 slots are made when its first slot is needed.
    const size_t chunk = static_cast<size_t>(std::bit_width(j)) - std::bit_width(kFirstChunk);
    if (chunks_[chunk].load(std::memory_order_relaxed) == nullptr) {
      chunks_[chunk].store(new Slot[kFirstChunk << chunk], std::memory_order_release);
    }
    ReserveAtLeast(free_slots_, slot_count_ + 1);  // so Remove never allocates
    index = slot_count_++;
  }
  Slot& slot = *SlotOf(static_cast<LbHandle>(index + 1));
  // Each use of the slot gets a new generation, wrapping within 38 bits and skipping 0, so the
  // value of an earlier handle on this slot differs from the new one.
  slot.generation = (slot.generation + 1) & kGenerationMask;
  if (slot.generation == 0) slot.generation = 1;
  handle->tag = (slot.generation & kPositionMask) << 32;
  handle->pos = &slot.pos;
  slot.pos.store(handle->tag);  // on the first entry
  slot.handle.store(handle.get());
  slot.cell.store(&handle->store->cell);
  slot.owner = std::move(handle);
  // For example, slot index 0 with generation 1 gives (1 << 24) | 1 = 16777217.
  const LbHandle h = static_cast<LbHandle>((slot.generation << kSlotBits) | (index + 1));
  slot.value.store(h);
  NoteChange();
  return h;
}

std::shared_ptr<Handle> Library::Remove(LbHandle h) {
  std::unique_lock lock(table_lock);
  Slot* slot = SlotOf(h);
  if (slot == nullptr || slot->value.load(std::memory_order_relaxed) != h) return nullptr;
  slot->value.store(0);  // first: readers that enter from now on turn back
  std::shared_ptr<Handle> handle = std::move(slot->owner);
  // The slot keeps its generation, which the next Open on it raises.
  free_slots_.push_back(static_cast<uint32_t>((static_cast<uint64_t>(h) & kSlotMask) - 1));
  NoteChange();
  return handle;
}

std::shared_ptr<Store> Library::Registered(const std::string& path) {
  const auto it = registry_.find(path);
  if (it == registry_.end()) return nullptr;
  auto store = it->second.lock();
  // Dropped here because its store is gone.
  if (store == nullptr) registry_.erase(it);
  return store;
}

void Library::Register(const std::shared_ptr<Store>& store) { registry_[store->path] = store; }

void Library::Unregister(const Store* store) {
  const auto it = registry_.find(store->path);
  if (it == registry_.end()) return;
  const auto current = it->second.lock();
  // A newer store registered under the same path keeps its entry.
  if (current == nullptr || current.get() == store) registry_.erase(it);
}

std::shared_ptr<Store> Library::ByAlias(const std::string& name) {
  const auto it = aliases_.find(name);
  if (it == aliases_.end()) return nullptr;
  auto store = it->second.lock();
  // Only a store still registered under its own path is shared by name.
  if (store == nullptr || Registered(store->path) != store) {
    aliases_.erase(it);
    return nullptr;
  }
  return store;
}

void Library::RememberAlias(const std::string& name, const std::shared_ptr<Store>& store) {
  if (aliases_.size() > 4096) aliases_.clear();  // names of closed files pile up otherwise
  aliases_[name] = store;
}

std::vector<std::shared_ptr<Store>> Library::ChangedStores() {
  std::vector<std::shared_ptr<Store>> out;
  for (const auto& [path, weak] : registry_) {
    // Stores already gone are skipped here but not erased.
    if (auto store = weak.lock(); store != nullptr && store->modified.load()) out.push_back(store);
  }
  return out;
}

}  // namespace lexibase
