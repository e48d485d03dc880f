// The translator assistant (Sidekin). The application object comes first,
// before any window, so that a broken installation ends the program on its
// fixed message; then either a running assistant is shown or ended, or the
// main window runs until command 1015 ends it.
#include <wx/app.h>

#include <memory>
#include <string>

#include "lingoport/wx/server_views.h"
#include "platform/text/codec.h"
#include "platform/ui/wx/wx_services.h"
#include "qob/common/file_helpers.h"
#include "sidekin/sidekin_app.h"
#include "sidekin/wx/sidekin_view.h"

namespace sidekin {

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
    // The options, About and dictionary dialogs are the server's.
    lingoport::wx::RegisterServerViews(*bundle_, lingoport::wx::LoadServerCatalogue(app.ifaz_lng()));
    const StartOutcome outcome =
        app.InitInstance([this](CSidekinApp& a, const std::string& title, const CommandSwitches&) {
          wx::RunSidekinWindow(*bundle_, a, title);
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
  std::unique_ptr<platform::ui::WxServices> bundle_;
  int status_ = 0;
};

}  // namespace sidekin

wxIMPLEMENT_APP(sidekin::SidekinProgram);
