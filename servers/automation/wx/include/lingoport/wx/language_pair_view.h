// The wxWidgets view of the language-pair dialog (LanguagePairPresenter),
// for its templates 1403 and 105. Kept out of liblingoport.so, which links
// no toolkit: programs with windows and the GUI tests link this library
// with libqobui.so and register the view in their bundle.
#pragma once

#include "lingoport/wx/catalogue_source.h"
#include "platform/ui/catalogue.h"
#include "platform/ui/wx/wx_services.h"

namespace lingoport::wx {

// Registers the view under the presenter's dialog name in `bundle`'s
// dialogs. The view takes its title, labels and icon 103 from `catalogue`
// (the dialog's template id picks the entries); it shares the catalogue
// and must not outlive `bundle`.
void RegisterLanguagePairView(platform::ui::WxServices& bundle, CatalogueSource catalogue);
inline void RegisterLanguagePairView(platform::ui::WxServices& bundle, platform::ui::CatalogueRef catalogue) {
  RegisterLanguagePairView(bundle, FixedCatalogue(std::move(catalogue)));
}

}  // namespace lingoport::wx
