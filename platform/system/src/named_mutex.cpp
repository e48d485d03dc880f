#include "platform/system/named_mutex.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace platform::system {
namespace {

// One named mutex. `mutex` is the lock itself, taken and released without
// the table's lock, so a handle's lock costs one uncontended mutex
// operation. `owner` and `depth` mirror it: written only by the thread that
// holds `mutex`, read by others (the ownership test, IsIdle under the
// table's lock). `waiters` and `handles` are guarded by the table's mutex.
struct Entry {
  std::recursive_mutex mutex;
  std::atomic<std::thread::id> owner{};  // default id: nobody holds it
  std::atomic<int> depth{0};             // times the owner has locked it
  int waiters = 0;                       // threads on their way to the lock by name
  int handles = 0;                       // NamedMutexHandle objects that keep the entry
};

// An entry is dropped only when idle. A thread locking by name counts as a
// waiter from finding the entry until it holds it (depth > 0), and a handle
// keeps its entry, so an entry is never dropped under a holder or a waiter.
bool IsIdle(const Entry& entry) {
  return entry.depth.load(std::memory_order_acquire) == 0 && entry.waiters == 0 &&
         entry.handles == 0;
}

// Names are looked up as they come, without a copy.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Entries that nobody holds or waits for stay in the map for the next lock
// of the same name (a dictionary locks its mutex for every look-up, and
// making and dropping the entry each time cost more than the look-up);
// once more than kMaxIdle are idle they are all dropped, so the table does
// not grow with names no longer in use.
constexpr size_t kMaxIdle = 64;

// Invariant: `idle` counts the entries of the map for which IsIdle holds.
struct Table {
  std::mutex mutex;
  std::unordered_map<std::string, std::unique_ptr<Entry>, NameHash, std::equal_to<>> entries;
  size_t idle = 0;
};

Table& TheTable() {
  static Table* table = new Table;  // never destroyed: usable at exit
  return *table;
}

// The entry of `name`, no longer counted idle: the caller is about to hold
// it or wait for it.
Entry& FindOrAdd(Table& table, std::string_view name) {
  auto it = table.entries.find(name);
  if (it == table.entries.end()) {
    it = table.entries.emplace(std::string(name), std::make_unique<Entry>()).first;
  } else if (IsIdle(*it->second)) {
    --table.idle;
  }
  return *it->second;
}

// Counts an entry that has just become idle; drops every idle entry once
// there are too many.
void Released(Table& table) {
  if (++table.idle <= kMaxIdle) return;
  std::erase_if(table.entries, [](const auto& item) { return IsIdle(*item.second); });
  table.idle = 0;
}

// The bookkeeping of a level just taken by the calling thread.
void Took(Entry& entry) {
  if (entry.depth.load(std::memory_order_relaxed) == 0) {
    entry.owner.store(std::this_thread::get_id(), std::memory_order_relaxed);
  }
  entry.depth.fetch_add(1, std::memory_order_release);
}

// Releases one level of the calling thread's lock; false when it holds none.
// Only the holder can see its own id in `owner`, so the test needs no lock.
bool UnlockEntry(Entry& entry) {
  if (entry.owner.load(std::memory_order_relaxed) != std::this_thread::get_id()) return false;
  if (entry.depth.load(std::memory_order_relaxed) == 1) {
    entry.owner.store(std::thread::id(), std::memory_order_relaxed);
  }
  entry.depth.fetch_sub(1, std::memory_order_release);
  entry.mutex.unlock();
  return true;
}

}  // namespace

void LockNamedMutex(std::string_view name) {
  Table& table = TheTable();
  Entry* entry = nullptr;
  {
    std::lock_guard lock(table.mutex);
    entry = &FindOrAdd(table, name);
    ++entry->waiters;
  }
  entry->mutex.lock();
  Took(*entry);
  std::lock_guard lock(table.mutex);
  --entry->waiters;  // held now (depth > 0): still not idle
}

bool TryLockNamedMutex(std::string_view name) {
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  Entry& entry = FindOrAdd(table, name);
  if (!entry.mutex.try_lock()) return false;  // held by another thread, so it was not idle
  Took(entry);
  return true;
}

bool UnlockNamedMutex(std::string_view name) {
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  auto it = table.entries.find(name);
  if (it == table.entries.end()) return false;
  Entry& entry = *it->second;
  if (!UnlockEntry(entry)) return false;
  if (IsIdle(entry)) Released(table);
  return true;
}

NamedMutexHandle::NamedMutexHandle(std::string_view name) : name_(name) {
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  Entry& entry = FindOrAdd(table, name_);
  ++entry.handles;
  entry_ = &entry;
}

NamedMutexHandle::~NamedMutexHandle() {
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  Entry& entry = *static_cast<Entry*>(entry_);
  --entry.handles;
  if (IsIdle(entry)) Released(table);
}

// The handle keeps its entry (handles > 0: never idle, never dropped), so
// its operations go to the entry's mutex without the table.
void NamedMutexHandle::Lock() {
  Entry& entry = *static_cast<Entry*>(entry_);
  entry.mutex.lock();
  Took(entry);
}

bool NamedMutexHandle::TryLock() {
  Entry& entry = *static_cast<Entry*>(entry_);
  if (!entry.mutex.try_lock()) return false;
  Took(entry);
  return true;
}

bool NamedMutexHandle::Unlock() { return UnlockEntry(*static_cast<Entry*>(entry_)); }

NamedMutexGuard::NamedMutexGuard(std::string_view name) : name_(name) {
  LockNamedMutex(name_);
}

NamedMutexGuard::~NamedMutexGuard() { UnlockNamedMutex(name_); }

}  // namespace platform::system
