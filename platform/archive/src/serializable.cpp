#include "platform/archive/serializable.h"

#include <map>
#include <mutex>
#include <string>

namespace platform::archive {
namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, const ClassInfo*, std::less<>> classes;
};

Registry& TheRegistry() {
  static Registry* r = new Registry();  // never destroyed: used at exit
  return *r;
}

}  // namespace

Serializable::~Serializable() = default;

bool ClassRegistry::Register(const ClassInfo& info) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  return r.classes.emplace(info.name, &info).second;
}

const ClassInfo* ClassRegistry::Find(std::string_view name) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.classes.find(name);
  return it == r.classes.end() ? nullptr : it->second;
}

std::unique_ptr<Serializable> ClassRegistry::Create(std::string_view name) {
  const ClassInfo* info = Find(name);
  return info ? std::unique_ptr<Serializable>(info->create()) : nullptr;
}

}  // namespace platform::archive
