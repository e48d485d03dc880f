// CWizardDlg: one page of the installation wizard. Every page kind (welcome,
// licence text, user, folder, program folder, distribution folder, install
// type, options, install mode) is one modal run of a fresh page object built
// with the page's template and kind. Before the run the set-up operations
// record what the controls shall show (deferred settings); on opening they
// are carried out on the page's view; Next writes what the user entered back
// into the installer's variables (ApplyPage), always as data, never as
// script.
//
// The presenter holds the rules; its view (WizardPageView, registered by
// kDialogName, made from the template's layout) addresses the controls by
// their ids and reports the user's actions to the On... handlers. The
// installer object and the shared placement record are not owned and
// outlive the page; the view lives for one DoModal.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/dialogs.h"
#include "qob/installer/ins_win_app.h"
#include "qob/installer/option_check_list.h"

namespace qob::installer {


// The control ids every page template shares, and the page's numbers.
namespace wizard {
inline constexpr int kCancel = 2;
inline constexpr int kBrowse = 3;
inline constexpr int kBack = 1000;
inline constexpr int kNext = 1001;
inline constexpr int kExit = 1017;
inline constexpr int kSubOptions = 1018;
inline constexpr int kBitmap = 1049;
inline constexpr int kSubCaption = 1050;
inline constexpr int kLicenceText = 1201;
inline constexpr int kUserName = 1301;
inline constexpr int kUserCompany = 1302;
inline constexpr int kFolder = 1401;
inline constexpr int kProgramFolder = 1501;
inline constexpr int kProgramGroups = 1502;
inline constexpr int kFirstTypeButton = 1631;  // up to 1635: install types 0 to 4
inline constexpr int kCheckList = 1701;
inline constexpr int kDriveFormat = 1702;       // and 1703: a %s for the drive
inline constexpr int kSpaceRequired = 1704;
inline constexpr int kSpaceFree = 1705;
inline constexpr int kOptionsAdded = 1706;
inline constexpr int kOptionsRemoved = 1707;
inline constexpr int kDescription = 1709;
inline constexpr int kSubOk = 1712;
inline constexpr int kSubCancel = 1713;
inline constexpr int kFirstModeButton = 1801;  // up to 1803: install modes 1 to 3
inline constexpr int kProgressPlaceholder = 2123;
inline constexpr int kFocused = -1;  // SetControlText/GetControlText: the focused control

inline constexpr int kPageIcon = 128;
inline constexpr int kPageBitmap = 120;
inline constexpr int kAboutTemplate = 100;
inline constexpr int kAboutCommand = 16;  // 16 to 31 open the about box
inline constexpr int kLicenceTimer = 69984;
inline constexpr uint32_t kLicenceDelayMs = 2000;
// The licence text shown is at most this long; a longer file is refused as
// unreadable.
inline constexpr size_t kMaxLicenceBytes = 4 * 1024 * 1024;

// DoModal's answer when the template cannot be loaded.
inline constexpr int kTemplateMissing = -1;
// The placement record's mark until the first page has placed itself.
inline constexpr uint32_t kUnplaced = 1234;

// Control state codes.
inline constexpr int kHidden = 0;
inline constexpr int kEnabled = 1;
inline constexpr int kDisabled = 2;

// Message-box strings of the pages.
inline constexpr unsigned kAskCancel = 1000;
inline constexpr unsigned kAboutItemText = 1001;
inline constexpr unsigned kBrowseTitle = 1005;
inline constexpr unsigned kAskMissingFolder = 1010;
inline constexpr unsigned kFolderNotWritable = 1011;
inline constexpr unsigned kLicenceUnreadable = 1022;
inline constexpr unsigned kDistributionMissing = 1026;
}  // namespace wizard

// A window's edges in screen pixels.
struct PageRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The page's window, addressed by control id. An id the template lacks has
// no control: setters do nothing, getters answer empty, 0 or false.
class WizardPageView {
 public:
  virtual ~WizardPageView() = default;
  virtual bool HasControl(int id) const = 0;
  // The id of the control with the focus; 0 when none of the page's has it.
  virtual int FocusedControl() const = 0;
  virtual std::string GetText(int id) const = 0;
  // Sets the text without a change notification.
  virtual void SetText(int id, const std::string& text) = 0;
  // A control not shown answers kHidden.
  virtual int GetState(int id) const = 0;
  virtual void SetState(int id, int state) = 0;
  virtual void AddListString(int id, const std::string& text) = 0;
  virtual void SelectListItem(int id, int index) = 0;
  // The selected entry's text; empty when none.
  virtual std::string ListSelection(int id) const = 0;
  virtual void SetCheck(int id, bool checked) = 0;
  // The rules of the check list `id`, null when the template has none.
  virtual CCheckListBoxVariable* CheckList(int id) = 0;
  // The selected entry of the check list `id`; -1 when none.
  virtual int CheckListSelection(int id) const = 0;
  // True when some window of the program has the keyboard focus.
  virtual bool HasFocusWindow() const = 0;
  // Gives the control (a check list: its selected entry) the focus.
  virtual void FocusControl(int id) = 0;
  // Appends an item to the check list; its index, -1 without the list.
  virtual int AddCheckItem(int id, const std::string& text) = 0;
  virtual void SelectCheckItem(int id, int index) = 0;
  // Replaces the page's title and every non-empty control text by what
  // `expand` makes of it.
  virtual void ExpandTexts(const std::function<std::string(const std::string&)>& expand) = 0;
  // A menu item (the page's context menu) that sends `command` to
  // OnSystemCommand.
  virtual void AddMenuItem(int command, const std::string& text) = 0;
  // Focus on the button and makes it the default one.
  virtual void FocusDefault(int id) = 0;
  virtual PageRect GetRect() const = 0;
  virtual void Centre() = 0;
  // Moves the page, keeping its own size.
  virtual void MoveTo(int left, int top) = 0;
  virtual void SetIcon(int icon_id) = 0;
  virtual void ShowBitmap(int control, int bitmap_id) = 0;
  // A progress bar (0 to 100) over the placeholder control.
  virtual void CreateProgressBar(int placeholder) = 0;
  // Ends the modal run with `result`.
  virtual void End(int result) = 0;
};

class CWizardDlg : public platform::ui::DialogPresenter, public CheckListOwner {
 public:
  static constexpr std::string_view kDialogName = "Setwell.WizardPage";

