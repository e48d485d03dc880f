// The stand-in main window of the assistant.

#include "sidekin/stand_in_window.h"

#include "platform/system/pump.h"
#include "platform/ui/services.h"

namespace sidekin {

StandInWindow::StandInWindow(CSidekinApp& app, std::string title, platform::ui::WindowId window)
    : app_(app), title_(std::move(title)), window_(window) {}

// Returns false without setting the main window or the tray icon when listening under the title
// fails. The icon has no tooltip and no press handler.
bool StandInWindow::Open() {
  if (!listener_.Listen(title_)) return false;
  app_.set_main_window(window_);
  app_.AddTrayIconRes(window_, "", app_.tray_icon());
  return true;
}

int64_t StandInWindow::Answer(uint32_t message, int64_t param) {
  switch (message) {
    case client::kRunningInstanceMessage:
      // Answers a running query with the window id, where the dialog answers 1.
      return window_;
    case client::kBringToFrontMessage:
      ++front_requests_;
      if (auto* windows = platform::ui::InstalledServices().windows) windows->Raise(window_);
      return 1;
    case client::kInstanceCommandMessage:
      if (param != kCloseCommand) return 0;
      // Only the close command is obeyed. It removes the tray icon and marks the window ended so
      // the serve loop stops.
      app_.RemoveTrayIcon(window_);
      ended_ = true;
      return 1;
    default:
      return 0;
  }
}

// Serves one request at most within the timeout. The listener is closed as soon as a close has
// been answered, and false is returned from then on.
bool StandInWindow::ServeOnce(int timeout_ms) {
  if (ended_) return false;
  listener_.Serve([this](const client::InstanceRequest& r) { return Answer(r.message, r.param); },
                  timeout_ms);
  if (ended_) listener_.Close();
  return !ended_;
}

void StandInWindow::Run() {
  // Each 100 ms serve is followed by a message pump, until a close request ends the loop.
  if (!Open()) return;
  while (ServeOnce(100)) platform::system::PumpMessages();
}

}  // namespace sidekin
