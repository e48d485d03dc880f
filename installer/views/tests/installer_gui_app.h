// The installer of the GUI tests: the English catalogue of the source tree
// loaded as its language library, the text a page's control shows, and a
// driver that acts on the wizard's pages as they come up.
#pragma once

#include <wx/event.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <functional>
#include <string>
#include <utility>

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

// Acts on the wizard's pages as they come up, from a timer, so that no
// handler waits inside a modal loop: each new modal page goes to `act`,
// which answers true once it has done its part (a false answer asks again
// at the next tick).
class PageDriver final : public wxEvtHandler {
 public:
  using Act = std::function<bool(LayoutDialog&)>;
  explicit PageDriver(Act act) : act_(std::move(act)), timer_(this) {
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
    timer_.Start(50);
  }
  ~PageDriver() override { timer_.Stop(); }

 private:
  void Tick() {
    if (busy_) return;
    for (wxWindow* window : wxTopLevelWindows) {
      auto* page = dynamic_cast<LayoutDialog*>(window);
      if (page == nullptr || page == done_ || !page->IsModal() || !page->IsShownOnScreen()) continue;
      busy_ = true;
      if (act_(*page)) done_ = page;
      busy_ = false;
      return;
    }
  }
  Act act_;
  wxTimer timer_;
  LayoutDialog* done_ = nullptr;
  bool busy_ = false;
};

}  // namespace qob::installer
