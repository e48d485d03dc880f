// The views of the wizard's first three pages (templates 115, 116, 117):
// the presentation picture, the file chooser and the type list. Each view
// connects to its presenter's hooks when the page's panel is made and lives
// with the panel. UI thread only.
#pragma once

#include <vector>

#include "platform/ui/catalogue.h"
#include "wizard/tab_dlg.h"
#include "wizard/wx/dialog_template.h"

class wxPanel;

namespace translator::wx {

// The file page's chooser control (a wxGenericFileCtrl).
inline constexpr int kChooserId = 1234;

// The templates of pages 0 to 2, in dialog units.
std::vector<wizard::wx::DialogTemplate> FirstPageTemplates();

// Paints the pages' title picture onto the hidden frame 291 of `panel`,
// with the title of page template `dialog_template` written on it (the
// frame's text holds that title).
void PaintTitlePicture(wxPanel* panel, const platform::ui::CatalogueRef& catalogue, int dialog_template);

// Connects the view of `page` on `panel` when the page is CPresent,
// CSelFile or CSelTipo; false for any other page. Pictures and texts come
// from `catalogue`.
bool ConnectFirstPage(wizard::CTabDlg& page, wxPanel* panel,
                      const platform::ui::CatalogueRef& catalogue);

}  // namespace translator::wx
