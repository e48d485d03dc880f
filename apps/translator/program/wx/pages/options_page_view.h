// The window of the options page (template 119): the direction choice that
// the options object fills through the UI bundle's window service, the
// marker edits, the two boxes, the speciality lists with Add and Remove,
// the download button, and the page's own layout (ArrangeOptionsPage) on
// every resize.
//
// Made with the page's panel, before the page initialises; the page
// outlives it (the view unhooks itself when it goes). UI thread only.
#pragma once

#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/weakref.h>

#include <memory>

#include "platform/ui/catalogue.h"
#include "translator/options_page.h"
#include "wizard/wx/dialog_template.h"

namespace platform::ui {
class WxServices;
}

namespace translator::wx {

// Dialog 119 in dialog units (the direction choice is made by the view).
wizard::wx::DialogTemplate OptionsPageTemplate();

class WxOptionsPageView final : public OptionsPageView {
 public:
  // `bundle` names the choice for the options object; null leaves the
  // choice empty.
  WxOptionsPageView(COptions& page, wxPanel* panel, platform::ui::CatalogueRef catalogue,
                    platform::ui::WxServices* bundle);
  ~WxOptionsPageView() override;

  intptr_t DirectionComboWindow() override;
  void SelectDirection(int32_t direction) override;
  std::optional<int32_t> SelectedDirection() override;
  void ShowDownloadButton(bool shown) override;
  void FocusMarker(int id) override;

  wxChoice* Choice() const { return choice_.get(); }

 private:
  void ShowMembers();
  void Arrange();

  COptions& page_;
  wxWeakRef<wxPanel> panel_;
  wxWeakRef<wxChoice> choice_;
  platform::ui::WxServices* bundle_;
  wizard::ControlRects recorded_;
  wizard::Size recorded_size_;
  // Expires with the view: calls queued on the toolkit check it first.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace translator::wx
