// The progress views of the wx bundle: the own progress dialog (dialog 101
// of the catalogue), a gauge over a placeholder of a client's window, and
// the window shown while a language pair opens (dialog 102). Each view
// holds weak references: a window its parent destroyed is simply gone.
#include <wx/activityindicator.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include <string>

#include "wx_parts.h"

namespace platform::ui::wx {
namespace {

// Control ids of the progress dialogs.
enum : int {
  // These control ids are shared by MakeDialog, which creates the controls, and
  // DialogProgressView, which finds them again with FindWindow. Changing one side alone leaves
  // SetTitle or SetPercent finding nothing. kTitleId also serves as the text number passed to
  // catalogue.DialogText.
  kTitleId = 2001,
  kBarId = 1000,
  kPercentId = 2002,
  kAnimationId = 2011,
  // These two are dialog numbers in the catalogue, not control ids.
  kOwnDialog = 101,
  kPairDialog = 102,
};

// Does nothing when the window is gone or holds no control with `id`, so callers need not check
// either case.
void SetLabelOf(wxWindow* window, int id, std::string_view text) {
  if (!window) return;
  if (wxWindow* control = window->FindWindow(id)) control->SetLabel(ToWx(text));
}

// A view over a dialog this object made: the dialog goes with the view.
class DialogProgressView final : public ProgressView {
 public:
  // window_ is taken once here, while the dialog surely lives; Window() reports it only while the
  // weak reference still holds.
  DialogProgressView(WindowTable& windows, wxDialog* dialog)
      : dialog_(dialog), window_(windows.IdOf(dialog)) {
    // Pressing Cancel only records the request; the caller polls CancelRequested and clears it
    // with ClearCancel.
    dialog->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { cancel_ = true; }, wxID_CANCEL);
    // Closing the window (or Escape) asks to cancel; the dialog stays.
    dialog->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
      cancel_ = true;
      // A close that cannot be vetoed still sets the flag but lets the dialog go; the weak
      // reference then turns null and every method does nothing.
      if (event.CanVeto()) event.Veto();
    });
  }
  // The dialog is destroyed only if it still exists; once it is gone the weak reference is null.
  ~DialogProgressView() override {
    if (dialog_) dialog_->Destroy();
  }
  WindowId Window() const override { return dialog_ ? window_ : 0; }
  void SetTitle(std::string_view title) override { SetLabelOf(dialog_, kTitleId, title); }
  // The pair dialog has no gauge or percent label, so for it both lookups find nothing. Update
  // repaints at once, since the caller may not return to the event loop between steps.
  void SetPercent(int percent) override {
    if (!dialog_) return;
    if (auto* gauge = dynamic_cast<wxGauge*>(dialog_->FindWindow(kBarId))) {
      gauge->SetValue(percent);
      gauge->Update();
    }
    SetLabelOf(dialog_, kPercentId, std::to_string(percent));
  }
  bool CancelRequested() const override { return cancel_; }
  void ClearCancel() override { cancel_ = false; }
  void SetCaption(std::string_view caption) override {
    if (dialog_) dialog_->SetTitle(ToWx(caption));
  }
  void Raise() override {
    if (!dialog_) return;
    dialog_->Show();
    dialog_->Raise();
  }

 private:
  wxWeakRef<wxDialog> dialog_;
  WindowId window_;
  bool cancel_ = false;
};

// A gauge made over the client's placeholder; the rest is the client's.
class ClientProgressView final : public ProgressView {
 public:
  // `id` is the client's id as the caller looked it up; it is kept so Window() can answer without
  // the table.
  ClientProgressView(wxWindow* client, WindowId id, const ProgressControls& controls)
      : client_(client), window_(id), controls_(controls) {
    wxWindow* placeholder = client->FindWindow(controls.bar_id);
    // Without a placeholder no gauge is made and bar_ stays null; the title and percent labels of
    // the client still update.
    if (!placeholder || controls.bar_id == 0) return;
    // The placeholder's rectangle in the client's coordinates.
    wxRect rect = placeholder->GetRect();
    // A placeholder inside a nested panel has its rectangle relative to that panel, so the
    // position goes through screen coordinates. For example, a placeholder at (10,5) in a panel
    // whose origin is at screen (200,100), with the client at screen (150,80), puts the gauge at
    // (60,25).
    if (placeholder->GetParent() != client) {
      rect.SetPosition(client->ScreenToClient(
          placeholder->GetParent()->ClientToScreen(rect.GetPosition())));
    }
    // The gauge is a child of the client with range 100, raised so it draws above the placeholder
    // it covers.
    bar_ = new wxGauge(client, wxID_ANY, 100, rect.GetPosition(), rect.GetSize());
    bar_->Raise();
    bar_->Show();
  }
  // Only the gauge this view made is destroyed; the client window stays.
  ~ClientProgressView() override {
    if (bar_) bar_->Destroy();
  }
  WindowId Window() const override { return client_ ? window_ : 0; }
  void SetTitle(std::string_view title) override {
    if (controls_.title_id) SetLabelOf(client_, controls_.title_id, title);
  }
  void SetPercent(int percent) override {
    if (bar_) {
      bar_->SetValue(percent);
      bar_->Update();
    }
    if (controls_.percent_id) SetLabelOf(client_, controls_.percent_id, std::to_string(percent));
  }
  // No cancel control is made over a client, so a cancel is never requested.
  bool CancelRequested() const override { return false; }
  void ClearCancel() override {}
  void Raise() override {
    if (client_) client_->Raise();
  }

