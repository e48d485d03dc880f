// The installer's dialog views on the toolkit, registered by dialog name
// with a bundle; their layouts, texts and icons come from the catalogue of
// the interface language.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/catalogue.h"
#include "platform/ui/wx/wx_services.h"
#include "qob/installer_view/show_msg_view.h"
#include "qob/installer/about_dialog.h"

class wxWindow;

namespace qob::installer {

// Registers the views of the about box, the language choice and the wizard
// pages. The catalogue is kept by the maker; a template it lacks gives no
// view.
void RegisterInstallerViews(platform::ui::WxServices& bundle, platform::ui::CatalogueRef catalogue);
// The same with the catalogue asked for each view: a program whose
// interface language is chosen while it runs.
void RegisterInstallerViews(platform::ui::WxServices& bundle, CatalogueSource catalogue);

// Replaces the title of `window` and the text of each of its children, when
// not empty, by what `expand` makes of it. Edit fields are left alone: what
// they hold is data (a path, a licence text), never script.
void ExpandWindowTexts(wxWindow* window, const std::function<std::string(const std::string&)>& expand);
void ExpandWindowTexts(wxWindow* window, CWzAboutDlg& about);

}  // namespace qob::installer
