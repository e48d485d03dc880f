#include "platform/system/named_mutex.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace platform::system {
namespace {

// One named mutex. Guarded by the table's mutex; `released` is signalled
// when the owner lets go.
struct Entry {
  std::thread::id owner;  // default id: nobody holds it
  int depth = 0;          // times the owner has locked it
  int waiters = 0;        // threads waiting in LockNamedMutex
  int handles = 0;        // NamedMutexHandle objects that keep the entry
  std::condition_variable released;
};

bool IsIdle(const Entry& entry) { return entry.depth == 0 && entry.waiters == 0 && entry.handles == 0; }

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

// The three operations on an entry, under the table's lock.
void LockEntry(Entry& entry, std::unique_lock<std::mutex>& lock) {
  const auto me = std::this_thread::get_id();
  if (entry.depth > 0 && entry.owner == me) {
    ++entry.depth;
    return;
  }
  ++entry.waiters;
  entry.released.wait(lock, [&] { return entry.depth == 0; });
  --entry.waiters;
  entry.owner = me;
  entry.depth = 1;
}

bool TryLockEntry(Entry& entry) {
  const auto me = std::this_thread::get_id();
  if (entry.depth > 0 && entry.owner != me) return false;  // held, so it was not idle
  entry.owner = me;
  ++entry.depth;
  return true;
}

bool UnlockEntry(Table& table, Entry& entry) {
  if (entry.depth == 0 || entry.owner != std::this_thread::get_id()) return false;
  if (--entry.depth > 0) return true;
  entry.owner = std::thread::id();
  if (entry.waiters > 0) {
    entry.released.notify_one();
  } else if (IsIdle(entry)) {
    Released(table);
  }
  return true;
}

}  // namespace

void LockNamedMutex(std::string_view name) {
  Table& table = TheTable();
  std::unique_lock lock(table.mutex);
  LockEntry(FindOrAdd(table, name), lock);
}

bool TryLockNamedMutex(std::string_view name) {
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  return TryLockEntry(FindOrAdd(table, name));
}

bool UnlockNamedMutex(std::string_view name) {
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  auto it = table.entries.find(name);
  if (it == table.entries.end()) return false;
  return UnlockEntry(table, *it->second);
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

void NamedMutexHandle::Lock() {
  Table& table = TheTable();
  std::unique_lock lock(table.mutex);
  LockEntry(*static_cast<Entry*>(entry_), lock);
}

bool NamedMutexHandle::TryLock() {
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  return TryLockEntry(*static_cast<Entry*>(entry_));
}

bool NamedMutexHandle::Unlock() {
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  return UnlockEntry(table, *static_cast<Entry*>(entry_));
}

NamedMutexGuard::NamedMutexGuard(std::string_view name) : name_(name) {
  LockNamedMutex(name_);
}

NamedMutexGuard::~NamedMutexGuard() { UnlockNamedMutex(name_); }

}  // namespace platform::system
