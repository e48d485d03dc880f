// The installer of the GUI tests: the English catalogue of the source tree
// loaded as its language library, and the text a page's control shows.
#pragma once

#include <wx/textctrl.h>

#include <string>

#include "qob/installer/installer.h"
#include "qob/installer_view/layout_dialog.h"

namespace qob::installer {

class EnglishApp final : public CSetwellApp {
 public:
  EnglishApp(CDlgShowMsg& window, const platform::ui::UiServices& services) : CSetwellApp(window, services) {
    installer_folder_ = std::string(QOB_TEST_SOURCE_DIR) + "/installer/catalogues";
    LoadLanguageLibrary(1);
  }
};

// An edit's value or another control's label; "(none)" for a control the
// page lacks.
inline std::string ControlText(LayoutDialog& page, int id) {
  wxWindow* control = page.Control(static_cast<uint32_t>(id));
  if (control == nullptr) return "(none)";
  if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) return FromWx(edit->GetValue());
  return FromWx(control->GetLabel());
}

}  // namespace qob::installer
