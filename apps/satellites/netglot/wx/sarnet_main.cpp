// The web translator (program Sarnet). The application object comes first:
// a start that finds a resident hands it its commands and ends, a broken
// installation ends on its fixed message, and otherwise this process stays
// resident with its hidden window and tray icon until command 550.
#include "browser/com_dde.h"
#include "client/wx/client_program.h"
#include "lingoport/wx/server_views.h"
#include "netglot/netglot_app.h"
#include "netglot/wx/netglot_view.h"

namespace netglot {

class SarnetProgram final : public client::wx::ClientProgram {
 protected:
  int Run(platform::ui::WxServices& bundle, client::ClientSetup setup) override {
    StandInWindows browser;
    CNetglotApp app(std::move(setup), browser);
    // The options, About and dictionary dialogs are the server's; they
    // follow its interface language while the program runs.
    lingoport::wx::RegisterServerViews(bundle, [&app] { return app.RefreshIfazLng(); });
    const StartOutcome outcome = app.InitInstance([&bundle](CNetglotApp& a, bool translate_now) {
      // The base class's tray icon takes its picture from the interface
      // catalogue, the program's own one.
      a.LoadResourceModule(a.marker().program_name() + ".cat", {});
      wx::RunNetglotWindow(bundle, a, translate_now);
    });
    app.ExitInstance();
    lingoport::wx::RegisterServerViews(bundle, platform::ui::CatalogueRef());
    return outcome == StartOutcome::kNotInstalled || outcome == StartOutcome::kNoInterface ? 1 : 0;
  }
};

}  // namespace netglot

wxIMPLEMENT_APP(netglot::SarnetProgram);
