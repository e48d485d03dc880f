// The installer's dialog views on the toolkit, registered by dialog name
// with a bundle; their layouts, texts and icons come from the catalogue of
// the interface language.
#pragma once

#include "platform/ui/catalogue.h"
#include "platform/ui/wx/wx_services.h"
#include "qob/installer/about_dialog.h"

class wxWindow;

namespace qob::installer {

// Registers the views of the about box and the language choice. The catalogue is kept by the maker; a
// template it lacks gives no view.
void RegisterInstallerViews(platform::ui::WxServices& bundle, platform::ui::CatalogueRef catalogue);

// Replaces the text of `window` and of each of its children, when not
// empty, by the text `about` expands it to.
void ExpandWindowTexts(wxWindow* window, CWzAboutDlg& about);

}  // namespace qob::installer
