#include "handle_registry.h"

#include <utility>

namespace stemora {

HandleRegistry& HandleRegistry::Get() {
  // Never destroyed: handles a caller still holds at exit stay valid for
  // the destructors of other libraries that may free them late.
  static HandleRegistry* registry = new HandleRegistry();
  return *registry;
}

intptr_t HandleRegistry::Add(std::unique_ptr<CHandleData> data) {
  if (!data) return 0;
  const intptr_t handle = reinterpret_cast<intptr_t>(data.get());
  std::lock_guard<std::mutex> lock(mu_);
  handles_.emplace(handle, std::move(data));
  return handle;
}

CHandleData* HandleRegistry::Find(intptr_t handle) const {
  if (handle == 0) return nullptr;
  std::lock_guard<std::mutex> lock(mu_);
  const auto it = handles_.find(handle);
  return it == handles_.end() ? nullptr : it->second.get();
}

bool HandleRegistry::Destroy(intptr_t handle) {
  std::unique_ptr<CHandleData> doomed;
  {
    std::lock_guard<std::mutex> lock(mu_);
    const auto it = handles_.find(handle);
    if (it == handles_.end()) return false;
    doomed = std::move(it->second);
    handles_.erase(it);
  }
  return true;  // `doomed` is freed outside the lock
}

size_t HandleRegistry::Count() const {
  std::lock_guard<std::mutex> lock(mu_);
  return handles_.size();
}

}  // namespace stemora
