/*
 * Keeps a process-wide, mutex-guarded map from class name to every registered ClassInfo with that
 * name, so objects can be created by name. Register appends, Unregister removes by address and
 * drops emptied names, and Find and Create use the earliest copy still present.
 */
#include "platform/archive/serializable.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>
#include <algorithm>

namespace platform::archive {
namespace {

struct Registry {
  std::mutex mutex;
  // Every live copy of a class, first registered first; a copy leaves when
  // the library holding it is unloaded.
  std::map<std::string, std::vector<const ClassInfo*>, std::less<>> classes;
};

Registry& TheRegistry() {
  static Registry* r = new Registry();  // never destroyed: used at exit
  return *r;
}

}  // namespace

Serializable::~Serializable() = default;

// Returns true only when no other copy of the name is registered. A later copy is still stored, so
// it takes over once the earlier ones unregister.
bool ClassRegistry::Register(const ClassInfo& info) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto& copies = r.classes[info.name];
  copies.push_back(&info);
  return copies.size() == 1;
}

// Removes by address, so a same-named copy at another address stays. An unknown name does nothing.
void ClassRegistry::Unregister(const ClassInfo& info) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.classes.find(info.name);
  if (it == r.classes.end()) return;
  auto& copies = it->second;
  copies.erase(std::remove(copies.begin(), copies.end(), &info), copies.end());
  if (copies.empty()) r.classes.erase(it);
}

const ClassInfo* ClassRegistry::Find(std::string_view name) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.classes.find(name);
  return it == r.classes.end() ? nullptr : it->second.front();
}

// Returns null for an unknown name; the caller owns the created object.
std::unique_ptr<Serializable> ClassRegistry::Create(std::string_view name) {
  const ClassInfo* info = Find(name);
  return info ? std::unique_ptr<Serializable>(info->create()) : nullptr;
}

}  // namespace platform::archive
