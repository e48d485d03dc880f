// The wxWidgets views of the server's small dialogs: the About box
// (AboutPresenter, templates 500 and 503), the dictionary notice
// (DictionaryNoticePresenter, template 107) and the drive prompt
// (DrivePromptPresenter, template 128). Kept out of liblingoport.so, as the
// language-pair view is.
#pragma once

#include "lingoport/wx/catalogue_source.h"
#include "platform/ui/catalogue.h"
#include "platform/ui/wx/wx_services.h"

namespace lingoport::wx {

// Registers the three views under their presenters' dialog names in
// `bundle`'s dialogs. Each view takes its texts, pictures and cursors from
// `catalogue` by the dialog's template id (a template the catalogue lacks
// shows nothing); it shares the catalogue and must not outlive `bundle`.
void RegisterSmallDialogViews(platform::ui::WxServices& bundle, CatalogueSource catalogue);
inline void RegisterSmallDialogViews(platform::ui::WxServices& bundle, platform::ui::CatalogueRef catalogue) {
  RegisterSmallDialogViews(bundle, FixedCatalogue(std::move(catalogue)));
}

}  // namespace lingoport::wx
