// The options page (page kind 8): one level of the option tree as a
// three-state check list, the description of the selected option, the
// counts of options added to and removed from the previous installation,
// the space the change needs beside the free space, and the sub-options
// page of an option with children.
#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "platform/ui/message_box.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/installer/wizard_page.h"

namespace qob::installer {

using namespace wizard;

namespace {

// An option whose entry opens a sub-options page and whose space is its
// children's.
bool HasChildren(const InstallOption& option) { return option.Children && !option.Children->empty(); }

// The free space of the disk that holds the space folder's parent. A folder
// not made yet lies on the disk of its nearest existing parent, so the query
// climbs until the system answers.
uint64_t FreeBytesFor(const std::string& space_folder) {
  std::string folder = common::GetParentFolder(space_folder);
  if (folder.empty()) folder = space_folder;
  while (!folder.empty()) {
    uint64_t free_bytes = 0;
    if (common::GetDiskFreeBytes(folder, free_bytes)) return free_bytes;
    std::string above = common::GetParentFolder(folder);
    if (above.size() >= folder.size()) break;
    folder = std::move(above);
  }
  return 0;
}

bool KnownState(int32_t state) { return state == kOptionNo || state == kOptionYes || state == kOptionThird; }

// The bytes an option takes in `state`.
uint64_t SizeIn(const InstallOption& option, int32_t state) {
  return state == kOptionYes ? option.SizeY : state == kOptionThird ? option.SizeC : 0;
}

// Subtracts without going below 0: the total runs in list order, and space
// given back beyond what the options before needed counts as nothing.
void Subtract(uint64_t& total, uint64_t bytes) { total = bytes > total ? 0 : total - bytes; }

}  // namespace

std::string FormatSize(uint64_t bytes) {
  constexpr uint64_t kK = 1000;
  constexpr uint64_t kM = kK * kK;
  constexpr uint64_t kG = kM * kK;
  char text[64];
  if (bytes / kG != 0) {
    std::snprintf(text, sizeof text, "%" PRIu64 ".%03" PRIu64 " Gb", bytes / kG, (bytes % kG) / kM);
  } else if (bytes / kM != 0) {
    std::snprintf(text, sizeof text, "%" PRIu64 ".%03" PRIu64 " Mb", bytes / kM, (bytes % kM) / kK);
  } else if (bytes / kK != 0) {
    std::snprintf(text, sizeof text, "%" PRIu64 ".%03" PRIu64 " Kb", bytes / kK, bytes % kK);
  } else {
    std::snprintf(text, sizeof text, "%" PRIu64 " bytes", bytes);
  }
  const std::string_view shown(text);
  const size_t begin = shown.find_first_not_of(" 0");
  return begin == std::string_view::npos ? std::string() : std::string(shown.substr(begin));
}

OptionList* CWizardDlg::ShownOptions() const {
  return option_list_ != nullptr ? option_list_ : app_.InstallOptions().TopList();
}

void CWizardDlg::SetOptionsPage(const std::string& space_folder) {
  ClearSettings();
  page_kind_ = 8;
  space_folder_ = space_folder;
  std::vector<CheckItem> items;
  if (const OptionList* list = ShownOptions()) {
    for (const InstallOption& option : *list) {
      items.push_back({app_.Vars().ParseString(option.Caption), option.State, option.Number, option.Kind});
    }
  }
  if (!items.empty()) AddCheckItems(kCheckList, items);
  free_bytes_ = FreeBytesFor(space_folder_);
}

void CWizardDlg::SetSubDialogButtons(bool wizard_buttons) {
  const int wizard_state = wizard_buttons ? kEnabled : kHidden;
  const int sub_state = wizard_buttons ? kHidden : kEnabled;
  for (const int id : {kBack, kNext, kCancel}) SetControlState(id, wizard_state);
  for (const int id : {kSubOk, kSubCancel}) SetControlState(id, sub_state);
}

void CWizardDlg::OnOptionsChanged() {
  if (page_kind_ != 8 || options_busy_ || !running_ || view_ == nullptr) return;
  // Setting texts and checks below may make the list notify again.
  options_busy_ = true;
  struct Done {
    bool& busy;
    ~Done() { busy = false; }
  } done{options_busy_};

  OptionList* list = ShownOptions();
  CCheckListBoxVariable* checks = view_->CheckList(kCheckList);
  if (list == nullptr || checks == nullptr || !view_->HasFocusWindow()) return;
  // Entry i shows option i; only entries added for options count.
  const size_t entries = std::min(list->size(), check_data_.size());
  const int selected = view_->CheckListSelection(kCheckList);
  if (selected < 0 || static_cast<size_t>(selected) >= entries) return;
  const InstallOption& current = (*list)[static_cast<size_t>(selected)];

  SetControlText(kDescription, app_.Vars().ParseString(current.Description));
  checks->EnforceKinds();
  SetControlState(kSubOptions, HasChildren(current) ? kEnabled : kHidden);
  int added = 0, removed = 0;
  for (size_t i = 0; i < entries; ++i) {
    InstallOption& option = (*list)[i];
    option.State = checks->GetItemState(static_cast<int>(i));
    if (option.PrevState == 0 && option.State > 0) ++added;
    if (option.PrevState > 0 && option.State == 0) ++removed;
  }
  SetControlText(kOptionsAdded, std::to_string(added));
  SetControlText(kOptionsRemoved, std::to_string(removed));
  app_.InstallOptions().ApplyToVariables(&app_.Vars());
  app_.InitVarsFromOptions();
  UpdateSpace();
}

uint64_t CWizardDlg::RequiredSpace(const OptionList* list) const {
  if (list == nullptr) list = app_.InstallOptions().TopList();
  if (list == nullptr) return 0;
  // 64 bits: a few options of some GB each would wrap a 32-bit total.
  uint64_t total = 0;
  for (const InstallOption& option : *list) {
    if (HasChildren(option)) {
      // The children's own floor at 0 does not eat what their siblings need.
      total += RequiredSpace(option.Children.get());
      continue;
    }
    if (option.PrevState == option.State || !KnownState(option.PrevState) || !KnownState(option.State)) continue;
    // What the new state needs comes first, then what the old one held is
    // given back.
    total += SizeIn(option, option.State);
    Subtract(total, SizeIn(option, option.PrevState));
  }
  return total;
}

void CWizardDlg::UpdateSpace() {
  const uint64_t required = RequiredSpace(nullptr);
  if (required == shown_size_) return;
  SetControlText(kSpaceRequired, FormatSize(required));
  SetControlText(kSpaceFree, FormatSize(free_bytes_));
  shown_size_ = required;
}

void CWizardDlg::OnOptionsCommand(int id) {
  if (id == kSubOptions) OnSubOptions();
}

void CWizardDlg::OnSubOptions() {
  if (page_kind_ != 8 || view_ == nullptr) return;
  OptionList* list = ShownOptions();
  if (list == nullptr) return;
  const int selected = view_->CheckListSelection(kCheckList);
  const size_t entries = std::min(list->size(), check_data_.size());
  if (selected < 0 || static_cast<size_t>(selected) >= entries) return;
  InstallOption& option = (*list)[static_cast<size_t>(selected)];
  if (!HasChildren(option)) return;

  // The same template, kind and flags; no placement record, so it opens
  // centred over this page. The children change in place while it runs.
  CWizardDlg sub(app_, template_, kind_, flags_, nullptr, shown_ != nullptr ? shown_->Window() : parent_);
  sub.SetOptionList(option.Children.get());
  sub.SetOptionsPage(space_folder_);
  sub.SetSubDialogButtons(false);
  sub.SetSubDialogMode(true);
  const int result = sub.DoModal();
  if (view_ == nullptr) return;
  switch (result) {
    case kNext:
      option.State = app_.InstallOptions().GetGroupState(option.Children.get());
      if (CCheckListBoxVariable* checks = view_->CheckList(kCheckList)) checks->SetItemState(selected, option.State);
      view_->FocusControl(kCheckList);
      // What the list's focus notification does: the counts, variables and
      // space follow the children's new states.
      OnOptionsChanged();
      break;
    case kBack:
      StorePlacement();
      view_->End(kBack);
      break;
    case platform::ui::kIdCancel:
      // The sub-options page has asked already.
      StorePlacement();
      cancelled_ = true;
      view_->End(platform::ui::kIdCancel);
      break;
    default: break;
  }
}

}  // namespace qob::installer
