// The Options dialog's frame: which pages it has, the tab manager, applying
// the opened pages, help and the dialog-status entry.
#include "lingoport/options_dialog.h"

#include <utility>

#include "application/parameter_codes.h"
#include "lingoport/options_pages.h"
#include "lingoport/ui_presenters.h"
#include "platform/ui/message_box.h"
#include "user_interface/options_reads.h"

namespace lingoport {

using platform::component::ComPtr;
using namespace options_reads;

namespace {
// The options object's text that lists the office hosts (MacroStatus): the
// office page is offered only when it holds more than one character.
constexpr int32_t kOptMacroStatus = 1;
}  // namespace

// ---- help ----

void ShowOptionsHelp(IVlmApplication* application, platform::ui::WindowId window, uint32_t help_id,
                     int topic) {
  if (!application) return;
  // A nonzero topic is shown as given, as a pop-up topic.
  const int32_t type = topic != 0 ? kHelpPopup : kHelpContext;
  int32_t shown = topic;
  // With no topic, context help uses the page's help id offset by kHelpTemplateBase, so help_id 5
  // shows topic 5 + kHelpTemplateBase. When both topic and help_id are 0, nothing is shown.
  if (shown == 0 && help_id != 0) shown = static_cast<int32_t>(help_id) + kHelpTemplateBase;
  if (shown == 0) return;
  const Bstr help_file = Bstr::FromAnsi(Text(application, kParamHelpFile));
  // The pop-up topics file is passed only for pop-up help; context help gets an empty name.
  const Bstr popup = Bstr::FromAnsi(type == kHelpPopup ? kPopupTopicsFile : std::string_view());
  application->ShowHelpTopic(window, help_file.Get(), popup.Get(), shown, type);
}

// ---- tab manager ----

void CTabMng::AddPage(std::string_view text, std::unique_ptr<CTabPage> page) {
  // The page's index is its position in pages_ when it is added; GetPage and the view's tab
  // numbers both rely on that match.
  page->index_ = count();
  view_.AddTab(page->index_, text);
  pages_.push_back(std::move(page));
}

CTabPage* CTabMng::GetPage(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return pages_[static_cast<size_t>(index)].get();
}

bool CTabMng::SelectPage(int index) {
  CTabPage* page = GetPage(index);
  if (!page) return false;
  // If shown_ names no page (it is -1 after DeleteAll), GetPage returns null and nothing is
  // hidden.
  if (CTabPage* previous = GetPage(shown_); previous && previous->created())
    view_.ShowPageWindow(shown_, false);
  // When activation fails, the previous page stays hidden and the current tab and shown_ are
  // unchanged, yet SelectPage still returns true because the index was valid.
  if (page->Activate()) {
    view_.SetCurrentTab(index);
    shown_ = index;
  }
  return true;
}

void CTabMng::DeleteAll() {
  for (const auto& page : pages_) {
    // Only pages whose window was created have one to destroy; each is detached from its controls
    // before clear() frees the page objects.
    if (!page->created()) continue;
    view_.DestroyPageWindow(page->index_);
    page->Attach(nullptr);
  }
  pages_.clear();
  shown_ = -1;
}

// ---- page base ----

bool CTabPage::IsTabAlive() const { return owner_.tabs().attached(); }

bool CTabPage::Activate() {
  if (!IsTabAlive()) return false;
  OptionsDialogControls& view = owner_.view();
  // Page windows are created on first activation, and InitValues runs only then, so a page that
  // was never opened is also skipped by ApplyPages.
  if (!created_) {
    if (!view.CreatePageWindow(*this)) return false;
    created_ = true;
    InitValues();
  }
  view.ShowPageWindow(index_, true);
  // The dialog's help id follows the page now shown.
  owner_.help_id = template_id_;
  return true;
}

void CTabPage::ShowHelp(int topic) {
  const platform::ui::WindowId window = controls_ ? controls_->PageWindow() : 0;
  ShowOptionsHelp(application(), window, template_id_, topic);
}

IVlmApplication* CTabPage::application() const { return owner_.application(); }

int CTabPage::Message(int32_t id, unsigned flags) const {
  // The answer starts as the flags' silent answer, which is returned unchanged when there is no
  // application to show the box.
  int32_t answer = platform::ui::SilentAnswer(flags);
  if (IVlmApplication* app = application())
    app->AfxMessageBox(id, static_cast<int32_t>(flags), &answer);
  return answer;
}

// ---- dialog ----

COptionsDlg::~COptionsDlg() { OnDestroy(); }

bool COptionsDlg::Init(IVlmApplication* application, int32_t initial_tab, int32_t mask) {
  if (!application) return false;
  application_ = application;
  ini_tab = initial_tab;
  tab_mask = mask;
  return true;
}

bool COptionsDlg::Setup(const OptionsPresenter& presenter) {
  if (!Init(presenter.application, presenter.ini_tab, presenter.tab_mask)) return false;
  caption_ = presenter.caption;
  status_name_ = presenter.status_name;
  url_opener_ = presenter.url_opener;
  office_registration_ = presenter.office_registration;
  return true;
}

void COptionsDlg::AddPages() {
  ComPtr<IAppOptions> options;
  // A failed lookup leaves options null, which makes the general and translation pages' Init fail
  // and cancels the dialog below.
  if (!Succeeded(application_->GetIAppOptions(options.Put()))) options.Reset();
  bool failed = false;
  if ((tab_mask & kGeneralTabBit) != 0) {
    auto page = std::make_unique<COptionsGral>(*this);
    failed |= !page->Init(options.Get());
    tabs_.AddPage(String(application_, kStringGeneralTab), std::move(page));
  }
  if ((tab_mask & kTranslationTabBit) != 0) {
    auto page = std::make_unique<COptionsTrd>(*this);
    failed |= !page->Init(options.Get());
    tabs_.AddPage(String(application_, kStringTranslationTab), std::move(page));
  }
  if ((tab_mask & kOfficeTabBit) != 0) {
    auto page = std::make_unique<COptionsOffice>(*this);
    failed |= !page->Init(application_);
    // The office page is built and initialised either way, but it is added only when the status
    // text names more than one host; otherwise it is freed at the end of this block.
    if (Text(options.Get(), kOptMacroStatus).size() > 1)
      tabs_.AddPage(String(application_, kStringOfficeTab), std::move(page));
  }
  // All requested pages are tried first; any Init failure then cancels the whole dialog.
  if (failed) view_.Close(platform::ui::kIdCancel);
}

void COptionsDlg::OnInitDialog() {
  // Runs once per attachment; a second call while the tab manager is attached does nothing.
  if (!application_ || tabs_.attached()) return;
  tabs_.Attach();
  AddPages();
  // An initial tab that is out of range falls back to the first page, including a tab dropped by
  // the mask or by the office check.
  if (ini_tab < 0 || ini_tab >= tabs_.count()) ini_tab = 0;
  tabs_.SelectPage(ini_tab);
  const Bstr name = Bstr::FromAnsi(status_name_);
  application_->SetDialogStatus(name.Get(), view_.DialogWindow());
  // Tells OnDestroy that there is a status entry to clear.
  status_recorded_ = true;
  view_.BringForward();
}

bool COptionsDlg::ApplyPages(int32_t flags) {
  for (int i = 0; i < tabs_.count(); ++i) {
    CTabPage* page = tabs_.GetPage(i);
    // Pages never opened keep their stored settings untouched.
    if (!page->IsTabAlive() || !page->created()) continue;
    // The first page that refuses is brought to the front, and the dialog stays open.
    if (!page->Apply(flags)) {
      tabs_.SelectPage(i);
      return false;
    }
  }
  view_.Close(platform::ui::kIdOk);
  return true;
}

void COptionsDlg::ShowHelp(int topic) {
  ShowOptionsHelp(application_, view_.DialogWindow(), help_id, topic);
}

void COptionsDlg::OnDestroy() {
  // Only a dialog whose window was initialised has help, pages and a
  // status entry to take down.
  if (destroyed_ || !tabs_.attached()) return;
  // Set first, so the destructor's repeat call to OnDestroy returns at once.
  destroyed_ = true;
  application_->ShowHelpTopic(0, nullptr, nullptr, -1, 0);
  tabs_.DeleteAll();
  tabs_.Detach();
  if (status_recorded_) {
    const Bstr name = Bstr::FromAnsi(status_name_);
    // Writing 0 under the status name records that the dialog is no longer open.
    application_->SetDialogStatus(name.Get(), 0);
  }
}

}  // namespace lingoport
