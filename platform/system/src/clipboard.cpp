/*
 * Answers clipboard-text requests through one process-wide replaceable hook; without one
 * installed, ClipboardText reports no text.
 */
#include "platform/system/clipboard.h"

#include "hook_slot.h"

namespace platform::system {
namespace {

internal::HookSlot<ClipboardTextHook>& Slot() {
  // Never freed, so calls during shutdown still find it.
  static auto* slot = new internal::HookSlot<ClipboardTextHook>;  // never destroyed
  return *slot;
}

}  // namespace

ClipboardTextHook SetClipboardTextHook(ClipboardTextHook hook) {
  return Slot().Set(std::move(hook));
}

std::optional<std::string> ClipboardText() {
  if (const auto hook = Slot().Get()) return (*hook)();
  return std::nullopt;
}

}  // namespace platform::system
