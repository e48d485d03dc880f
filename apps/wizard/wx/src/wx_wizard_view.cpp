/*
 * Shows a wizard presenter in a wx dialog built from a template, with one hidden panel per page,
 * made on demand. MakeDialog builds the dialog and its controls. The view then links itself to the
 * dialog, which forwards its own buttons and size changes, and to the presenter, which drives the
 * view through its control and page methods. The presenter's OnInitDialog and the first recording
 * of the layout happen once, just before the dialog is first shown or run. Panels are keyed by the
 * page object's address, and a page's controls live on its panel, so they stay apart from the
 * dialog's controls even with the same ids.
 */
#include "wizard/wx/wx_wizard_view.h"

#include <wx/dialog.h>
#include <wx/panel.h>

#include <algorithm>

#include "text.h"
#include "wizard/wx/wx_layout_window.h"

namespace wizard::wx {

// The dialog of a wizard view: its event table routes the buttons and size
// events of its own controls to the view (a page's buttons are the page's
// business). Escape does not close it.
class WizardDialog final : public wxDialog {
 public:
  WizardDialog(wxWindow* parent, const wxString& title, long style)
      : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, style) {
    // With wxID_NONE as escape id, Escape presses no button and does not close the dialog.
    SetEscapeId(wxID_NONE);
  }

  // Null once the view is going: events then take their default course.
  WxWizardView* view = nullptr;

 private:
  void OnButton(wxCommandEvent& event) {
    auto* control = dynamic_cast<wxWindow*>(event.GetEventObject());
    // Button events from a page panel's controls also reach the dialog. Only those whose window is
    // a direct child of the dialog go to the presenter: a page's button with id 157 is skipped,
    // while the dialog's own 157 goes on.
    if (view && control && control->GetParent() == this) view->OnCommand(event.GetId());
    else event.Skip();
  }
  void OnSize(wxSizeEvent& event) {
    // Skipped first, so the dialog's own size handling still runs.
    event.Skip();
    if (view) view->OnSized();
  }

  wxDECLARE_EVENT_TABLE();
};

wxBEGIN_EVENT_TABLE(WizardDialog, wxDialog)
  EVT_BUTTON(wxID_ANY, WizardDialog::OnButton)
  EVT_SIZE(WizardDialog::OnSize)
wxEND_EVENT_TABLE()

namespace {

WizardDialog* MakeDialog(wxWindow* parent, const WizardSetup& setup) {
  const DialogTemplate& t = setup.dialog;
  const std::string_view title =
      setup.catalogue ? setup.catalogue->DialogTitle(static_cast<uint32_t>(t.id)) : "";
  long style = wxDEFAULT_DIALOG_STYLE;
  // Only a wizard with a layout table gets a resize border, since only then does OnSized move its
  // controls.
  if (!setup.layout.empty()) style |= wxRESIZE_BORDER;
  auto* dialog = new WizardDialog(parent, ToWx(title), style);
  // The client size is set from the template's units before any control is made; the demo's frame
  // is 260 by 160 units.
  dialog->SetClientSize(dialog->ConvertDialogToPixels(wxSize(t.width, t.height)));
  BuildControls(dialog, t, setup.catalogue.get());
  return dialog;
}

}  // namespace

WxWizardView::WxWizardView(platform::ui::WxServices& bundle, CAsistDlg& presenter,
                           WizardSetup setup, wxWindow* parent)
    : WxDialogView(bundle, MakeDialog(parent, setup)),
      presenter_(presenter),
      setup_(std::move(setup)),
      window_(static_cast<WizardDialog*>(dialog())) {
  window_->view = this;
  presenter_.SetView(this);
}

WxWizardView::~WxWizardView() {
  // Cleared first so that events arriving while the view goes take their default course instead of
  // reaching this object.
  window_->view = nullptr;
  presenter_.SetView(nullptr);
}

