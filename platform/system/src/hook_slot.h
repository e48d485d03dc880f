// One process-wide replaceable function (internal): the pump, spawner and
// restart hooks. Swapped as a whole under a lock and called outside it, so
// a hook may itself replace hooks or call the function it stands behind.
#pragma once

#include <atomic>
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
      installed_.store(hook_ != nullptr, std::memory_order_release);
    }
    return previous ? *previous : Function();
  }

  // The installed hook, kept alive for the caller; null when none. The
  // engine asks for the pump between its stages, where mostly none is
  // installed: that answer is read without the lock, as if asked just
  // before a hook being installed meanwhile.
  std::shared_ptr<const Function> Get() {
    if (!installed_.load(std::memory_order_acquire)) return nullptr;
    std::lock_guard lock(mutex_);
    return hook_;
  }

 private:
  std::mutex mutex_;
  std::shared_ptr<const Function> hook_;
  std::atomic<bool> installed_{false};  // hook_ is not null; written under the lock
};

}  // namespace platform::system::internal
