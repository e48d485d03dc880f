#include "platform/system/pump.h"

#include <memory>
#include <mutex>

namespace platform::system {
namespace {

// The installed hook, swapped as a whole so PumpMessages can call it without
// holding the lock.
struct PumpState {
  std::mutex mutex;
  std::shared_ptr<const PumpHook> hook;
};

PumpState& State() {
  static PumpState* state = new PumpState;  // never destroyed: usable at exit
  return *state;
}

}  // namespace

PumpHook SetPumpHook(PumpHook hook) {
  auto next = hook ? std::make_shared<const PumpHook>(std::move(hook)) : nullptr;
  PumpState& state = State();
  std::shared_ptr<const PumpHook> previous;
  {
    std::lock_guard lock(state.mutex);
    previous = std::move(state.hook);
    state.hook = std::move(next);
  }
  return previous ? *previous : PumpHook();
}

void PumpMessages() {
  PumpState& state = State();
  std::shared_ptr<const PumpHook> hook;
  {
    std::lock_guard lock(state.mutex);
    hook = state.hook;
  }
  if (hook) (*hook)();
}

}  // namespace platform::system
