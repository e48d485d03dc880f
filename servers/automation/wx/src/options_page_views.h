// The windows of the Options dialog's pages: each builds its template's
// controls into the notebook panel of its tab and serves its page as
// OptionsPageControls.
#pragma once

#include <memory>

#include "lingoport/options_dialog.h"
#include "platform/ui/catalogue.h"
#include "platform/ui/wx/wx_services.h"

class wxPanel;
class wxWindow;

namespace lingoport::wx {

class PageView : public OptionsPageControls {
 public:
  // Builds nothing yet; the page's own view adds its controls. `panel`
  // belongs to the notebook and outlives this view.
  PageView(platform::ui::WxServices& bundle, wxPanel* panel);
  // Destroys the controls it made; the panel stays (empty) in its tab.
  ~PageView() override;
  PageView(const PageView&) = delete;
  PageView& operator=(const PageView&) = delete;

  platform::ui::WindowId PageWindow() override;
  void ShowControl(int control, bool shown) override;
  void Focus(int control) override;
  platform::ui::WindowId ChoiceWindow(int control) override;
  int32_t ChoiceCount(int control) override;
  int64_t ChoiceData(int control, int32_t position) override;
  int32_t ChoiceSelection(int control) override;
  void SelectChoice(int control, int32_t position) override;

 protected:
  // The control `id` of the page, as `T`; null when there is none.
  template <class T>
  T* Find(int id) const;
  // Routes F1 on the page's controls to `page` and keeps Enter and Escape
  // from closing the dialog.
  void BindPageKeys(CTabPage& page);

  platform::ui::WxServices& bundle_;
  wxPanel* panel_;
  // Expires with this view: handlers bound on the panel check it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The view of `page` (by its template) in `panel`, labelled from
// `catalogue`; null for a template without a view.
std::unique_ptr<PageView> MakePageView(platform::ui::WxServices& bundle,
                                       const platform::ui::Catalogue& catalogue, wxPanel* panel,
                                       CTabPage& page);

}  // namespace lingoport::wx
