#include "platform/system/clipboard.h"

#include "hook_slot.h"

namespace platform::system {
namespace {

internal::HookSlot<ClipboardTextHook>& Slot() {
  static auto* slot = new internal::HookSlot<ClipboardTextHook>;  // never destroyed: usable at exit
  return *slot;
}

}  // namespace

ClipboardTextHook SetClipboardTextHook(ClipboardTextHook hook) {
  return Slot().Set(std::move(hook));
}

bool ReadClipboardText(std::string* text) {
  const auto hook = Slot().Get();
  if (!hook) return false;
  std::string read;
  if (!(*hook)(&read)) return false;
  *text = std::move(read);
  return true;
}

}  // namespace platform::system
