// The translator assistant (Sidekin). The application object comes first,
// before any window, so that a broken installation ends the program on its
// fixed message; then either a running assistant is shown or ended, or the
// main window runs until command 1015 ends it.
#include <string>

#include "client/wx/client_program.h"
#include "lingoport/wx/server_views.h"
#include "sidekin/sidekin_app.h"
#include "sidekin/wx/sidekin_view.h"

namespace sidekin {

class SidekinProgram final : public client::wx::ClientProgram {
 protected:
  int Run(platform::ui::WxServices& bundle, client::ClientSetup setup) override {
    CSidekinApp app(std::move(setup));
    // The options, About and dictionary dialogs are the server's.
    lingoport::wx::RegisterServerViews(bundle, lingoport::wx::LoadServerCatalogue(app.ifaz_lng()));
    const StartOutcome outcome =
        app.InitInstance([&bundle](CSidekinApp& a, const std::string& title, const CommandSwitches&) {
          wx::RunSidekinWindow(bundle, a, title);
        });
    app.ExitInstance();
    return outcome == StartOutcome::kNotInstalled || outcome == StartOutcome::kNoInterface ? 1 : 0;
  }
};

}  // namespace sidekin

wxIMPLEMENT_APP(sidekin::SidekinProgram);
