/*
 * Keeps the dialog-status register. Find reads a stored window id and keeps it only when the
 * window service confirms a live suite window; otherwise it deletes the entry. Activate and Close
 * both go through Find, so a stale value is never raised or asked to close. Set sends the two
 * request values to Close or Activate and passes any other value to Write, where 0 deletes the
 * entry.
 */
#include "user_interface/dialog_status.h"

#include <limits>

#include "qob/common/processes.h"

namespace lingoport {

using platform::ui::WindowId;

WindowId DialogStatusRegister::Find(std::string_view name) {
  const int32_t value = store_.Read(name);
  if (value <= 0) return 0;
  // A stored 1 is never accepted as a window, so it is deleted like a closed one.
  if (value > 1 && IsSuiteWindow(value)) return value;
  store_.Delete(name);
  return 0;
}

bool DialogStatusRegister::Activate(std::string_view name) {
  const WindowId window = Find(name);
  return window != 0 && windows_->Raise(window);
}

bool DialogStatusRegister::Close(std::string_view name) {
  const WindowId window = Find(name);
  if (window == 0) return true;
  windows_->AskToClose(window);
  // The dialog is asked to close once; each later pass only polls and dispatches messages, so the
  // dialog can handle the request in between.
  for (int look = 0; look < kCloseWaits; ++look) {
    if (!IsSuiteWindow(window)) return true;
    qob::common::WaitWithMessages(kCloseWaitMs);
  }
  return !IsSuiteWindow(window);
}

void DialogStatusRegister::Write(std::string_view name, WindowId window) {
  if (window == 0) {
    store_.Delete(name);
    return;
  }
  if (window < std::numeric_limits<int32_t>::min() || window > std::numeric_limits<int32_t>::max())
    return;
  store_.Write(name, static_cast<int32_t>(window));
}

void DialogStatusRegister::Set(std::string_view name, intptr_t value) {
  if (value == kClose) {
    Close(name);
  } else if (value == kActivate) {
    Activate(name);
  } else {
    Write(name, value);
  }
}

}  // namespace lingoport
