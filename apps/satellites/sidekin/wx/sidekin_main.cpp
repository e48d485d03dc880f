// The translator assistant (Sidekin). The application object comes first,
// before any window, so that a broken installation ends the program on its
// fixed message; then either a running assistant is shown or ended, or the
// main window runs until it is told to end.
//
// The main window is a plain frame carrying the title, the tray icon and
// the running instance's answers; "-I" starts it hidden in the tray.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <memory>
#include <string>

#include "platform/text/codec.h"
#include "platform/ui/wx/wx_services.h"
#include "qob/common/file_helpers.h"
#include "sidekin/sidekin_app.h"
#include "sidekin/stand_in_window.h"

namespace sidekin {

// How often the window looks for another instance's requests.
constexpr int kServeMillis = 100;

class SidekinProgram final : public wxApp {
 public:
  bool OnInit() override {
    bundle_ = std::make_unique<platform::ui::WxServices>();
    client::ClientSetup setup;
    setup.program_path = qob::common::GetModulePath("");
    for (int i = 1; i < argc; ++i) {
      if (i > 1) setup.command_line += ' ';
      setup.command_line += platform::text::Utf8ToCp1252(argv[i].ToStdString(wxConvUTF8));
    }
    CSidekinApp app(std::move(setup));
    const StartOutcome outcome = app.InitInstance(
        [this](CSidekinApp& a, const std::string& title, const CommandSwitches& switches) {
          RunMainWindow(a, title, switches);
        });
    status_ = outcome == StartOutcome::kNotInstalled || outcome == StartOutcome::kNoInterface ? 1 : 0;
    app.ExitInstance();
    return true;
  }

  int OnRun() override { return status_; }

  int OnExit() override {
    bundle_.reset();
    return wxApp::OnExit();
  }

 private:
  void RunMainWindow(CSidekinApp& app, const std::string& title, const CommandSwitches& switches) {
    auto* frame = new wxFrame(nullptr, wxID_ANY,
                              wxString::FromUTF8(platform::text::Cp1252ToUtf8(title)));
    const platform::ui::WindowId id = bundle_->IdOf(frame);
    StandInWindow window(app, title, id);
    if (!window.Open()) {
      frame->Destroy();
      return;
    }
    if (!switches.hidden) {
      frame->Centre();
      frame->Show();
    }
    bool running = true;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      if (!window.ServeOnce(0)) running = false;
    });
    timer.Start(kServeMillis);
    frame->Bind(wxEVT_CLOSE_WINDOW, [&](wxCloseEvent&) { running = false; });
    while (running) {
      Yield(true);
      wxMilliSleep(10);
    }
    timer.Stop();
    app.RemoveTrayIcon(id);
    frame->Destroy();
  }

  std::unique_ptr<platform::ui::WxServices> bundle_;
  int status_ = 0;
};

}  // namespace sidekin

wxIMPLEMENT_APP(sidekin::SidekinProgram);
