// The wizard page over its layout dialog.
#include "qob/installer_view/wizard_page_view.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include "platform/ui/message_box.h"
#include "qob/installer_view/check_list_view.h"
#include "qob/installer_view/installer_views.h"
#include "qob/installer_view/layout_dialog.h"

namespace qob::installer {

namespace {
// How often the presenter's timers are looked at.
constexpr int kTimerPollMs = 100;
}  // namespace

// The timer is owned by the dialog, so its events reach the wxEVT_TIMER handler bound on the
// dialog. The page is attached before the controls are bound to it.
WxWizardPageView::WxWizardPageView(platform::ui::WxServices& bundle, LayoutDialog* dialog, CWizardDlg& page)
    : WxDialogView(bundle, dialog), dialog_(dialog), page_(page), timer_(dialog) {
  page_.AttachView(this);
  BindControls();
}

WxWizardPageView::~WxWizardPageView() {
  // The timer stops first so that no poll reaches the page while the view is torn down.
  timer_.Stop();
  // The dialog goes after this view, and its items may lose the focus on
  // the way: they must no longer reach the page through it.
  if (auto* list = dynamic_cast<ThreeStateCheckList*>(Control(wizard::kCheckList))) list->SetNotify(nullptr);
  page_.AttachView(nullptr);
}

void WxWizardPageView::BindControls() {
  // Every handler passes the layout id, not the wx id, which for buttons other than OK and Cancel
  // is wxID_ANY. Controls that were not created, or have id 0, are skipped.
  for (const LayoutControl& c : dialog_->GetLayout().controls) {
    wxWindow* control = dialog_->Control(c.id);
    const int id = static_cast<int>(c.id);
    if (control == nullptr) continue;
    switch (c.kind) {
      case ControlKind::kButton:
      case ControlKind::kDefault:
        // OK and Cancel arrive here as 1 and 2 like any other button, and the page decides whether
        // to call End.
        control->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { page_.OnCommand(id); });
        break;
      case ControlKind::kRadio:
        control->Bind(wxEVT_RADIOBUTTON, [this, id](wxCommandEvent&) { page_.OnCommand(id); });
        break;
      case ControlKind::kEdit:
        // SetText uses ChangeValue, which sends no wxEVT_TEXT. Only user edits reach OnEditChange.
        control->Bind(wxEVT_TEXT, [this, id](wxCommandEvent&) { page_.OnEditChange(id); });
        break;
      case ControlKind::kList:
        control->Bind(wxEVT_LISTBOX, [this, id](wxCommandEvent&) { page_.OnListSelect(id); });
        control->Bind(wxEVT_LISTBOX_DCLICK, [this, id](wxCommandEvent&) { page_.OnListDoubleClick(id); });
        break;
      case ControlKind::kCheckList:
        // The check list reports changes through a callback rather than events. The destructor
        // clears it.
        if (auto* list = dynamic_cast<ThreeStateCheckList*>(control)) list->SetNotify([this] { page_.OnOptionsChanged(); });
        break;
      default: break;
    }
  }
  // Escape and the close box are the page's Cancel, which asks first.
  dialog_->SetEscapeId(wxID_NONE);
  // The char hook sees keys before the focused control does. Escape goes to the page as Cancel and
  // is not skipped; any other key passes on.
  dialog_->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE) {
      page_.OnCommand(wizard::kCancel);
    } else {
      event.Skip();
    }
  });
  // The close is vetoed when it can be, and Cancel is forwarded in every case. The page decides
  // whether the window ends.
  dialog_->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
    if (event.CanVeto()) event.Veto();
    page_.OnCommand(wizard::kCancel);
  });
  // The menu is rebuilt from menu_ on each request, with page command numbers as item ids. With no
  // items nothing is shown.
  dialog_->Bind(wxEVT_CONTEXT_MENU, [this](wxContextMenuEvent&) {
    if (menu_.empty()) return;
    wxMenu menu;
    for (const auto& [command, text] : menu_) menu.Append(command, ToWx(text));
    const int chosen = dialog_->GetPopupMenuSelectionFromUser(menu);
    // wxID_NONE means the menu was dismissed without a choice.
    if (chosen != wxID_NONE) page_.OnSystemCommand(chosen);
  });
  // One poll per timer tick, every kTimerPollMs milliseconds while the dialog runs modally.
  dialog_->Bind(wxEVT_TIMER, [this](wxTimerEvent&) { page_.PollTimers(); });
}

