// The wxWidgets start of the suite's client programs: the UI bundle made
// once the toolkit runs, the program's path and command line read for its
// application object, and the program's status as the exit status.
//
//   class MyProgram final : public client::wx::ClientProgram {
//     int Run(platform::ui::WxServices& bundle, client::ClientSetup setup) override;
//   };
//   wxIMPLEMENT_APP(MyProgram);
//
// The whole life of such a program runs inside Run (its own event loop, when
// it has one); the toolkit's main loop is never entered, and the bundle is
// destroyed before the toolkit ends. UI thread only.
#pragma once

#include <wx/app.h>

#include <memory>

#include "client/vlm_win_app.h"
#include "platform/ui/wx/wx_services.h"

namespace client::wx {

class ClientProgram : public wxApp {
 public:
  bool OnInit() override;
  int OnRun() override { return status_; }
  int OnExit() override;

 protected:
  // The program's work; its result is the exit status.
  virtual int Run(platform::ui::WxServices& bundle, ClientSetup setup) = 0;

 private:
  std::unique_ptr<platform::ui::WxServices> bundle_;
  int status_ = 0;
};

}  // namespace client::wx
