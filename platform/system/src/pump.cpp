#include "platform/system/pump.h"

#include "hook_slot.h"

namespace platform::system {
namespace {

internal::HookSlot<PumpHook>& Slot() {
  static auto* slot = new internal::HookSlot<PumpHook>;  // never destroyed: usable at exit
  return *slot;
}

}  // namespace

PumpHook SetPumpHook(PumpHook hook) { return Slot().Set(std::move(hook)); }

void PumpMessages() {
  if (const auto hook = Slot().Get()) (*hook)();
}

}  // namespace platform::system
