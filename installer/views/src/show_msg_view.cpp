// The progress and message window over its layout dialog.
#include "qob/installer_view/show_msg_view.h"

#include <wx/app.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

#include "platform/ui/wx/wx_controls.h"
#include "qob/installer_view/layout_dialog.h"

namespace qob::installer {

namespace {
// Id of the picture control in the progress template; SetIcon shows the chosen icon there.
constexpr uint32_t kIconControl = 1051;
}

// A fixed catalogue is wrapped in a lambda so that both constructors store a source. The source is
// called only in Create, so the catalogue can be picked late.
WxShowMsgView::WxShowMsgView(wxWindow* parent, platform::ui::CatalogueRef catalogue)
    : parent_(parent), catalogue_([catalogue] { return catalogue; }) {}

WxShowMsgView::WxShowMsgView(wxWindow* parent, CatalogueSource catalogue)
    : parent_(parent), catalogue_(std::move(catalogue)) {}

WxShowMsgView::~WxShowMsgView() { Destroy(); }

bool WxShowMsgView::Create(int dialog_template) {
  // A second Create returns true and builds nothing. A negative template returns false, unless a
  // dialog already exists.
  if (dialog_ != nullptr || dialog_template < 0) return dialog_ != nullptr;
  // The catalogue is fetched at this moment. An empty source, or a source yielding null, makes
  // Create fail.
  const platform::ui::CatalogueRef catalogue = catalogue_ ? catalogue_() : nullptr;
  if (!catalogue) return false;
  const std::optional<DialogLayout> layout =
      LoadDialogLayout(*catalogue, static_cast<uint32_t>(dialog_template), "catalogue");
  if (!layout) return false;
  dialog_ = new LayoutDialog(parent_, static_cast<uint32_t>(dialog_template), *layout, catalogue);
  // Escape never closes the window: the steps own its life.
  dialog_->SetEscapeId(wxID_NONE);
  // The close box is vetoed whenever the event allows it, so only Destroy removes the window.
  dialog_->Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) {
    if (event.CanVeto()) event.Veto();
  });
  // The template rectangles are recorded in pixels before anything moves. Place always starts
  // again from these, so repeated calls do not add up.
  if (wxWindow* text = dialog_->Control(kShowMsgText)) text_rect_ = text->GetRect();
  if (wxWindow* place = dialog_->Control(kShowMsgBar)) bar_rect_ = place->GetRect();
  // If several static boxes exist, group_rect_ keeps the last one's rectangle.
  for (wxWindow* child : dialog_->GetChildren()) {
    if (dynamic_cast<wxStaticBox*>(child) != nullptr) group_rect_ = child->GetRect();
  }
  // The template client size is the baseline that Place adds growth to.
  client_size_ = dialog_->GetClientSize();
  dialog_->Centre();
  return true;
}

void WxShowMsgView::Destroy() {
  if (dialog_ == nullptr) return;
  // The bar is a child of the dialog and goes with it. Clearing both pointers makes the other
  // methods do nothing until the next Create.
  dialog_->Destroy();
  dialog_ = nullptr;
  bar_ = nullptr;
}

void WxShowMsgView::SetIcon(int icon_id) {
  // Nothing happens without a dialog, for a negative id, or when the catalogue has no icon for the
  // id.
  if (dialog_ == nullptr || icon_id < 0) return;
  const wxIcon icon = dialog_->Icon(static_cast<uint32_t>(icon_id));
  if (!icon.IsOk()) return;
  dialog_->SetIcon(icon);
  // The application's top window also takes the icon, if it is a different top-level window.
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
  auto* control = dynamic_cast<wxStaticText*>(dialog_->Control(kShowMsgText));
  if (control == nullptr) return;
  control->SetLabel(ToWx(text));
  // The requested height is kept so that ShowBar can lay the window out again with the same
  // minimum.
  text_height_ = height;
  Place(height);
}

// Callers must have a dialog. Example: with text at y 10, a requested height of 20 and 26 needed,
// the text gets 26 and ends at 36. A shown bar whose template place is y 30, height 10 moves to 38
// and ends at 48. Growth is then 48 - 39 - 1 = 8 for the group and the window.
void WxShowMsgView::Place(int height) {
  auto* control = dynamic_cast<wxStaticText*>(dialog_->Control(kShowMsgText));
  if (control == nullptr) return;
  // The heights are those of a small system font: the text gets at least
  // the room its lines take, the bar goes below it.
  constexpr int kGap = 2;
  // The template rectangle is restored first, so the wrapped height is measured at the template
  // width and not at a height left by an earlier call.
  control->SetSize(text_rect_.x, text_rect_.y, text_rect_.width, text_rect_.height);
  const int needed = platform::ui::WrappedTextHeight(control);
  const int text_height = std::max(height, needed);
  control->SetSize(text_rect_.x, text_rect_.y, text_rect_.width, text_height);
  int bottom = text_rect_.y + text_height;
  if (bar_ != nullptr && bar_shown_) {
    // The bar never moves above its template place; it is only pushed down, below the text plus
    // the gap.
    const int top = std::max(bar_rect_.y, bottom + kGap);
    bar_->SetSize(bar_rect_.x, top, bar_rect_.width, bar_rect_.height);
    bottom = top + bar_rect_.height;
  }
  // GetBottom is y + height - 1, hence the extra 1. Even with the bar hidden, text running past
  // the bar's place still grows the window.
  const int grow = std::max(0, bottom - bar_rect_.GetBottom() - 1);
  for (wxWindow* child : dialog_->GetChildren()) {
    if (dynamic_cast<wxStaticBox*>(child) != nullptr)
      child->SetSize(group_rect_.x, group_rect_.y, group_rect_.width, group_rect_.height + grow);
  }
  // The size is set from the stored baseline, so the window shrinks again when the growth falls
  // back to 0.
  dialog_->SetClientSize(client_size_.x, client_size_.y + grow);
}

void WxShowMsgView::ShowOnTop() {
  if (dialog_ == nullptr) return;
  dialog_->Show();
  dialog_->Centre();
  dialog_->Raise();
  // Refresh followed by Update repaints at once, rather than waiting for the event loop to go
  // idle.
  dialog_->Refresh();
  dialog_->Update();
}

// The bar is made at most once, at the placeholder's position and size. It fails without a dialog
// or without a placeholder. It stays hidden until ShowBar.
bool WxShowMsgView::CreateBar() {
  if (dialog_ == nullptr) return false;
  if (bar_ != nullptr) return true;
  wxWindow* place = dialog_->Control(kShowMsgBar);
  if (place == nullptr) return false;
  bar_ = new platform::ui::PercentBar(dialog_, wxID_ANY, place->GetPosition(), place->GetSize());
  bar_->Hide();
  return true;
}

void WxShowMsgView::ShowBar(bool shown) {
  if (bar_ == nullptr) return;
  bar_shown_ = shown;
  bar_->Show(shown);
  // Showing or hiding the bar lays the window out again, so it grows or returns to its template
  // height.
  Place(text_height_);
}

void WxShowMsgView::SetBarPercent(int percent) {
  // The percent is passed on unchanged.
  if (bar_ != nullptr) bar_->SetValue(percent);
}

}  // namespace qob::installer
