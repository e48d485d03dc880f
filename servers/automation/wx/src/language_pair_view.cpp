#include "lingoport/wx/language_pair_view.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

#include <memory>
#include <string>
#include <utility>

#include "lingoport/ui_presenters.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wx/wx_dialog_view.h"
#include "view_parts.h"

namespace lingoport::wx {
namespace {

using platform::ui::CatalogueRef;
using platform::ui::WindowId;

constexpr int kDirectionListId = 2016;
constexpr int kOptionsButtonId = 2021;
constexpr uint32_t kIconId = 103;

// One modal run of the dialog. The presenter and the catalogue outlive it;
// the dialog window is owned by the base view.
class LanguagePairView final : public platform::ui::WxDialogView,
                               private LanguagePairControls {
 public:
  LanguagePairView(platform::ui::WxServices& bundle, const CatalogueRef& catalogue,
                   LanguagePairPresenter& presenter, wxDialog* dialog)
      : WxDialogView(bundle, dialog), bundle_(bundle), presenter_(presenter) {
    Build(*catalogue);
  }

  int RunModal() override {
    // The presenter may answer at once (one direction only): then the
    // dialog is never shown.
    presenter_.Open(*this);
    if (answered_) return answer_;
    wxDialog* window = dialog();
    window->CentreOnParent();
    window->CallAfter([window] { window->Raise(); });
    return WxDialogView::RunModal();
  }

 private:
  void Build(const platform::ui::Catalogue& catalogue) {
    wxDialog* window = dialog();
    const uint32_t id = presenter_.template_id;
    const wxString title =
        ToWx(presenter_.caption.empty() ? catalogue.DialogTitle(id) : presenter_.caption);
    window->SetTitle(title);
    SetCatalogueIcon(window, catalogue, kIconId);

    list_ = new wxChoice(window, kDirectionListId, wxDefaultPosition, wxSize(280, -1));
    options_button_ =
        new wxButton(window, kOptionsButtonId, ToWx(catalogue.DialogText(id, kOptionsButtonId)));
    auto* ok = new wxButton(window, wxID_OK, ToWx(catalogue.DialogText(id, kCatalogueOk)));
    auto* cancel =
        new wxButton(window, wxID_CANCEL, ToWx(catalogue.DialogText(id, kCatalogueCancel)));
    ok->SetDefault();

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(options_button_, 0, wxRIGHT, 16);
    buttons->AddStretchSpacer();
    buttons->Add(ok, 0, wxRIGHT, 8);
    buttons->Add(cancel);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(list_, 0, wxEXPAND | wxALL, 12);
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    window->SetSizerAndFit(column);

    list_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { presenter_.SelectionChanged(*this); });
    options_button_->Bind(wxEVT_BUTTON,
                          [this](wxCommandEvent&) { presenter_.OptionsPressed(*this); });
    // OK ends the run only through the presenter (an uninstalled direction
    // keeps the dialog open); Cancel, Escape and the close box keep the
    // dialog's own handling and answer Cancel.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { presenter_.OkPressed(*this); });
    // This dialog has no help of its own: F1 does nothing.
    window->Bind(wxEVT_HELP, [](wxHelpEvent&) {});
  }

  // ---- LanguagePairControls ----
  WindowId DialogWindow() override { return Window(); }
  WindowId DirectionList() override { return bundle_.IdOf(list_); }
  int32_t EntryCount() override { return static_cast<int32_t>(list_->GetCount()); }
  int64_t EntryData(int32_t position) override {
    if (position < 0 || position >= EntryCount()) return -1;
    // The window service stores each entry's number as its client data.
    return static_cast<int64_t>(
        reinterpret_cast<intptr_t>(list_->GetClientData(static_cast<unsigned>(position))));
  }
  int32_t Selection() override { return list_->GetSelection(); }
  void Select(int32_t position) override {
    list_->SetSelection(position >= 0 && position < EntryCount() ? position : wxNOT_FOUND);
  }
  void HideOptionsButton() override {
    options_button_->Hide();
    dialog()->Layout();
  }
  void Close(int answer) override {
    if (dialog()->IsModal()) {
      End(answer);
      return;
    }
    answered_ = true;  // before the run: RunModal answers without showing
    answer_ = answer;
  }

  platform::ui::WxServices& bundle_;
  LanguagePairPresenter& presenter_;
  wxChoice* list_ = nullptr;
  wxButton* options_button_ = nullptr;
  bool answered_ = false;
  int answer_ = platform::ui::kIdCancel;
};

}  // namespace

void RegisterLanguagePairView(platform::ui::WxServices& bundle, CatalogueSource catalogue) {
  RegisterView<LanguagePairPresenter>(
      bundle, std::move(catalogue), wxDEFAULT_DIALOG_STYLE,
      [](const LanguagePairPresenter& pair) { return pair.template_id; },
      [](platform::ui::WxServices& services, const CatalogueRef& texts,
         LanguagePairPresenter& pair, wxDialog* dialog) -> std::unique_ptr<platform::ui::DialogView> {
        return std::make_unique<LanguagePairView>(services, texts, pair, dialog);
      });
}

}  // namespace lingoport::wx