  // `placement` is the record the pages of one wizard share; null uses the
  // page's own. The installer outlives the page.
  CWizardDlg(CInsWinApp& app, int dialog_template, int kind, uint32_t flags, WindowPlacement* placement,
             platform::ui::WindowId parent);
  ~CWizardDlg() override = default;
  CWizardDlg(const CWizardDlg&) = delete;
  CWizardDlg& operator=(const CWizardDlg&) = delete;

  std::string_view DialogName() const override { return kDialogName; }
  int Template() const { return template_; }
  int Kind() const { return kind_; }
  uint32_t Flags() const { return flags_; }

  // ---- set-up, before DoModal ----
  // Reads the variables of the page kind and runs its set-up.
  void InitFromVariables();
  // False (message 1022 shown) when the file cannot be read.
  bool SetTextFilePage(const std::string& path);
  void SetUserPage(const std::string& name, const std::string& company, int edit_flags);
  void SetFolderPage(const std::string& folder);
  void SetDistributionPage(const std::string& folder);
  void SetProgramFolderPage(const std::string& program_folder);
  void SetInstallTypePage(int type);
  // The options page: one check-list entry per option of the shown list,
  // the free space of the disk that would hold `space_folder`.
  void SetOptionsPage(const std::string& space_folder);
  // The list the options page shows (not owned; it lives in the installer's
  // option tree); null shows the top list.
  void SetOptionList(OptionList* list) { option_list_ = list; }
  OptionList* ShownOptions() const;
  // Set: Back, Next and Cancel shown, the sub-options page's OK and Cancel
  // hidden; clear: the other way round.
  void SetSubDialogButtons(bool wizard_buttons);
  void SetInstallModePage(int mode);
  // The selection texts of install type `type` (-1: the previous ones).
  void ApplyInstallType(int type);

  // ---- the run ----
  // 1000 Back, 1001 Next, 2 cancelled, -1 template not found (or no view).
  int DoModal();
  // Writes the variables of the page kind; after a result of 1001.
  void ApplyPage();
  // The folder of kinds 4 and 6, trimmed.
  std::string GetFolder() const;

  // ---- controls: deferred while the page does not run ----
  void ClearSettings();
  void SetControlText(int id, const std::string& text);
  // False when there is no such control (or the page does not run and no
  // text was recorded for it).
  bool GetControlText(int id, std::string& text) const;
  void SetControlState(int id, int state);
  int GetControlState(int id) const;
  void AddListStrings(int id, const std::vector<std::string>& texts);
  struct CheckItem {
    std::string text;
    int32_t state = 0;
    intptr_t data = 0;
    int32_t kind = 0;
  };
  void AddCheckItems(int id, const std::vector<CheckItem>& items);
  void SetButtonCheck(int id, bool checked);
  // A timer fires once `ms` have passed on the platform clock (PollTimers).
  void StartTimer(int id, uint32_t ms);

