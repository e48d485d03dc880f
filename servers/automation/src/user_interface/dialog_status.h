// The dialog-status register: one value per single-instance dialog, named
// by the dialog's status name ("AboutDlgActive", "GlossmithDlgActiveEs2En"),
// holding the window id of the open dialog. The values live in the shared
// settings file, so every program and every process of the suite sees the
// same register; a program that ended leaves its entries behind, and the
// next look-up finds them stale and deletes them.
//
// A value read back is outside input: another process, or another user with
// write access to the file, may have written any number there, and window
// ids of the display are reused. So a value is trusted only when the window
// service confirms it as a live window of a suite program
// (WindowService::IsWindow); any other value above 0 counts as stale, its
// entry is deleted, and nothing is raised or asked to close.
//
// No lock: the register only serves to find and activate windows, and a
// race leaves at worst a second dialog open. Used on the UI thread.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/ui/desktop.h"

namespace lingoport {

// Where the values are kept (the application object's registry calls).
class DialogStatusStore {
 public:
  virtual ~DialogStatusStore() = default;
  // The value of `name`; 0 when it is missing or cannot be read.
  virtual int32_t Read(std::string_view name) = 0;
  virtual void Write(std::string_view name, int32_t value) = 0;
  virtual void Delete(std::string_view name) = 0;
};

class DialogStatusRegister {
 public:
  // SetDialogStatus values that are requests rather than windows.
  static constexpr intptr_t kClose = -1;
  static constexpr intptr_t kActivate = -2;
  // CloseDialog looks again this many times, waiting this long before each.
  static constexpr int kCloseWaits = 3;
  static constexpr unsigned kCloseWaitMs = 1000;

  // `store` outlives this object; `windows` may be null (no display: no
  // value names a window).
  DialogStatusRegister(DialogStatusStore& store, platform::ui::WindowService* windows)
      : store_(store), windows_(windows) {}

  // The open dialog's window, or 0. A value above 0 that names no suite
  // window (1, a closed window, a window of another program) is deleted.
  platform::ui::WindowId Find(std::string_view name);
  // Brings the open dialog to the front; false when none is open.
  bool Activate(std::string_view name);
  // Asks the open dialog to close, once, then looks again up to three
  // times, waiting a second before each look while window messages are
  // dispatched (on the process-wide clock). True when no dialog is open
  // at the end.
  bool Close(std::string_view name);
  // 0 deletes the entry; any other window id is recorded (an id beyond 32
  // bits cannot be stored and is not recorded).
  void Write(std::string_view name, platform::ui::WindowId window);
  // SetDialogStatus: kClose closes, kActivate activates, else Write.
  void Set(std::string_view name, intptr_t value);

 private:
  bool IsSuiteWindow(platform::ui::WindowId id) const { return windows_ && windows_->IsWindow(id); }

  DialogStatusStore& store_;
  platform::ui::WindowService* windows_;
};

}  // namespace lingoport
