// The assistant's main window until its dialog exists: it carries the
// title, the tray icon and the answers a running assistant gives another
// instance (running? bring to the front, end).
//
// UI thread only; the window's requests are served between pumps.
#pragma once

#include <string>

#include "client/instance_channel.h"
#include "platform/ui/desktop.h"
#include "sidekin/sidekin_app.h"

namespace sidekin {

class StandInWindow {
 public:
  // `window` is the id the window answers with (non-zero).
  StandInWindow(CSidekinApp& app, std::string title, platform::ui::WindowId window);

  // Listens under the title and adds the tray icon; false when another
  // assistant already listens there.
  bool Open();
  // Answers the requests that arrive within `timeout_ms`; false once the
  // window was told to end (its tray icon removed).
  bool ServeOnce(int timeout_ms);
  // Open, then ServeOnce until the window ends.
  void Run();

  int front_requests() const { return front_requests_; }

 private:
  int64_t Answer(uint32_t message, int64_t param);

  CSidekinApp& app_;
  std::string title_;
  platform::ui::WindowId window_;
  client::InstanceListener listener_;
  bool ended_ = false;
  int front_requests_ = 0;
};

}  // namespace sidekin
