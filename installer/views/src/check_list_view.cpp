// The three-state check list's rows and the events the rules hear of.
#include "qob/installer_view/check_list_view.h"

#include <wx/checkbox.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "qob/installer_view/layout_dialog.h"

namespace qob::installer {

ThreeStateCheckList::ThreeStateCheckList(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                         const wxSize& size)
    : wxScrolledWindow(parent, id, position, size, wxBORDER_SUNKEN | wxVSCROLL),
      rules_(std::make_unique<CCheckListBoxVariable>(*this)) {
  SetSizer(new wxBoxSizer(wxVERTICAL));
  SetScrollRate(0, 8);
  SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
}

int ThreeStateCheckList::Append(const std::string& text) {
  const int index = ItemCount();
  auto* box = new wxCheckBox(this, wxID_ANY, ToWx(text), wxDefaultPosition, wxDefaultSize,
                             wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER);
  items_.push_back(box);
  GetSizer()->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 2);
  FitInside();
  // The pointer's place over the list, then the click: the rules select
  // the item under it and tell the owner page before the check changes.
  box->Bind(wxEVT_MOTION, [this, box](wxMouseEvent& event) {
    const wxPoint at = ScreenToClient(box->ClientToScreen(event.GetPosition()));
    rules_->OnMouseMove(at.x, at.y);
    event.Skip();
  });
  box->Bind(wxEVT_LEFT_DOWN, [this, box](wxMouseEvent& event) {
    const wxPoint at = ScreenToClient(box->ClientToScreen(event.GetPosition()));
    rules_->OnMouseMove(at.x, at.y);
    rules_->OnMouseActivate();
    event.Skip();
  });
  // The toolkit toggles a check box when the space bar comes up, after
  // this handler: the kinds are enforced once it has.
  box->Bind(wxEVT_KEY_UP, [this](wxKeyEvent& event) {
    event.Skip();
    if (event.GetKeyCode() == WXK_SPACE) CallAfter([this] { rules_->OnSpaceReleased(); });
  });
  // The page hears of what the user did to the list.
  box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
    event.Skip();
    Notify();
  });
  box->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& event) {
    event.Skip();
    Notify();
  });
  box->Bind(wxEVT_SET_FOCUS, [this, index](wxFocusEvent& event) {
    event.Skip();
    Select(index);
    Notify();
  });
  box->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
    event.Skip();
    Notify();
  });
  return index;
}

void ThreeStateCheckList::Notify() {
  if (notify_) notify_();
}

void ThreeStateCheckList::Highlight(int index, bool on) {
  wxCheckBox* box = Item(index);
  if (box == nullptr) return;
  box->SetBackgroundColour(wxSystemSettings::GetColour(on ? wxSYS_COLOUR_HIGHLIGHT : wxSYS_COLOUR_LISTBOX));
  box->SetForegroundColour(wxSystemSettings::GetColour(on ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_LISTBOXTEXT));
  box->Refresh();
}

wxCheckBox* ThreeStateCheckList::Item(int index) const {
  return index >= 0 && index < ItemCount() ? items_[static_cast<size_t>(index)] : nullptr;
}

int ThreeStateCheckList::GetCheck(int index) const {
  const wxCheckBox* box = Item(index);
  if (box == nullptr) return 0;
  switch (box->Get3StateValue()) {
    case wxCHK_CHECKED: return 1;
    case wxCHK_UNDETERMINED: return 2;
    default: return 0;
  }
}

void ThreeStateCheckList::SetCheck(int index, int state) {
  if (wxCheckBox* box = Item(index))
    box->Set3StateValue(state == 1 ? wxCHK_CHECKED : state == 2 ? wxCHK_UNDETERMINED : wxCHK_UNCHECKED);
}

int ThreeStateCheckList::ItemAt(int x, int y) const {
  for (int i = 0; i < ItemCount(); ++i) {
    if (items_[static_cast<size_t>(i)]->GetRect().Contains(x, y)) return i;
  }
  return -1;
}

void ThreeStateCheckList::Select(int index) {
  if (Item(index) == nullptr || index == selection_) return;
  Highlight(selection_, false);
  selection_ = index;
  Highlight(index, true);
}

}  // namespace qob::installer
