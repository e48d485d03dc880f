// The Options dialog's logic (COptionsDlg, template 123): a tab control
// with up to three pages (general, translation, office), each created the
// first time the user opens it; OK applies only the pages that were opened.
// The dialog keeps no file of its own: every value is read and written
// through the application object and its options object.
//
// The logic needs no display. A view (the wx one, or a test's memory view)
// implements OptionsDialogControls for the dialog and OptionsPageControls
// for each page window it creates, forwards the user's actions to the
// methods below and ends the modal run when asked.
//
// Like the language-pair dialog's handlers, these sources are built into
// both the server and the library of its views, which sees no symbol of the
// server's. UI thread only; every call on the application may pump
// messages and so re-enter the view.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lingoport/interfaces.h"
#include "platform/ui/desktop.h"

namespace platform::ui {
class UrlOpener;
}

namespace lingoport {

struct OptionsPresenter;
class COptionsDlg;
class CTabPage;

// Templates, controls and catalogue entries of the dialog.
inline constexpr uint32_t kOptionsTemplate = 123;
inline constexpr uint32_t kGeneralPageTemplate = 125;
inline constexpr uint32_t kTranslationPageTemplate = 126;
inline constexpr uint32_t kOfficePageTemplate = 127;
inline constexpr int kOptionsTabControl = 1041;
inline constexpr int kOptionsHelpButton = 1001;
inline constexpr uint32_t kOptionsIcon = 1001;
inline constexpr int32_t kStringGeneralTab = 100;
inline constexpr int32_t kStringTranslationTab = 101;
inline constexpr int32_t kStringOfficeTab = 102;
inline constexpr int32_t kStringRestartNotice = 140;
inline constexpr int32_t kStringInvalidMarker = 547;
inline constexpr int32_t kStringSaveSpecialities = 552;
// Bits of the tab mask.
inline constexpr int32_t kGeneralTabBit = 1;
inline constexpr int32_t kTranslationTabBit = 2;
inline constexpr int32_t kOfficeTabBit = 4;
// ApplyPages' flag from the translation page: the direction is not checked
// again (it is the one whose download was just started).
inline constexpr int32_t kApplyFromTranslationPage = 1;
// Help: popup topics of controls and context topics of templates.
inline constexpr int32_t kHelpPopup = 14;
inline constexpr int32_t kHelpContext = 15;
inline constexpr int32_t kHelpTemplateBase = 0x20000;
inline constexpr std::string_view kPopupTopicsFile = "PopupTopics.txt";
// Every control of a page, for OptionsPageControls::Refresh.
inline constexpr int kAllControls = 0;

// The office registration: registers the add-in for the hosts whose
// character in `host_flags` is "Y" and removes it from the others (with
// `unregister` 0); its answer is not used here.
using OfficeRegistration = std::function<int(const std::string& host_flags, int unregister)>;

// What the dialog's window does for COptionsDlg. Tab and page indexes are
// the order the tabs were added in.
class OptionsDialogControls {
 public:
  virtual ~OptionsDialogControls() = default;
  virtual platform::ui::WindowId DialogWindow() = 0;
  // Appends a tab with `text` (Windows-1252) for page `index`.
  virtual void AddTab(int index, std::string_view text) = 0;
  // Makes tab `index` the current one without notifying a change.
  virtual void SetCurrentTab(int index) = 0;
  // Makes the window of `page` (its template's controls) in the tab
  // control's display area and binds it to the page (CTabPage::Attach).
  // False when it cannot.
  virtual bool CreatePageWindow(CTabPage& page) = 0;
  virtual void ShowPageWindow(int index, bool shown) = 0;
  // Unbinds and destroys the window of page `index`; the page object goes
  // right after.
  virtual void DestroyPageWindow(int index) = 0;
  // Brings the dialog to the foreground and to the top, centred.
  virtual void BringForward() = 0;
  // Ends the modal run with `answer` (kIdOk, kIdCancel); asked before the
  // run has begun, the run ends with it at once.
  virtual void Close(int answer) = 0;
};

// What a page's window does for its page. Data exchange runs both ways:
// Pull copies every control's value into the page's public values, Refresh
// shows the page's values in one control (or all). The direction combo of
// the translation page is the exception: the options object fills it
// through the window service, so the page reads and selects it through the
// choice calls.
class OptionsPageControls {
 public:
  virtual ~OptionsPageControls() = default;
  virtual platform::ui::WindowId PageWindow() = 0;
  virtual void Pull() = 0;
  virtual void Refresh(int control) = 0;
  virtual void ShowControl(int control, bool shown) = 0;
  virtual void Focus(int control) = 0;
  // The choice control `control` as the window service knows it.
  virtual platform::ui::WindowId ChoiceWindow(int control) = 0;
  virtual int32_t ChoiceCount(int control) = 0;
  // The number entry `position` carries; -1 outside the entries.
  virtual int64_t ChoiceData(int control, int32_t position) = 0;
  // The selected entry, -1 for none.
  virtual int32_t ChoiceSelection(int control) = 0;
  // Selects entry `position`; -1 selects none.
  virtual void SelectChoice(int control, int32_t position) = 0;
};

// The tab manager (CTabMng) as a model: the tabs in order, each owning its
// page, and the tab shown. Attached while the dialog's window exists.
class CTabMng {
 public:
  explicit CTabMng(OptionsDialogControls& view) : view_(view) {}
  void Attach() { attached_ = true; }
  void Detach() { attached_ = false; }
  bool attached() const { return attached_; }
  // Adds a tab with `text` owning `page`; the page learns its index.
  void AddPage(std::string_view text, std::unique_ptr<CTabPage> page);
  int count() const { return static_cast<int>(pages_.size()); }
  // The page of tab `index`, null outside the tabs.
  CTabPage* GetPage(int index) const;
  // Hides the page shown so far and activates page `index`; when that
  // succeeds its tab becomes the current one. False outside the tabs.
  bool SelectPage(int index);
  // The index of the page shown, -1 before the first.
  int shown() const { return shown_; }
  // Destroys the created page windows, then the pages.
  void DeleteAll();