int WxWizardPageView::RunModal() {
  // The page initialises its controls before the timer starts and before the dialog is shown.
  page_.OnInitDialog();
  timer_.Start(kTimerPollMs);
  const int result = dialog_->ShowModal();
  timer_.Stop();
  // Only wxID_CANCEL is translated, to the platform's cancel code. Values passed to End come back
  // unchanged.
  return result == wxID_CANCEL ? platform::ui::kIdCancel : result;
}

// When the dialog is not modal, only the timer is stopped.
void WxWizardPageView::End(int result) {
  timer_.Stop();
  if (dialog_->IsModal()) dialog_->EndModal(result);
}

wxWindow* WxWizardPageView::Control(int id) const {
  // Ids of zero or less give null, which also keeps negative values out of the unsigned cast.
  return id > 0 ? dialog_->Control(static_cast<uint32_t>(id)) : nullptr;
}

bool WxWizardPageView::HasControl(int id) const { return Control(id) != nullptr; }

// The walk climbs from the focused window through its parents and stops at the dialog. The first
// window that is a layout control gives the id. It returns 0 when the focus is elsewhere or on no
// listed control.
int WxWizardPageView::FocusedControl() const {
  // A window inside a control (an item of the check list) counts as the
  // control.
  for (const wxWindow* focus = wxWindow::FindFocus(); focus != nullptr && focus != dialog_;
       focus = focus->GetParent()) {
    for (const LayoutControl& c : dialog_->GetLayout().controls) {
      if (c.id != 0 && dialog_->Control(c.id) == focus) return static_cast<int>(c.id);
    }
  }
  return 0;
}

bool WxWizardPageView::HasFocusWindow() const { return wxWindow::FindFocus() != nullptr; }

void WxWizardPageView::FocusControl(int id) {
  wxWindow* control = Control(id);
  // A check list takes the focus on its selected item, or on its first item when none is selected.
  if (auto* list = dynamic_cast<ThreeStateCheckList*>(control)) {
    control = list->Item(list->Selection() >= 0 ? list->Selection() : 0);
  }
  if (control != nullptr) control->SetFocus();
}

std::string WxWizardPageView::GetText(int id) const {
  wxWindow* control = Control(id);
  if (control == nullptr) return {};
  // Text controls give their value; every other control gives its label.
  if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) return FromWx(edit->GetValue());
  return FromWx(control->GetLabel());
}

void WxWizardPageView::SetText(int id, const std::string& text) {
  wxWindow* control = Control(id);
  if (control == nullptr) return;
  if (auto* edit = dynamic_cast<wxTextCtrl*>(control)) {
    edit->ChangeValue(ToWx(text));
  } else {
    control->SetLabel(ToWx(text));
  }
}

int WxWizardPageView::GetState(int id) const {
  const wxWindow* control = Control(id);
  // A missing control reports as hidden, and a hidden control as hidden whether enabled or not.
  if (control == nullptr || !control->IsShown()) return wizard::kHidden;
  return control->IsEnabled() ? wizard::kEnabled : wizard::kDisabled;
}

void WxWizardPageView::SetState(int id, int state) {
  wxWindow* control = Control(id);
  if (control == nullptr) return;
  // kHidden hides and disables the control, and kEnabled shows and enables it. Every other value
  // shows it disabled.
  control->Show(state != wizard::kHidden);
  control->Enable(state == wizard::kEnabled);
}

