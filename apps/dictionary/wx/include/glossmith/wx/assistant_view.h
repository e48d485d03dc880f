// The entry assistant's window: the wizard view of a CDiccAsist from the
// block's templates, its four buttons with icons and tooltips, Escape and
// the close box as Cancel, F1 as help, and each page's controls handed to
// its presenter when the page's panel is made.
//
// Ownership: the caller keeps the assistant, which outlives this object;
// destroying this object closes the window (the assistant's OnDestroy
// first). UI thread only.
#pragma once

#include <memory>

#include "glossmith/assistant/dicc_asist.h"
#include "platform/ui/catalogue.h"
#include "platform/ui/wx/wx_services.h"

class wxDialog;
class wxPanel;
class wxWindow;

namespace wizard {
class CTabDlg;
}
namespace wizard::wx {
class WxWizardView;
}

namespace glossmith::wx {

class AssistantWindow {
 public:
  AssistantWindow(platform::ui::WxServices& bundle, CDiccAsist& assistant, wxWindow* parent,
                  const platform::ui::CatalogueRef& catalogue);
  ~AssistantWindow();
  AssistantWindow(const AssistantWindow&) = delete;
  AssistantWindow& operator=(const AssistantWindow&) = delete;

  // Initialises the assistant (page 0) and shows the window, modeless.
  void Show();
  void Hide();
  wxDialog* dialog() const;
  // The panel of page `index`; null before it is made.
  wxPanel* PagePanel(int index) const;

 private:
  CDiccAsist& assistant_;
  // Cleared when the window goes: the dialog's own handlers ask it first.
  std::shared_ptr<CDiccAsist*> alive_;
  std::unique_ptr<wizard::wx::WxWizardView> view_;
};

// Hands `page`'s controls on `panel` to its presenter (any page of the
// assistant) and routes what the user does to it.
void ConnectAssistantPage(wizard::CTabDlg& page, wxPanel* panel);

}  // namespace glossmith::wx