void WxWizardView::InitialiseOnce() {
  // Shared by RunModal and Show: the presenter's initialisation and the anchor recording run only
  // on the first of them.
  if (initialised_) return;
  initialised_ = true;
  presenter_.OnInitDialog();
  if (!setup_.layout.empty()) {
    WxLayoutWindow layout(window_);
    // Anchors are recorded at the size the presenter's initialisation left; every later resize is
    // arranged against this record.
    ArrangeControls(true, setup_.layout, recorded_, layout);
  }
}

int WxWizardView::RunModal() {
  InitialiseOnce();
  return WxDialogView::RunModal();
}

void WxWizardView::Show() {
  InitialiseOnce();
  WxDialogView::Show();
}

void WxWizardView::OnCommand(int id) { presenter_.OnCommand(id); }

void WxWizardView::OnSized() {
  // Nothing is done while no layout has been recorded or the dialog has no children yet.
  if (recorded_.empty() || window_->GetChildren().empty()) return;
  WxLayoutWindow layout(window_);
  ArrangeControls(false, setup_.layout, recorded_, layout);
  // The presenter hears of the resize after the controls have moved, so it sees their new
  // rectangles.
  presenter_.OnSize();
}

wxPanel* WxWizardView::PagePanel(const CTabDlg& page) const {
  const auto found = panels_.find(&page);
  return found == panels_.end() ? nullptr : static_cast<wxPanel*>(found->second.get());
}

bool WxWizardView::HasControl(int id) const { return DirectChild(window_, id) != nullptr; }

Rect WxWizardView::ControlRect(int id) const {
  // A missing control gives a default Rect.
  return WxLayoutWindow(window_).ControlRect(id).value_or(Rect{});
}

void WxWizardView::EnableControl(int id, bool enabled) {
  if (wxWindow* control = DirectChild(window_, id)) control->Enable(enabled);
}

void WxWizardView::ShowControl(int id, bool shown) {
  if (wxWindow* control = DirectChild(window_, id)) control->Show(shown);
}

void WxWizardView::Center() { window_->CentreOnParent(); }

void WxWizardView::EndDialog(int result) { End(result); }

bool WxWizardView::PageExists(const CTabDlg& page) const { return PagePanel(page) != nullptr; }

void WxWizardView::CreatePage(CTabDlg& page) {
  // Each page gets at most one panel.
  if (PageExists(page)) return;
  // The template is found by the page's template id. If none matches, the panel gets the default
  // size and no controls.
  const auto found = std::find_if(setup_.pages.begin(), setup_.pages.end(),
                                  [&](const DialogTemplate& t) { return t.id == page.template_id(); });
  auto* panel = new wxPanel();
  // Made in two steps so the panel is already hidden when its window is created.
  panel->Hide();  // made hidden: the wizard shows it once placed
  const wxSize size = found == setup_.pages.end()
                          ? wxDefaultSize
                          : window_->ConvertDialogToPixels(wxSize(found->width, found->height));
  panel->Create(window_, wxID_ANY, wxDefaultPosition, size, wxTAB_TRAVERSAL);
  if (found != setup_.pages.end()) BuildControls(panel, *found, setup_.catalogue.get());
  panels_[&page] = panel;
  // The page_made hook, if set, gets the page and its panel after the controls are built.
  if (setup_.page_made) setup_.page_made(page, panel);
}

void WxWizardView::SaveData(CTabDlg& page) {
  // A page with no panel is ignored here, as in the other page methods below.
  if (wxPanel* panel = PagePanel(page)) panel->TransferDataFromWindow();
}

void WxWizardView::MovePage(CTabDlg& page, int x, int y) {
  if (wxPanel* panel = PagePanel(page)) panel->Move(x, y);
}

void WxWizardView::SizePage(CTabDlg& page, Size size) {
  if (wxPanel* panel = PagePanel(page)) panel->SetSize(wxSize(size.width, size.height));
}

void WxWizardView::ShowPage(CTabDlg& page, bool shown) {
  if (wxPanel* panel = PagePanel(page)) panel->Show(shown);
}

void WxWizardView::FocusPage(CTabDlg& page) {
  if (wxPanel* panel = PagePanel(page)) panel->SetFocus();
}

}  // namespace wizard::wx
