// The wxWidgets view of the Options dialog (OptionsPresenter, template 123
// with the pages 125, 126 and 127). Kept out of liblingoport.so, which
// links no toolkit: programs with windows and the GUI tests link this
// library with libqobui.so and register the view in their bundle.
#pragma once

#include "lingoport/wx/catalogue_source.h"
#include "platform/ui/catalogue.h"
#include "platform/ui/wx/wx_services.h"

namespace lingoport::wx {

// Registers the view under "Lingoport.Options" in `bundle`'s dialogs. The
// view takes its labels, title and icon 1001 from
// `catalogue`; it shares the catalogue and must not outlive `bundle`.
void RegisterOptionsView(platform::ui::WxServices& bundle, CatalogueSource catalogue);
inline void RegisterOptionsView(platform::ui::WxServices& bundle, platform::ui::CatalogueRef catalogue) {
  RegisterOptionsView(bundle, FixedCatalogue(std::move(catalogue)));
}

}  // namespace lingoport::wx