  // ---- what the view reports ----
  // Attaches the view for one run (null detaches).
  void AttachView(WizardPageView* view) { view_ = view; }
  // Opening: the deferred settings, texts, menu, focus, placement, icon,
  // bitmap, check list, sub-dialog texts.
  void OnInitDialog();
  void OnCommand(int id);
  void OnEditChange(int id);
  void OnListSelect(int id);
  void OnListDoubleClick(int id);
  void OnSystemCommand(int command);
  // Fires the timers whose time has come; the view calls it often.
  void PollTimers();
  // The options page: every notification of its check list (selection,
  // double click, focus gained or lost, a check changed) runs the change
  // handler, which takes the entries' states into the tree, publishes them
  // and refreshes the description, counts and sizes. It does nothing while
  // it runs already, so its own updates cannot re-enter it.
  void OnCheckListChanged() override { OnOptionsChanged(); }
  void OnOptionsChanged();
  // Button 1018: the sub-options page of the selected option.
  void OnSubOptions();
  void OnOptionsCommand(int id);
  // The space the selection needs beyond the previous installation, for
  // `list` (null: the whole tree); never below 0.
  uint64_t RequiredSpace(const OptionList* list) const;
  // Shows the required and free space once the required size changes.
  void UpdateSpace();
  uint64_t ShownSize() const { return shown_size_; }
  uint64_t FreeBytes() const { return free_bytes_; }

  // ---- state ----
  bool Running() const { return running_; }
  bool Cancelled() const { return cancelled_; }
  bool SubDialogMode() const { return sub_dialog_; }
  void SetSubDialogMode(bool on) { sub_dialog_ = on; }
  const std::string& UserName() const { return user_name_; }
  const std::string& UserCompany() const { return user_company_; }
  const std::string& ProgramFolder() const { return program_folder_; }
  const std::vector<std::string>& ProgramGroups() const { return program_groups_; }
  int InstallType() const { return install_type_; }
  int InstallMode() const { return install_mode_; }
  const std::string& SpaceFolder() const { return space_folder_; }
  // The item data of a check-list item added while the page runs; 0 for
  // an index it does not hold.
  intptr_t CheckItemData(int index) const {
    return index >= 0 && static_cast<size_t>(index) < check_data_.size() ? check_data_[static_cast<size_t>(index)] : 0;
  }
  const WindowPlacement& Placement() const { return *placement_; }
  CInsWinApp& App() { return app_; }
  WizardPageView* View() { return view_; }

 protected:
  // The page's resource string `id`, expanded; empty when missing.
  std::string PageString(unsigned id) const;
  void StorePlacement();
  // Next by page kind; false keeps the page.
  bool CanGoOn();
  void GoOn();
  void AskCancel();

 private:
  void CarryOutSettings();
  void FillDriveFormats();
  void OnFolderChange(const std::string& text);
  void Browse();

  CInsWinApp& app_;
  int template_;
  int kind_;
  int page_kind_ = 0;
  uint32_t flags_;
  platform::ui::WindowId parent_;
  WindowPlacement own_placement_;
  WindowPlacement* placement_;
  WizardPageView* view_ = nullptr;
  platform::ui::DialogView* shown_ = nullptr;  // the view as a dialog, while it runs
  bool running_ = false;
  bool cancelled_ = false;
  bool sub_dialog_ = false;

  // Deferred settings: texts, states and timers keep the last wish per
  // control; list strings and check items accumulate.
  std::map<int, std::string> texts_;
  std::map<int, std::vector<std::string>> list_strings_;
  std::map<int, std::vector<CheckItem>> check_items_;
  std::map<int, bool> checks_;
  std::map<int, int> states_;
  std::map<int, uint32_t> timers_;          // recorded: id -> milliseconds
  std::map<int, uint64_t> timer_deadlines_;  // running: id -> platform tick
  std::vector<intptr_t> check_data_;

  std::string user_name_, user_company_;
  int user_edit_flags_ = 0;
  std::string folder_;
  std::string program_folder_;
  std::vector<std::string> program_groups_;
  int install_type_ = 0;
  std::string space_folder_ = "C:\\";
  OptionList* option_list_ = nullptr;
  uint64_t shown_size_ = 0;
  uint64_t free_bytes_ = 0;
  bool options_busy_ = false;
  int install_mode_ = 1;
};

// The drive a page shows for a folder: the first two characters of an "X:"
// path, else the mount point that holds the folder (its nearest existing
// parent's).
std::string DriveOfFolder(const std::string& folder);

// A size as the options page shows it, in decimal units (K = 1000): "1.500
// Kb", "2.000 Mb", "1000.000 Gb", "999 bytes"; leading zeros are cut, so 0
// shows as "bytes".
std::string FormatSize(uint64_t bytes);

}  // namespace qob::installer
