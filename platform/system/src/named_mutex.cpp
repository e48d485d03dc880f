#include "platform/system/named_mutex.h"

#include <condition_variable>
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
  std::condition_variable released;
};

// Invariant: an entry is in the map only while it is held or waited for.
struct Table {
  std::mutex mutex;
  std::unordered_map<std::string, std::unique_ptr<Entry>> entries;
};

Table& TheTable() {
  static Table* table = new Table;  // never destroyed: usable at exit
  return *table;
}

Entry& FindOrAdd(Table& table, std::string_view name) {
  auto it = table.entries.find(std::string(name));
  if (it == table.entries.end())
    it = table.entries.emplace(std::string(name), std::make_unique<Entry>()).first;
  return *it->second;
}

}  // namespace

void LockNamedMutex(std::string_view name) {
  Table& table = TheTable();
  const auto me = std::this_thread::get_id();
  std::unique_lock lock(table.mutex);
  Entry& entry = FindOrAdd(table, name);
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

bool TryLockNamedMutex(std::string_view name) {
  Table& table = TheTable();
  const auto me = std::this_thread::get_id();
  std::lock_guard lock(table.mutex);
  Entry& entry = FindOrAdd(table, name);
  if (entry.depth > 0 && entry.owner != me) return false;
  entry.owner = me;
  ++entry.depth;
  return true;
}

bool UnlockNamedMutex(std::string_view name) {
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  auto it = table.entries.find(std::string(name));
  if (it == table.entries.end()) return false;
  Entry& entry = *it->second;
  if (entry.depth == 0 || entry.owner != std::this_thread::get_id()) return false;
  if (--entry.depth > 0) return true;
  entry.owner = std::thread::id();
  if (entry.waiters > 0)
    entry.released.notify_one();
  else
    table.entries.erase(it);
  return true;
}

NamedMutexGuard::NamedMutexGuard(std::string_view name) : name_(name) {
  LockNamedMutex(name_);
}

NamedMutexGuard::~NamedMutexGuard() { UnlockNamedMutex(name_); }

}  // namespace platform::system