void WxWizardPageView::AddListString(int id, const std::string& text) {
  if (auto* list = dynamic_cast<wxListBox*>(Control(id))) list->Append(ToWx(text));
}

void WxWizardPageView::SelectListItem(int id, int index) {
  auto* list = dynamic_cast<wxListBox*>(Control(id));
  // An index outside the list is ignored.
  if (list != nullptr && index >= 0 && index < static_cast<int>(list->GetCount())) list->SetSelection(index);
}

std::string WxWizardPageView::ListSelection(int id) const {
  const auto* list = dynamic_cast<wxListBox*>(Control(id));
  return list != nullptr ? FromWx(list->GetStringSelection()) : std::string();
}

void WxWizardPageView::SetCheck(int id, bool checked) {
  wxWindow* control = Control(id);
  if (auto* radio = dynamic_cast<wxRadioButton*>(control)) {
    radio->SetValue(checked);
  } else if (auto* box = dynamic_cast<wxCheckBox*>(control)) {
    box->SetValue(checked);
  }
}

// The rules belong to the list, so the pointer is only good while the dialog exists.
CCheckListBoxVariable* WxWizardPageView::CheckList(int id) {
  auto* list = dynamic_cast<ThreeStateCheckList*>(Control(id));
  return list != nullptr ? &list->Rules() : nullptr;
}

int WxWizardPageView::CheckListSelection(int id) const {
  const auto* list = dynamic_cast<ThreeStateCheckList*>(Control(id));
  return list != nullptr ? list->Selection() : -1;
}

int WxWizardPageView::AddCheckItem(int id, const std::string& text) {
  auto* list = dynamic_cast<ThreeStateCheckList*>(Control(id));
  return list != nullptr ? list->Append(text) : -1;
}

void WxWizardPageView::SelectCheckItem(int id, int index) {
  if (auto* list = dynamic_cast<ThreeStateCheckList*>(Control(id))) list->Select(index);
}

void WxWizardPageView::ExpandTexts(const std::function<std::string(const std::string&)>& expand) {
  ExpandWindowTexts(dialog_, expand);
}

// A second item with the same command replaces the text of the first.
void WxWizardPageView::AddMenuItem(int command, const std::string& text) { menu_[command] = text; }

void WxWizardPageView::FocusDefault(int id) {
  auto* button = dynamic_cast<wxButton*>(Control(id));
  if (button == nullptr) return;
  button->SetDefault();
  button->SetFocus();
}

PageRect WxWizardPageView::GetRect() const {
  const wxRect rect = dialog_->GetScreenRect();
  // Width and height become right and bottom: x 100 with width 300 gives a right edge of 400.
  return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

void WxWizardPageView::Centre() { dialog_->Centre(); }

void WxWizardPageView::MoveTo(int left, int top) { dialog_->Move(left, top); }

void WxWizardPageView::SetIcon(int icon_id) {
  const wxIcon icon = dialog_->Icon(static_cast<uint32_t>(icon_id));
  if (icon.IsOk()) dialog_->SetIcon(icon);
}

void WxWizardPageView::ShowBitmap(int control, int bitmap_id) {
  auto* picture = dynamic_cast<wxStaticBitmap*>(Control(control));
  if (picture == nullptr) return;
  // The picture is scaled to the control's current size. The control is shown only when the
  // picture loaded, so a hidden picture stays hidden when none exists.
  const wxBitmap bitmap = dialog_->Bitmap(static_cast<uint32_t>(bitmap_id), picture->GetSize());
  if (!bitmap.IsOk()) return;
  picture->SetBitmap(bitmap);
  picture->Show();
}

void WxWizardPageView::CreateProgressBar(int placeholder) {
  wxWindow* place = Control(placeholder);
  if (place == nullptr) return;
  // Each call adds a new gauge with range 100 over the placeholder. It is not kept here; the
  // dialog owns it.
  new wxGauge(dialog_, wxID_ANY, 100, place->GetPosition(), place->GetSize());
}

}  // namespace qob::installer
