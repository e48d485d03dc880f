// The progress and message window over its layout dialog.
#include "qob/installer_view/show_msg_view.h"

#include <wx/app.h>
#include <wx/gauge.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>

#include "qob/installer_view/layout_dialog.h"

namespace qob::installer {

namespace {
constexpr uint32_t kIconControl = 1051;
}

WxShowMsgView::WxShowMsgView(wxWindow* parent, platform::ui::CatalogueRef catalogue)
    : parent_(parent), catalogue_([catalogue] { return catalogue; }) {}

WxShowMsgView::WxShowMsgView(wxWindow* parent, CatalogueSource catalogue)
    : parent_(parent), catalogue_(std::move(catalogue)) {}

WxShowMsgView::~WxShowMsgView() { Destroy(); }

bool WxShowMsgView::Create(int dialog_template) {
  if (dialog_ != nullptr || dialog_template < 0) return dialog_ != nullptr;
  const platform::ui::CatalogueRef catalogue = catalogue_ ? catalogue_() : nullptr;
  if (!catalogue) return false;
  const std::optional<DialogLayout> layout =
      LoadDialogLayout(*catalogue, static_cast<uint32_t>(dialog_template), "catalogue");
  if (!layout) return false;
  dialog_ = new LayoutDialog(parent_, static_cast<uint32_t>(dialog_template), *layout, catalogue);
  // Escape never closes the window: the steps own its life.
  dialog_->SetEscapeId(wxID_NONE);
  dialog_->Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) {
    if (event.CanVeto()) event.Veto();
  });
  dialog_->Centre();
  return true;
}

void WxShowMsgView::Destroy() {
  if (dialog_ == nullptr) return;
  dialog_->Destroy();
  dialog_ = nullptr;
  bar_ = nullptr;
}

void WxShowMsgView::SetIcon(int icon_id) {
  if (dialog_ == nullptr || icon_id < 0) return;
  const wxIcon icon = dialog_->Icon(static_cast<uint32_t>(icon_id));
  if (!icon.IsOk()) return;
  dialog_->SetIcon(icon);
  if (wxWindow* main = wxTheApp ? wxTheApp->GetTopWindow() : nullptr; main != nullptr && main != dialog_) {
    if (auto* frame = dynamic_cast<wxTopLevelWindow*>(main)) frame->SetIcon(icon);
  }
  if (auto* control = dynamic_cast<wxStaticBitmap*>(dialog_->Control(kIconControl)))
    control->SetBitmap(wxBitmap(icon));
}

void WxShowMsgView::SetTitle(const std::string& title) {
  if (dialog_ != nullptr) dialog_->SetTitle(ToWx(title));
}

void WxShowMsgView::SetText(const std::string& text, int height) {
  if (dialog_ == nullptr) return;
  wxWindow* control = dialog_->Control(kShowMsgText);
  if (control == nullptr) return;
  const wxRect rect = control->GetRect();
  // The heights are those of a small system font; a larger one still gets
  // its one line beside the bar and its two lines without it.
  const int lines = height >= kTextHeightWithoutBar ? 2 : 1;
  height = std::max(height, lines * control->GetCharHeight() + 2);
  control->SetSize(rect.x, rect.y, rect.width, height);
  control->SetLabel(ToWx(text));
}

void WxShowMsgView::ShowOnTop() {
  if (dialog_ == nullptr) return;
  dialog_->Show();
  dialog_->Centre();
  dialog_->Raise();
  dialog_->Refresh();
  dialog_->Update();
}

bool WxShowMsgView::CreateBar() {
  if (dialog_ == nullptr) return false;
  if (bar_ != nullptr) return true;
  wxWindow* place = dialog_->Control(kShowMsgBar);
  if (place == nullptr) return false;
  bar_ = new wxGauge(dialog_, wxID_ANY, 100, place->GetPosition(), place->GetSize());
  bar_->Hide();
  return true;
}

void WxShowMsgView::ShowBar(bool shown) {
  if (bar_ != nullptr) bar_->Show(shown);
}

void WxShowMsgView::SetBarPercent(int percent) {
  if (bar_ != nullptr) bar_->SetValue(percent);
}

}  // namespace qob::installer
