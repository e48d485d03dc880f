// How the assistant's main window answers other instances of the program:
// it listens under its title on the instance channel and hands each request
// to the presenter (running? bring to the front, end).
//
// UI thread only; requests are served between the window's events.
#pragma once

#include <string>

#include "client/instance_channel.h"
#include "sidekin/sidekin_dlg.h"

namespace sidekin {

class MainWindowChannel {
 public:
  // The presenter outlives the channel.
  explicit MainWindowChannel(CSidekinDlg& dlg) : dlg_(dlg) {}

  // Listens under `title`; false when another assistant already listens
  // there or the socket cannot be made.
  bool Open(const std::string& title) { return listener_.Listen(title); }
  // Answers the requests that arrive within `timeout_ms`.
  void ServeOnce(int timeout_ms);
  void Close() { listener_.Close(); }

 private:
  CSidekinDlg& dlg_;
  client::InstanceListener listener_;
};

}  // namespace sidekin
