// The wizard page: deferred settings, opening, and the controls.
#include "qob/installer/wizard_page.h"

#include "platform/system/clock.h"
#include "platform/ui/services.h"
#include "qob/installer/about_dialog.h"
#include "qob/installer/message_fill.h"

namespace qob::installer {

using namespace wizard;

// With no placement given, the page uses its own, marked kUnplaced so that OnInitDialog centres
// the page when it opens.
CWizardDlg::CWizardDlg(CInsWinApp& app, int dialog_template, int kind, uint32_t flags,
                       WindowPlacement* placement, platform::ui::WindowId parent)
    : app_(app), template_(dialog_template), kind_(kind), flags_(flags), parent_(parent) {
  own_placement_.flags = kUnplaced;
  placement_ = placement != nullptr ? placement : &own_placement_;
}

int CWizardDlg::DoModal() {
  const platform::ui::UiServices& services = app_.Services();
  if (services.dialogs == nullptr) return kTemplateMissing;
  // The view attaches itself while it is made; no view, no template.
  const std::unique_ptr<platform::ui::DialogView> shown = services.dialogs->Create(*this, parent_);
  if (!shown || view_ == nullptr) {
    view_ = nullptr;
    return kTemplateMissing;
  }
  // running_ is true only while RunModal runs; afterwards view_ and shown_ are cleared, so the
  // setters store settings again for the next opening, and pending timer deadlines are dropped.
  shown_ = shown.get();
  running_ = true;
  const int result = shown->RunModal();
  running_ = false;
  shown_ = nullptr;
  view_ = nullptr;
  timer_deadlines_.clear();
  return result;
}

void CWizardDlg::ClearSettings() {
  texts_.clear();
  list_strings_.clear();
  check_items_.clear();
  checks_.clear();
  states_.clear();
  timers_.clear();
}

// Before the page runs, a text meant for kFocused is dropped because no control has focus yet;
// other texts wait in texts_ until CarryOutSettings.
void CWizardDlg::SetControlText(int id, const std::string& text) {
  if (running_ && view_ != nullptr) {
    if (id == kFocused) id = view_->FocusedControl();
    view_->SetText(id, text);
  } else if (id != kFocused) {
    texts_[id] = text;
  }
}

bool CWizardDlg::GetControlText(int id, std::string& text) const {
  if (running_ && view_ != nullptr) {
    if (id == kFocused) id = view_->FocusedControl();
    if (!view_->HasControl(id)) return false;
    text = view_->GetText(id);
    return true;
  }
  // Before running, only texts stored by SetControlText are known; an id never set returns false
  // and leaves text untouched.
  const auto it = texts_.find(id);
  if (it == texts_.end()) return false;
  text = it->second;
  return true;
}

void CWizardDlg::SetControlState(int id, int state) {
  if (running_ && view_ != nullptr) {
    view_->SetState(id, state);
  } else {
    states_[id] = state;
  }
}

int CWizardDlg::GetControlState(int id) const {
  if (running_ && view_ != nullptr) return view_->GetState(id);
  const auto it = states_.find(id);
  // A control given no state before opening reads as kHidden.
  return it == states_.end() ? kHidden : it->second;
}

void CWizardDlg::AddListStrings(int id, const std::vector<std::string>& texts) {
  if (running_ && view_ != nullptr) {
    for (const std::string& text : texts) view_->AddListString(id, text);
  } else {
    auto& list = list_strings_[id];
    list.insert(list.end(), texts.begin(), texts.end());
  }
}

void CWizardDlg::AddCheckItems(int id, const std::vector<CheckItem>& items) {
  if (!running_ || view_ == nullptr) {
    auto& list = check_items_[id];
    list.insert(list.end(), items.begin(), items.end());
    return;
  }
  // Without the view's check-list rules nothing is added; each item's data goes into check_data_
  // at the index the view gave it, growing the vector to fit, and an item the view refuses with a
  // negative index is skipped.
  CCheckListBoxVariable* rules = view_->CheckList(id);
  if (rules == nullptr) return;
  for (const CheckItem& item : items) {
    const int index = view_->AddCheckItem(id, item.text);
    if (index < 0) continue;
    rules->SetItemState(index, item.state);
    rules->SetItemKind(index, item.kind);
    if (check_data_.size() <= static_cast<size_t>(index)) check_data_.resize(static_cast<size_t>(index) + 1);
    check_data_[static_cast<size_t>(index)] = item.data;
  }
}

void CWizardDlg::SetButtonCheck(int id, bool checked) {
  if (running_ && view_ != nullptr) {
    view_->SetCheck(id, checked);
  } else {
    checks_[id] = checked;
  }
}

void CWizardDlg::StartTimer(int id, uint32_t ms) {
  if (running_ && view_ != nullptr) {
    // While running, a timer is a deadline on the tick count, e.g. 500 ms started at tick 1000 is
    // due at 1500; before opening only the delay is kept, and CarryOutSettings starts the timer.
    timer_deadlines_[id] = platform::system::TickCount64() + ms;
  } else {
    timers_[id] = ms;
  }
}

void CWizardDlg::PollTimers() {
  const uint64_t now = platform::system::TickCount64();
  std::vector<int> due;
  for (const auto& [id, deadline] : timer_deadlines_) {
    if (now >= deadline) due.push_back(id);
  }
  // Due ids are collected first so that erasing them does not disturb the loop over the map; only
  // the licence timer acts, by enabling Next.
  for (const int id : due) {
    // A timer fires once: the page kills it before acting.
    timer_deadlines_.erase(id);
    if (id == kLicenceTimer) SetControlState(kNext, kEnabled);
  }
}

// Called from OnInitDialog after running_ is set, so AddCheckItems and StartTimer take their
// running paths and add nothing to the maps being read. States are applied after texts and checks,
// so a stored state is applied last. Each filled list and check list gets its first item selected.
void CWizardDlg::CarryOutSettings() {
  for (const auto& [id, text] : texts_) view_->SetText(id, text);
  for (const auto& [id, texts] : list_strings_) {
    for (const std::string& text : texts) view_->AddListString(id, text);
    if (!texts.empty()) view_->SelectListItem(id, 0);
  }
  for (const auto& [id, items] : check_items_) {
    AddCheckItems(id, items);
    if (!items.empty()) view_->SelectCheckItem(id, 0);
  }
  for (const auto& [id, checked] : checks_) view_->SetCheck(id, checked);
  for (const auto& [id, state] : states_) view_->SetState(id, state);
  for (const auto& [id, ms] : timers_) StartTimer(id, ms);
}

std::string CWizardDlg::PageString(unsigned id) const {
  return app_.Vars().ParseString(app_.ResourceString(app_.MapStringId(id)));
}

void CWizardDlg::OnInitDialog() {
  if (view_ == nullptr) return;
  running_ = true;
  CarryOutSettings();
  // Texts are expanded after the stored settings are in place, so variables in those texts are
  // replaced as well.
  view_->ExpandTexts([this](const std::string& text) { return app_.Vars().ParseString(text); });
  const std::string about = PageString(kAboutItemText);
  if (!about.empty()) view_->AddMenuItem(kAboutCommand, about);
  view_->FocusDefault(kNext);
  WindowPlacement& record = *placement_;
  // The first page opened is centred and its place recorded; later pages sharing that placement
  // open at its left and top, and each stores its rectangle again.
  if (record.flags == kUnplaced) {
    view_->Centre();
    record.flags = 0;
    StorePlacement();
  } else {
    view_->MoveTo(record.left, record.top);
    StorePlacement();
  }
  view_->SetIcon(kPageIcon);
  if (view_->HasControl(kBitmap)) view_->ShowBitmap(kBitmap, kPageBitmap);
  if (CCheckListBoxVariable* list = view_->CheckList(kCheckList)) {
    list->SetOwner(this);
    FillDriveFormats();
  }
  if (view_->HasControl(kProgressPlaceholder)) view_->CreateProgressBar(kProgressPlaceholder);
  // On a sub-dialog the caption control's text becomes the label of both Next and the sub-dialog
  // OK button.
  if (sub_dialog_ && view_->HasControl(kSubCaption)) {
    const std::string caption = view_->GetText(kSubCaption);
    view_->SetText(kNext, caption);
    view_->SetText(kSubOk, caption);
  }
}

void CWizardDlg::FillDriveFormats() {
  // The drive of space_folder_ fills the format text of kDriveFormat and of the id after it, where
  // those controls exist.
  const std::string drive = DriveOfFolder(space_folder_);
  for (const int id : {kDriveFormat, kDriveFormat + 1}) {
    if (view_->HasControl(id)) view_->SetText(id, FillMessage(view_->GetText(id), {drive}));
  }
}

void CWizardDlg::StorePlacement() {
  if (view_ == nullptr) return;
  const PageRect rect = view_->GetRect();
  placement_->left = rect.left;
  placement_->top = rect.top;
  placement_->right = rect.right;
  placement_->bottom = rect.bottom;
}

void CWizardDlg::OnSystemCommand(int command) {
  // Any of the sixteen commands from kAboutCommand on opens the about box; all other commands are
  // ignored.
  if (command < kAboutCommand || command > kAboutCommand + 15) return;
  CWzAboutDlg about(kAboutTemplate, app_.Vars());
  about.DoModal(app_.Services(), parent_);
}

void CWizardDlg::GoOn() {
  StorePlacement();
  if (view_ != nullptr) view_->End(kNext);
}

void CWizardDlg::AskCancel() {
  StorePlacement();
  // Default button 2 makes No the answer to a plain Enter; any answer but Yes leaves the page
  // open.
  const unsigned type = platform::ui::kMbYesNo | platform::ui::kMbIconWarning | platform::ui::kMbDefButton2;
  if (app_.ShowResourceMessage(kAskCancel, type) != platform::ui::kIdYes) return;
  cancelled_ = true;
  if (view_ != nullptr) view_->End(platform::ui::kIdCancel);
}

void CWizardDlg::OnCommand(int id) {
  switch (id) {
    case kNext:
      if (CanGoOn()) GoOn();
      return;
    case kSubOk:
      if (sub_dialog_ && CanGoOn()) GoOn();
      return;
    case kBack:
      StorePlacement();
      if (view_ != nullptr) view_->End(kBack);
      return;
    // Cancel asks first; Exit ends the page as cancelled without asking.
    case kCancel:
    case kSubCancel:
      AskCancel();
      return;
    case kExit:
      StorePlacement();
      cancelled_ = true;
      if (view_ != nullptr) view_->End(platform::ui::kIdCancel);
      return;
    case kBrowse:
      if (page_kind_ == 4 || page_kind_ == 6) Browse();
      return;
    default:
      break;
  }
  // Type buttons set install_type_ to 0 through 4 by their offset. Mode buttons set install_mode_
  // to 1 through 3, so kFirstModeButton + 2 gives 3, and then act as Next at once.
  if (page_kind_ == 7 && id >= kFirstTypeButton && id < kFirstTypeButton + 5) {
    install_type_ = id - kFirstTypeButton;
  } else if (page_kind_ == 9 && id >= kFirstModeButton && id < kFirstModeButton + 3) {
    install_mode_ = id - (kFirstModeButton - 1);
    OnCommand(kNext);
  } else if (page_kind_ == 8) {
    OnOptionsCommand(id);
  }
}

}  // namespace qob::installer
