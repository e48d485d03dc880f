// One process-wide replaceable function (internal): the pump, spawner and
// restart hooks. Swapped as a whole under a lock and called outside it, so
// a hook may itself replace hooks or call the function it stands behind.
#pragma once

#include <memory>
#include <mutex>

namespace platform::system::internal {

template <typename Function>
class HookSlot {
 public:
  // Installs `hook` (an empty function clears the slot) and returns the one
  // it replaces (empty when there was none).
  Function Set(Function hook) {
    auto next = hook ? std::make_shared<const Function>(std::move(hook)) : nullptr;
    std::shared_ptr<const Function> previous;
    {
      std::lock_guard lock(mutex_);
      previous = std::move(hook_);
      hook_ = std::move(next);
    }
    return previous ? *previous : Function();
  }

  // The installed hook, kept alive for the caller; null when none.
  std::shared_ptr<const Function> Get() {
    std::lock_guard lock(mutex_);
    return hook_;
  }

 private:
  std::mutex mutex_;
  std::shared_ptr<const Function> hook_;
};

}  // namespace platform::system::internal
