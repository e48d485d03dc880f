#include "glossdesk_startup.h"

#include "glossdesk/glossdesk_app.h"
#include "lingoport/wx/server_views.h"

namespace glossdesk {

int RunGlossdesk(platform::ui::WxServices& bundle, client::ClientSetup setup) {
  CGlossdeskApp app(std::move(setup));
  // The server's dialogs follow its interface language while the program
  // runs; once the application object is gone they have none to follow.
  lingoport::wx::RegisterServerViews(bundle, [&app] { return app.RefreshIfazLng(); });
  app.InitInstance();
  const int status = app.app_type() == 0 ? 1 : 0;
  app.ExitInstance();
  lingoport::wx::RegisterServerViews(bundle, platform::ui::CatalogueRef());
  return status;
}

}  // namespace glossdesk
