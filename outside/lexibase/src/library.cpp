#include "library.h"

#include "reserve.h"

namespace lexibase {
namespace {

constexpr int kSlotBits = 24;
constexpr uint64_t kSlotMask = (uint64_t{1} << kSlotBits) - 1;
// Generations stay below 2^38, so every handle is a positive intptr_t.
constexpr uint64_t kGenerationMask = (uint64_t{1} << 38) - 1;

}  // namespace

Library& Library::Get() {
  // Never destroyed: handles may still be used while the process exits.
  static Library* library = new Library;
  return *library;
}

std::shared_ptr<Handle> Library::Find(LbHandle h) {
  std::shared_lock lock(table_lock);
  if (FindLocked(h) == nullptr) return nullptr;
  return slots_[(static_cast<uint64_t>(h) & kSlotMask) - 1].handle;
}

Handle* Library::FindLocked(LbHandle h) const {
  if (h <= 0) return nullptr;
  const uint64_t value = static_cast<uint64_t>(h);
  const uint64_t index = (value & kSlotMask) - 1;
  if (index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[index];
  if (slot.handle == nullptr || slot.generation != (value >> kSlotBits)) return nullptr;
  return slot.handle.get();
}

LbHandle Library::Open(std::shared_ptr<Store> store) {
  auto handle = std::make_shared<Handle>();
  handle->store = std::move(store);
  std::unique_lock lock(table_lock);
  uint32_t index;
  if (!free_slots_.empty()) {
    index = free_slots_.back();
    free_slots_.pop_back();
  } else {
    if (slots_.size() >= kSlotMask - 1) throw std::bad_alloc();
    ReserveAtLeast(free_slots_, slots_.size() + 1);  // so Remove never allocates
    slots_.emplace_back();
    index = static_cast<uint32_t>(slots_.size() - 1);
  }
  Slot& slot = slots_[index];
  slot.generation = (slot.generation + 1) & kGenerationMask;
  if (slot.generation == 0) slot.generation = 1;
  slot.handle = std::move(handle);
  return static_cast<LbHandle>((slot.generation << kSlotBits) | (index + 1));
}

std::shared_ptr<Handle> Library::Remove(LbHandle h) {
  std::unique_lock lock(table_lock);
  if (FindLocked(h) == nullptr) return nullptr;
  const uint32_t index = static_cast<uint32_t>((static_cast<uint64_t>(h) & kSlotMask) - 1);
  std::shared_ptr<Handle> handle = std::move(slots_[index].handle);
  free_slots_.push_back(index);
  return handle;
}

std::shared_ptr<Store> Library::Registered(const std::string& path) {
  const auto it = registry_.find(path);
  if (it == registry_.end()) return nullptr;
  auto store = it->second.lock();
  if (store == nullptr) registry_.erase(it);
  return store;
}

void Library::Register(const std::shared_ptr<Store>& store) { registry_[store->path] = store; }

void Library::Unregister(const Store* store) {
  const auto it = registry_.find(store->path);
  if (it == registry_.end()) return;
  const auto current = it->second.lock();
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
    if (auto store = weak.lock(); store != nullptr && store->modified.load()) out.push_back(store);
  }
  return out;
}

}  // namespace lexibase
