// The window of the translation page (dialog 121): the sentence and its
// translation as plain text, the status label and progress bar, Begin with
// the Escape label in its place during long work, the four picture buttons
// that browse the items, Dictionary, and the hidden Customize and LoadSent
// buttons; laid out to follow the page's size.
//
// While it lives the Escape key goes to the page's cancellation token. The
// main window is "disabled" by disabling the wizard's controls, not the
// dialog, so that the dialog still receives the Escape key. Made by the
// program once the page's panel exists; the page forgets the view when it
// goes. UI thread only.
#pragma once

#include <wx/window.h>
#include <wx/weakref.h>

#include <memory>
#include <vector>

#include "platform/ui/catalogue.h"
#include "translator/translate_page.h"
#include "wizard/control_layout.h"
#include "wizard/wx/dialog_template.h"

class wxPanel;
class wxWindow;

namespace platform::ui {
class WxServices;
}
namespace wizard::wx {
class EscapeKeyFilter;
}

namespace translator {

// Dialog 121 in dialog units: the controls the template kinds can make
// (the boxes, the bar and the picture buttons are the view's own).
wizard::wx::DialogTemplate TranslatePageTemplate();

class WxTranslatePageView final : public TranslatePageView {
 public:
  // `bundle` gives the page's window id (none: 0).
  WxTranslatePageView(CTranslate& page, wxPanel* panel, platform::ui::CatalogueRef catalogue,
                      platform::ui::WxServices* bundle);
  ~WxTranslatePageView() override;

  void PostLoadSent() override;
  void ShowTexts(const std::string& sentence, const std::string& translation) override;
  void ShowGauge(const GaugeState& state) override;
  void ShowControl(int id, bool shown) override;
  void EnableMainWindow(bool enabled) override;
  void SetWaitCursor(bool waiting) override;
  void GetSentenceSelection(long& start, long& end) const override;
  void SetSentenceSelection(long start, long end) override;
  intptr_t WindowId() const override;

 private:
  void Arrange();

  CTranslate& page_;
  wxPanel* panel_;
  platform::ui::WxServices* bundle_;
  std::unique_ptr<wizard::wx::EscapeKeyFilter> escape_;
  wizard::ControlRects recorded_;
  wizard::Size first_;
  std::vector<wxWeakRef<wxWindow>> disabled_;  // what EnableMainWindow(false) turned off
  bool waiting_ = false;
};

}  // namespace translator
