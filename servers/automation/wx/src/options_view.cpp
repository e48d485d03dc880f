#include "lingoport/wx/options_view.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lingoport/options_dialog.h"
#include "lingoport/ui_presenters.h"
#include "options_page_views.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wx/wx_dialog_view.h"
#include "view_parts.h"

namespace lingoport::wx {
namespace {

using platform::ui::CatalogueRef;
using platform::ui::WindowId;

// Room for the largest page, whose window is made only when it is opened.
const wxSize kPageArea(500, 330);

// One modal run of the Options dialog. The presenter and the catalogue
// outlive it; the dialog window is the base view's, the page windows are
// panels of the notebook, filled when a page is first opened.
class OptionsView final : public platform::ui::WxDialogView, private OptionsDialogControls {
 public:
  OptionsView(platform::ui::WxServices& bundle, CatalogueRef catalogue, OptionsPresenter& presenter,
              wxDialog* dialog)
      : WxDialogView(bundle, dialog),
        bundle_(bundle),
        catalogue_(std::move(catalogue)),
        logic_(*this) {
    logic_.Setup(presenter);
    Build();
  }
  ~OptionsView() override { logic_.OnDestroy(); }

  int RunModal() override {
    opening_ = true;
    logic_.OnInitDialog();
    opening_ = false;
    // A page that could not initialise answered Cancel already: the dialog
    // is never shown.
    const int answer = answered_ ? answer_ : WxDialogView::RunModal();
    logic_.OnDestroy();
    return answer;
  }

 private:
  void Build() {
    wxDialog* window = dialog();
    const std::string_view title =
        logic_.caption().empty() ? catalogue_->DialogTitle(kOptionsTemplate) : logic_.caption();
    window->SetTitle(ToWx(title));
    SetCatalogueIcon(window, *catalogue_, kOptionsIcon);

    notebook_ = new wxNotebook(window, kOptionsTabControl);
    notebook_->SetMinSize(kPageArea);
    const auto text = [&](uint32_t id) {
      return ToWx(catalogue_->DialogText(kOptionsTemplate, id));
    };
    auto* ok = new wxButton(window, wxID_OK, text(kCatalogueOk));
    auto* cancel = new wxButton(window, wxID_CANCEL, text(kCatalogueCancel));
    auto* help = new wxButton(window, kOptionsHelpButton, text(kOptionsHelpButton));
    ok->SetDefault();
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    buttons->Add(ok, 0, wxRIGHT, 8);
    buttons->Add(cancel, 0, wxRIGHT, 8);
    buttons->Add(help);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(notebook_, 1, wxEXPAND | wxALL, 12);
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    window->SetSizerAndFit(column);

    notebook_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
      // Adding the first tab selects it: pages open only when chosen.
      if (!opening_) logic_.OnTabChanged(event.GetSelection());
    });
    // OK and Cancel end the run only through the dialog's logic (a page
    // may refuse OK); Escape and the close box answer Cancel as usual.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { logic_.OnOK(); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { logic_.OnCancel(); });
    help->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { logic_.OnHelpButton(); });
    window->Bind(wxEVT_HELP, [this](wxHelpEvent& event) { logic_.HelpFromInfo(event.GetId()); });
  }

  // ---- OptionsDialogControls ----
  WindowId DialogWindow() override { return Window(); }
  void AddTab(int index, std::string_view text) override {
    auto* panel = new wxPanel(notebook_, wxID_ANY);
    panels_[index] = panel;
    notebook_->AddPage(panel, ToWx(text), false);
  }
  void SetCurrentTab(int index) override { notebook_->ChangeSelection(static_cast<size_t>(index)); }
  bool CreatePageWindow(CTabPage& page) override {
    const auto panel = panels_.find(page.index());
    if (panel == panels_.end()) return false;
    std::unique_ptr<PageView> view = MakePageView(bundle_, *catalogue_, panel->second, page);
    if (!view) return false;
    page.Attach(view.get());
    page_views_[page.index()] = std::move(view);
    panel->second->Layout();
    // Grow (never shrink) to hold the new page.
    wxDialog* window = dialog();
    panel->second->InvalidateBestSize();
    notebook_->InvalidateBestSize();
    window->InvalidateBestSize();
    wxSize best = window->GetBestSize();
    const wxSize now = window->GetSize();
    if (best.x > now.x || best.y > now.y) {
      best.IncTo(now);
      window->SetSize(best);
    }
    window->Layout();
    return true;
  }
  void ShowPageWindow(int, bool) override {}  // the notebook shows its current page
  void DestroyPageWindow(int index) override { page_views_.erase(index); }
  void BringForward() override {
    wxDialog* window = dialog();
    window->CentreOnParent();
    window->CallAfter([window] { window->Raise(); });
  }
  void Close(int answer) override {
    if (dialog()->IsModal()) {
      End(answer);
      return;
    }
    if (answered_) return;
    answered_ = true;  // before the run: RunModal answers without showing
    answer_ = answer;
  }

  platform::ui::WxServices& bundle_;
  CatalogueRef catalogue_;
  COptionsDlg logic_;
  wxNotebook* notebook_ = nullptr;
  std::map<int, wxPanel*> panels_;
  std::map<int, std::unique_ptr<PageView>> page_views_;
  bool opening_ = false;
  bool answered_ = false;
  int answer_ = platform::ui::kIdCancel;
};

}  // namespace

void RegisterOptionsView(platform::ui::WxServices& bundle, CatalogueSource catalogue) {
  RegisterView<OptionsPresenter>(
      bundle, std::move(catalogue), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
      // Without an application the dialog is not run.
      [](const OptionsPresenter& options) { return options.application ? kOptionsTemplate : 0; },
      [](platform::ui::WxServices& services, const CatalogueRef& texts, OptionsPresenter& options,
         wxDialog* dialog) -> std::unique_ptr<platform::ui::DialogView> {
        return std::make_unique<OptionsView>(services, texts, options, dialog);
      });
}

}  // namespace lingoport::wx