 private:
  wxWeakRef<wxWindow> client_;
  WindowId window_;
  ProgressControls controls_;
  wxWeakRef<wxGauge> bar_;
};

// Builds and shows a modeless caption-only dialog: a running activity indicator and the title
// text. When `cancel` is set, it adds a gauge of range 100, a percent label starting at "0" and a
// Cancel button labelled with text 2 of the dialog. `parent` is null when the table found no
// window.
wxDialog* MakeDialog(wxWindow* parent, const Catalogue& catalogue, int number, bool cancel) {
  auto* dialog = new wxDialog(parent, wxID_ANY, ToWx(catalogue.DialogTitle(number)),
                              wxDefaultPosition, wxDefaultSize, wxCAPTION);
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  auto* animation = new wxActivityIndicator(dialog, kAnimationId);
  animation->Start();
  row->Add(animation, 0, wxALL | wxALIGN_CENTER_VERTICAL, 8);
  row->Add(new wxStaticText(dialog, kTitleId, ToWx(catalogue.DialogText(number, kTitleId))), 1,
           wxALL | wxALIGN_CENTER_VERTICAL, 8);
  column->Add(row, 0, wxEXPAND);
  if (cancel) {
    auto* bar_row = new wxBoxSizer(wxHORIZONTAL);
    bar_row->Add(new wxGauge(dialog, kBarId, 100, wxDefaultPosition, wxSize(260, -1)), 1,
                 wxALL | wxALIGN_CENTER_VERTICAL, 8);
    bar_row->Add(new wxStaticText(dialog, kPercentId, "0", wxDefaultPosition, wxSize(32, -1)), 0,
                 wxALL | wxALIGN_CENTER_VERTICAL, 8);
    column->Add(bar_row, 0, wxEXPAND);
    column->Add(new wxButton(dialog, wxID_CANCEL, ToWx(catalogue.DialogText(number, 2))), 0,
                wxALL | wxALIGN_CENTER_HORIZONTAL, 8);
  }
  // Fitting after all controls are added gives the final size, which CentreOnParent then uses.
  dialog->SetSizerAndFit(column);
  dialog->CentreOnParent();
  dialog->Show();
  return dialog;
}

}  // namespace

// Null without a catalogue or without dialog 101; an unknown parent id gives a dialog with no
// parent.
std::unique_ptr<ProgressView> ProgressViews::Create(WindowId parent) {
  if (!catalogue_ || !catalogue_->HasDialog(kOwnDialog)) return nullptr;
  return std::make_unique<DialogProgressView>(
      windows_, MakeDialog(windows_.Find(parent), *catalogue_, kOwnDialog, true));
}

// Needs no catalogue: any live window of this process in the table gets a view.
std::unique_ptr<ProgressView> ProgressViews::CreateInClient(WindowId client,
                                                            const ProgressControls& controls) {
  wxWindow* window = windows_.Find(client);
  if (!window) return nullptr;
  return std::make_unique<ClientProgressView>(window, client, controls);
}

// Like Create, but with dialog 102 and no gauge, percent label or Cancel button, so only closing
// the window sets its cancel flag.
std::unique_ptr<ProgressView> ProgressViews::CreatePairWindow(WindowId parent) {
  if (!catalogue_ || !catalogue_->HasDialog(kPairDialog)) return nullptr;
  return std::make_unique<DialogProgressView>(
      windows_, MakeDialog(windows_.Find(parent), *catalogue_, kPairDialog, false));
}

}  // namespace platform::ui::wx
