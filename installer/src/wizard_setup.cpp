// The wizard page kinds: set-up from the variables, the user's changes,
// Next by kind and ApplyPage.
#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "platform/system/files.h"
#include "platform/text/ascii.h"
#include "platform/ui/message_box.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/shortcut.h"
#include "qob/installer/browse_folder.h"
#include "qob/installer/message_fill.h"
#include "qob/installer/wizard_page.h"

namespace qob::installer {

using namespace wizard;

namespace {

// Leading blanks, trailing blanks and backslashes cut.
std::string TrimFolder(std::string_view text) {
  // Example: two blanks, then C:\Apps\, then a blank, becomes C:\Apps.
  return std::string(platform::text::TrimRight(platform::text::TrimLeft(text, " "), " \\"));
}

// A text that is no number reads as 0; characters after the leading number are ignored, so "3x"
// gives 3.
int ToInt(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

constexpr unsigned kExclamation = platform::ui::kMbIconWarning;

}  // namespace

std::string DriveOfFolder(const std::string& folder) {
  // A folder that starts with a letter and a colon gives those two characters, e.g. C:\Apps gives
  // C:. A path that cannot be made native, or that makes an empty path, gives its first two
  // characters.
  if (folder.size() >= 2 && folder[1] == ':' && std::isalpha(static_cast<unsigned char>(folder[0]))) {
    return folder.substr(0, 2);
  }
  std::string native;
  if (!common::NativePathOf(folder, native) || native.empty()) return folder.substr(0, 2);
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(native, error);
  // The nearest existing folder stands for a folder not made yet.
  while (!path.empty() && !std::filesystem::exists(path, error) && path != path.parent_path()) {
    path = path.parent_path();
  }
  struct stat here {};
  // If no existing folder above it can be read, the answer is the root "/".
  if (path.empty() || ::stat(path.c_str(), &here) != 0) return "/";
  // Up while the parent lies on the same device: the mount point.
  while (path != path.parent_path()) {
    struct stat above {};
    if (::stat(path.parent_path().c_str(), &above) != 0 || above.st_dev != here.st_dev) break;
    path = path.parent_path();
  }
  // Example: for /mnt/data/new/app, where only /mnt/data exists and is a mount of its own, the
  // answer is /mnt/data.
  return path.string();
}

void CWizardDlg::InitFromVariables() {
  common::CParseVars& vars = app_.Vars();
  app_.SetAppTitle("%PName%");
  // Each kind reads its own variables into its page; kind 8 first applies the stored install type,
  // so the options page opens with that type's selections.
  switch (kind_) {
    case 1: ClearSettings(); page_kind_ = 1; break;
    case 2: SetTextFilePage(vars.GetVar("%LicenseFile%")); break;
    case 3:
      SetUserPage(vars.GetVar("%UserName%"), vars.GetVar("%UserCompany%"), ToInt(vars.GetVar("%UserEdit%")));
      break;
    case 4: SetFolderPage(vars.GetVar("%InstallDir%")); break;
    case 5: SetProgramFolderPage(vars.GetVar("%FolderName%")); break;
    case 7: SetInstallTypePage(ToInt(vars.GetVar("%InstallType%"))); break;
    case 8:
      ApplyInstallType(ToInt(vars.GetVar("%InstallType%")));
      SetOptionsPage(vars.GetVar("%InstallDir%"));
      break;
    case 9: SetInstallModePage(ToInt(vars.GetVar("%InstallMode%"))); break;
    default: break;  // kind 6: its caller gives the folder
  }
}

// The file is read through ReadWholeFile with kMaxLicenceBytes as its limit. On failure, the
// unreadable-licence message is shown with the path and false is returned, leaving the page
// cleared with no text. Otherwise Next stays disabled until the licence timer fires and PollTimers
// enables it.
bool CWizardDlg::SetTextFilePage(const std::string& path) {
  ClearSettings();
  page_kind_ = 2;
  std::string native;
  std::string text;
  if (!common::NativePathOf(path, native) ||
      !platform::system::ReadWholeFile(native, text, nullptr, kMaxLicenceBytes)) {
    app_.ShowMessage(FillMessage(app_.ResourceString(app_.MapStringId(kLicenceUnreadable)), {path}), kExclamation);
    return false;
  }
  SetControlText(kLicenceText, text);
  SetControlState(kNext, kDisabled);
  StartTimer(kLicenceTimer, kLicenceDelayMs);
  return true;
}

void CWizardDlg::SetUserPage(const std::string& name, const std::string& company, int edit_flags) {
  ClearSettings();
  page_kind_ = 3;
  user_name_ = name;
  user_company_ = company;
  user_edit_flags_ = edit_flags;
  SetControlText(kUserName, name);
  SetControlText(kUserCompany, company);
  // Next waits for an edit; when neither field may be edited nothing could
  // ever enable it, so it starts enabled.
  const bool name_edit = (edit_flags & 0x01) != 0;
  // Bit 0x01 allows editing the name and bit 0x10 the company, e.g. 0x11 allows both and 0x10 only
  // the company.
  const bool company_edit = (edit_flags & 0x10) != 0;
  SetControlState(kNext, name_edit || company_edit ? kDisabled : kEnabled);
  SetControlState(kUserName, name_edit ? kEnabled : kDisabled);
  SetControlState(kUserCompany, company_edit ? kEnabled : kDisabled);
}

void CWizardDlg::SetFolderPage(const std::string& folder) {
  ClearSettings();
  page_kind_ = 4;
  folder_ = TrimFolder(folder);
  SetControlText(kFolder, folder_);
  // A folder already given can be taken as it is.
  SetControlState(kNext, folder_.empty() ? kDisabled : kEnabled);
}

void CWizardDlg::SetDistributionPage(const std::string& folder) {
  // The distribution page is a folder page marked as kind 6, so Browse and edits treat it as a
  // folder page, while CanGoOn requires only that the folder exist.
  SetFolderPage(folder);
  page_kind_ = 6;
}

void CWizardDlg::SetProgramFolderPage(const std::string& program_folder) {
  ClearSettings();
  page_kind_ = 5;
  program_folder_ = program_folder;
  program_groups_.clear();
  // The existing program groups fill the list, and Next starts enabled whatever the folder text
  // is.
  common::GetProgramGroups(program_groups_);
  SetControlText(kProgramFolder, program_folder_);
  AddListStrings(kProgramGroups, program_groups_);
  SetControlState(kNext, kEnabled);
}

void CWizardDlg::SetInstallTypePage(int type) {
  ClearSettings();
  page_kind_ = 7;
  install_type_ = type;
  // Only the button at the type's offset is checked; a type outside 0 to 4 leaves all five buttons
  // unchecked.
  for (int i = 0; i < 5; ++i) SetButtonCheck(kFirstTypeButton + i, i == type);
}

void CWizardDlg::SetInstallModePage(int mode) {
  ClearSettings();
  page_kind_ = 9;
  install_mode_ = mode;
}

void CWizardDlg::ApplyInstallType(int type) {
  common::CParseVars& vars = app_.Vars();
  const std::string previous = vars.GetVar("%PrevInstOptSel%");
  // Type -1 reuses %PrevInstOptSel%; any other type reads %InstallOptions<type>%, e.g. type 2
  // reads %InstallOptions2%.
  const std::string current =
      type == -1 ? previous : vars.GetVar("%InstallOptions" + std::to_string(type) + "%");
  app_.InstallOptions().SetSelections(current, previous, &vars);
}

std::string CWizardDlg::GetFolder() const { return TrimFolder(folder_); }

void CWizardDlg::OnEditChange(int id) {
  std::string text;
  if (!GetControlText(id, text)) return;
  // On the user page any edit enables Next, even one that empties a field; on the program folder
  // page an empty text disables it.
  if (page_kind_ == 3 && (id == kUserName || id == kUserCompany)) {
    (id == kUserName ? user_name_ : user_company_) = text;
    SetControlState(kNext, kEnabled);
  } else if ((page_kind_ == 4 || page_kind_ == 6) && id == kFolder) {
    OnFolderChange(text);
  } else if (page_kind_ == 5 && id == kProgramFolder) {
    program_folder_ = text;
    SetControlState(kNext, text.empty() ? kDisabled : kEnabled);
  }
}

void CWizardDlg::OnFolderChange(const std::string& text) {
  folder_ = text;
  SetControlState(kNext, text.empty() ? kDisabled : kEnabled);
}

void CWizardDlg::OnListSelect(int id) {
  std::string current;
  if (page_kind_ != 5 || id != kProgramGroups || view_ == nullptr) return;
  // A list selection fills the program folder field only while that field is empty; a double click
  // replaces any text.
  if (GetControlText(kProgramFolder, current) && !current.empty()) return;
  OnListDoubleClick(id);
}

void CWizardDlg::OnListDoubleClick(int id) {
  if (page_kind_ != 5 || id != kProgramGroups || view_ == nullptr) return;
  const std::string group = view_->ListSelection(id);
  if (group.empty()) return;
  program_folder_ = group;
  SetControlText(kProgramFolder, group);
  SetControlState(kNext, kEnabled);
}

void CWizardDlg::Browse() {
  // The browse dialog's parent is the shown page's window while the page runs, otherwise the
  // page's parent; a cancelled browse changes nothing.
  CBrowseForFolder browser(PageString(kBrowseTitle), kBrowseDontGoBelowDomain, shown_ != nullptr ? shown_->Window() : parent_);
  if (browser.Browse(app_.Services()) != kBrowseChosen) return;
  folder_ = browser.GetPath();
  SetControlText(kFolder, folder_);
  OnFolderChange(folder_);
}

bool CWizardDlg::CanGoOn() {
  // On the folder page, the parent of the chosen folder must be writable. A refusal, or a No to a
  // missing folder, restores the folder from %InstallDir% and keeps the page open. A folder that
  // exists passes without a question.
  if (page_kind_ == 4) {
    const std::string folder = GetFolder();
    const auto back = [this] {
      folder_ = TrimFolder(app_.Vars().GetVar("%InstallDir%"));
      SetControlText(kFolder, folder_);
      SetControlState(kNext, folder_.empty() ? kDisabled : kEnabled);
    };
    if (!common::IsFolderWritable(common::GetParentFolder(folder))) {
      app_.ShowResourceMessage(kFolderNotWritable, kExclamation);
      back();
      return false;
    }
    if (common::FileExists(folder)) return true;
    if (app_.ShowResourceMessage(kAskMissingFolder, platform::ui::kMbYesNo | kExclamation) == platform::ui::kIdNo) {
      back();
      return false;
    }
    return true;
  }
  // On the distribution page the folder must already exist.
  if (page_kind_ == 6 && !common::FileExists(GetFolder())) {
    app_.ShowResourceMessage(kDistributionMissing, kExclamation);
    return false;
  }
  return true;
}

// Writes the page's results into the variables; kinds with no result, such as the licence page,
// write nothing.
void CWizardDlg::ApplyPage() {
  common::CParseVars& vars = app_.Vars();
  switch (page_kind_) {
    case 3:
      vars.SetDataVar("%UserName%", user_name_);
      vars.SetDataVar("%UserCompany%", user_company_);
      break;
    case 4: vars.SetDataVar("%InstallDir%", GetFolder()); break;
    case 5: vars.SetDataVar("%FolderName%", program_folder_); break;
    case 7:
    // The install type page stores its type and applies it again before the selection is written,
    // so %InstOptSelected% holds that type's options; the options page writes the selection as it
    // now stands.
    case 8: {
      if (page_kind_ == 7) {
        vars.SetVarLong("%InstallType%", install_type_);
        ApplyInstallType(install_type_);
      }
      CInstOptionsInfo& options = app_.InstallOptions();
      std::string selection;
      options.WriteSelection(selection, 0);
      vars.SetDataVar("%InstOptSelected%", selection);
      options.ApplyToVariables(&vars);
      app_.InitVarsFromOptions();
      break;
    }
    case 9: vars.SetVarLong("%InstallMode%", install_mode_); break;
    default: break;
  }
}

}  // namespace qob::installer