 private:
  OptionsDialogControls& view_;
  std::vector<std::unique_ptr<CTabPage>> pages_;
  int shown_ = -1;
  bool attached_ = false;
};

// The base of the three pages (CTabPage). A page exists from the dialog's
// initialisation to its end; its window from its first selection. The page
// never owns its controls: the view attaches them when it makes the window
// and detaches them before destroying it.
class CTabPage {
 public:
  CTabPage(uint32_t template_id, COptionsDlg& owner) : template_id_(template_id), owner_(owner) {}
  virtual ~CTabPage() = default;
  CTabPage(const CTabPage&) = delete;
  CTabPage& operator=(const CTabPage&) = delete;

  uint32_t template_id() const { return template_id_; }
  int index() const { return index_; }
  bool created() const { return created_; }
  COptionsDlg& owner() const { return owner_; }

  // True while the tab manager's window exists.
  bool IsTabAlive() const;
  // Makes the window on first use, shows it and records this page's
  // template as the dialog's help id. False without a living tab manager
  // or when the window cannot be made.
  virtual bool Activate();
  // Saves the page; false keeps the dialog open on it.
  virtual bool Apply(int32_t /*flags*/) { return true; }
  // F1 on control `context_id` of the page.
  void HelpFromInfo(int context_id) { ShowHelp(context_id); }
  // The topic `topic` (0: the page's own topic).
  void ShowHelp(int topic);

  // The view's binding, null while the page has no window.
  void Attach(OptionsPageControls* controls) { controls_ = controls; }

 protected:
  // The page's values once its window exists (its OnInitDialog).
  virtual void InitValues() {}
  OptionsPageControls* controls() const { return controls_; }
  IVlmApplication* application() const;
  // Message box `id` through the application; its answer.
  int Message(int32_t id, unsigned flags) const;

 private:
  friend class CTabMng;
  uint32_t template_id_;
  COptionsDlg& owner_;
  int index_ = -1;
  bool created_ = false;
  OptionsPageControls* controls_ = nullptr;
};

// The dialog. Lives for one modal run, on the view's side; the application
// is the caller's and outlives it.
class COptionsDlg {
 public:
  explicit COptionsDlg(OptionsDialogControls& view) : view_(view), tabs_(view) {}
  ~COptionsDlg();
  COptionsDlg(const COptionsDlg&) = delete;
  COptionsDlg& operator=(const COptionsDlg&) = delete;

  // Takes the application, the initial tab and the tab mask; false (and
  // the dialog is not run) without an application.
  bool Init(IVlmApplication* application, int32_t ini_tab, int32_t tab_mask);
  // Init from what ShowDlgOptions filled in, with the caption, the status
  // name, the URL opener and the office registration.
  bool Setup(const OptionsPresenter& presenter);

  // ---- the window's events ----
  // The window exists: the pages, their tabs, the first page, the status
  // entry. A page that cannot initialise ends the run with Cancel.
  void OnInitDialog();
  // The user chose tab `index`.
  void OnTabChanged(int index) { tabs_.SelectPage(index); }
  // OK applies the opened pages; Cancel applies nothing.
  void OnOK() { ApplyPages(0); }
  void OnCancel() { view_.Close(2); }
  // The Help button and F1 on a control of the dialog itself.
  void OnHelpButton() { ShowHelp(0); }
  void HelpFromInfo(int context_id) { ShowHelp(context_id); }
  void ShowHelp(int topic);
  // The window closes: closes the help, destroys the page windows and the
  // pages, removes the status entry. Runs once; the destructor runs it when
  // the view did not.
  void OnDestroy();

  // Applies every opened page in tab order with `flags`; the first that
  // refuses is selected and the dialog stays open (false). When all accept
  // the dialog ends with OK.
  bool ApplyPages(int32_t flags);

  IVlmApplication* application() const { return application_; }
  CTabMng& tabs() { return tabs_; }
  const std::string& caption() const { return caption_; }
  const platform::ui::UrlOpener* url_opener() const { return url_opener_; }
  const OfficeRegistration& office_registration() const { return office_registration_; }
  OptionsDialogControls& view() { return view_; }

  // The template whose context topic the Help button shows: 123 until a
  // page is shown, then that page's.
  uint32_t help_id = 123;
  int32_t ini_tab = 0;
  int32_t tab_mask = 0;

 private:
  void AddPages();

  OptionsDialogControls& view_;
  CTabMng tabs_;
  IVlmApplication* application_ = nullptr;
  std::string caption_;
  std::string status_name_;
  const platform::ui::UrlOpener* url_opener_ = nullptr;
  OfficeRegistration office_registration_;
  bool status_recorded_ = false;
  bool destroyed_ = false;
};

// Shows help for `window` the way the dialog and its pages do: the popup
// topic `topic` of a control, or with topic 0 the context topic of
// template `help_id` (nothing when that is 0 too).
void ShowOptionsHelp(IVlmApplication* application, platform::ui::WindowId window,
                     uint32_t help_id, int topic);

}  // namespace lingoport
