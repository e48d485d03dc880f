// The main window's answers to other instances.
#include "sidekin/main_window_channel.h"

namespace sidekin {

void MainWindowChannel::ServeOnce(int timeout_ms) {
  listener_.Serve(
      [this](const client::InstanceRequest& r) { return dlg_.OnInstanceRequest(r.message, r.param); },
      timeout_ms);
}

}  // namespace sidekin
