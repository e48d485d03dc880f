// CUserInterface: the dialogs (About, Options, language pair, dictionary
// notice, drive prompt, update check, through the bundle's dialog factory),
// the download question, the dictionary check, the dictionary editor's
// launch and RunProgram.
#include <string>
#include <vector>

#include "application/parameter_codes.h"
#include "lingoport/dictionary_editor.h"
#include "lingoport/ui_presenters.h"
#include "platform/component/conventions.h"
#include "platform/modules/locator.h"
#include "platform/system/clock.h"
#include "platform/text/ascii.h"
#include "qob/common/file_helpers.h"
#include "qob/common/trusted_program.h"
#include "registration/office_registration.h"
#include "support/call_values.h"
#include "support/installation_folders.h"
#include "update/product_update.h"
#include "user_interface/user_interface.h"

namespace lingoport {

using platform::component::Bstr;
using platform::component::ComPtr;
using platform::component::E_POINTER;
using platform::component::Guarded;
using platform::component::InText;
using platform::component::OutText;
using platform::component::S_OK;
using platform::component::Succeeded;

namespace {

// ParamAppFlags: never offer the dictionary download.
constexpr int32_t kAppFlagNoDownload = 0x20;
// Catalogue strings and templates.
constexpr int32_t kStringOptionsCaption = 137;
constexpr int32_t kStringAskDownload = 135;
constexpr int32_t kStringNoDownloadAddress = 548;
constexpr uint32_t kAboutTemplate = 500;
constexpr uint32_t kAboutOtherCompanyTemplate = 503;
// OptionTabs while the language-pair dialog is up: the translation page.
constexpr int32_t kPairDialogTabs = 2;
// Status names.
constexpr std::string_view kAboutStatus = "AboutDlgActive";
constexpr std::string_view kOptionsStatus = "OptionDlgActive";
constexpr std::string_view kEditorStatusFormat = "GlossmithDlgActive%s2%s";
// A window under "Pro" + an editor's status name takes precedence.
constexpr std::string_view kPrecedencePrefix = "Pro";
// Directions that ShowDlgEditDictionary resolves.
constexpr int32_t kAskDirection = -1;
constexpr int32_t kDirectionOfWord = -2;
// Characters trimmed from both ends of the editor's word (Windows-1252:
// inverted question and exclamation marks at 0xBF and 0xA1).
constexpr std::string_view kWordTrim = " .,;:\xBF?\xA1!()[]{}\t\r\n";

}  // namespace

int CUserInterface::RunDialog(platform::ui::DialogPresenter& presenter) {
  platform::ui::DialogFactory* factory = Services().dialogs;
  std::unique_ptr<platform::ui::DialogView> view =
      factory ? factory->Create(presenter, parent_) : nullptr;
  if (!view) return 0;
  // Kept alive for the run: the dialog dispatches messages.
  const ComPtr<CUserInterface> self(this);
  return view->RunModal();
}

// ---- About, Options ----

HRESULT CUserInterface::SetDlgAboutData(int32_t item, BSTR value) {
  return Guarded([&] {
    about_items_.emplace_back(item, InText(value));
    return S_OK;
  });
}

HRESULT CUserInterface::ShowDlgAbout() {
  return Guarded([&] {
    if (register_.Activate(kAboutStatus)) return S_OK;
    AboutPresenter about;
    about.template_id =
        ParamLong(kParamProductCompany, 1) == 1 ? kAboutTemplate : kAboutOtherCompanyTemplate;
    // Without an application the box is not shown and the items wait.
    if (!about.Init(application_)) return S_OK;
    about.status_name = kAboutStatus;
    about.user_interface = this;
    about.url_opener = Services().url_opener;
    for (const auto& [item, value] : about_items_) about.SetData(item, value);
    about_items_.clear();
    RunDialog(about);
    return S_OK;
  });
}

HRESULT CUserInterface::ShowDlgOptions(int32_t ini_tab) {
  return Guarded([&] {
    const int32_t tab_mask = ParamLong(kParamOptionTabs, 15);
    if (register_.Activate(kOptionsStatus)) return S_OK;
    if (!application_) return S_OK;
    OptionsPresenter options;
    options.application = application_;
    options.ini_tab = ini_tab;
    options.tab_mask = tab_mask;
    options.caption = String(kStringOptionsCaption);
    options.status_name = kOptionsStatus;
    options.url_opener = Services().url_opener;
    options.office_registration = RegisterOfficeAddIns;
    // Held across the run: the dialog dispatches messages, and the
    // application may let this object go meanwhile.
    const ComPtr<IVlmApplication> application(application_);
    RunDialog(options);
    // Whatever the dialog answered: changed markers and specialities reach
    // the open translator.
    application->InitTranslationData();
    return S_OK;
  });
}

// ---- the language-pair dialog ----

HRESULT CUserInterface::ShowDlgSelLanguageList(int32_t idd, int32_t save, int32_t trd_to_sel,
                                               int32_t* sel_trd) {
  return Guarded([&]() -> HRESULT {
    if (!sel_trd) return E_POINTER;
    *sel_trd = -1;
    if (!application_) return S_OK;
    const ComPtr<IVlmApplication> application(application_);
    // An Options dialog opened from inside shows only the translation page.
    const int32_t saved_tabs = ParamLong(kParamOptionTabs, 15);
    application->SetParamLong(kParamOptionTabs, kPairDialogTabs);
    LanguagePairPresenter pair;
    pair.template_id = static_cast<uint32_t>(idd);
    if (pair.Setup(trd_to_sel, options_.Get(), this)) {
      pair.save = save != 0;
      if (!caption_.empty()) pair.caption = caption_;
      // With no direction at all nothing is shown and the answer is -1.
      const int answer = pair.HasChoice() ? RunDialog(pair) : platform::ui::kIdOk;
      if (answer == platform::ui::kIdOk) *sel_trd = pair.selected;
    }
    application->SetParamLong(kParamOptionTabs, saved_tabs);
    return S_OK;
  });
}

// ---- dictionaries: download, check ----

HRESULT CUserInterface::ShowDlgAskDownload(int32_t* ret) {
  return Guarded([&]() -> HRESULT {
    if (!ret) return E_POINTER;
    *ret = 0;
    if ((ParamLong(kParamAppFlags, 0) & kAppFlagNoDownload) != 0 || !options_) return S_OK;
    Bstr url;
    const std::string address =
        Succeeded(options_->GetUrlDownloadDicts(url.Put())) ? InText(url.Get()) : std::string();
    if (address.empty()) {
      ShowMessage(String(kStringNoDownloadAddress), platform::ui::kMbOk);
      *ret = -1;
      return S_OK;
    }
    const int answer = ShowMessage(String(kStringAskDownload),
                                   platform::ui::kMbYesNo | platform::ui::kMbIconInformation);
    if (answer != platform::ui::kIdYes) return S_OK;
    // The address comes from the settings file: only the URL opener's
    // schemes open, never a file or a program.
    const platform::ui::UrlOpener* opener = Services().url_opener;
    *ret = opener && opener->Open(address) ? 1 : 0;
    return S_OK;
  });
}

HRESULT CUserInterface::ShowDlgCheckDictionaries(int32_t* ok) {
  return Guarded([&]() -> HRESULT {
    if (!ok) return E_POINTER;
    *ok = 0;
    if (!ParamStr(kParamWebServiceUrl).empty()) {
      *ok = 1;  // the web service needs no local dictionaries
      return S_OK;
    }
    if (!options_) return S_OK;
    Bstr path;
    const std::string folder =
        Succeeded(options_->GetDictPath(path.Put())) ? InText(path.Get()) : std::string();
    if (qob::common::FileExists(folder)) {
      *ok = 1;
      return S_OK;
    }
    DictionaryNoticePresenter notice;
    notice.dictionary_folder = folder;
    notice.caption = module_app_.AppName();
    RunDialog(notice);
    *ok = qob::common::FileExists(folder) ? 1 : 0;
    return S_OK;
  });
}

// ---- drive prompt, update check ----

HRESULT CUserInterface::ShowDlgGetCDRom(BSTR cd_path, BSTR* ret_path) {
  return Guarded([&] {
    DrivePromptPresenter prompt;
    prompt.path = InText(cd_path);
    prompt.caption = module_app_.AppName();
    const bool chosen = RunDialog(prompt) == platform::ui::kIdOk;
    return OutText(chosen ? prompt.path : std::string(), ret_path);
  });
}

HRESULT CUserInterface::ShowDlgProductUpdate() {
  return Guarded([&] {
    // Once while the library is loaded, whatever the settings say later.
    if (!module_app_.TakeUpdateCheck() || !application_) return S_OK;
    if (ParamLong(kParamTaskExecute, 0) == 0) return S_OK;
    const std::string task_name = ParamStr(kParamTaskName);
    // GetParamBin stores the current time when the settings hold none.
    uint8_t stored[kStoredTimeBytes] = {};
    application_->GetParamBin(kParamTaskTime, static_cast<int32_t>(kStoredTimeBytes), stored);
    const platform::system::LocalTime now = platform::system::GetLocalTime();
    // A damaged time counts as a missing one: as if stored now.
    const platform::system::LocalTime last_known = ReadStoredTime(stored).value_or(now);
    if (IsUpdateDue(module_app_.Tasks(), task_name, last_known, now))
      RunProgram(kUpdateProgram, {}, 0);
    return S_OK;
  });
}

bool CUserInterface::RunProgram(std::string_view program, const std::vector<std::string>& arguments,
                                uint32_t flags) {
  EnsureInstallationFolders(application_);
  const std::string path = platform::modules::LocateProgram(program);
  // Only a file no one but root or this user could have put or changed.
  if (path.empty() || !qob::common::IsTrustedProgramFile(path)) return false;
  platform::ui::Launcher* launcher = Services().launcher;
  if (!launcher) return false;
  std::vector<std::string> argv{path};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  if ((flags & kRunNoWait) != 0) return launcher->Start(argv);
  const ComPtr<CUserInterface> self(this);  // the wait dispatches messages
  return launcher->StartAndWait(argv);
}

// ---- the dictionary editor ----

HRESULT CUserInterface::ShowDlgEditDictionary(BSTR word, int32_t trd_lang) {
  return Guarded([&] {
    if (!application_) return S_OK;
    const ComPtr<CUserInterface> self(this);
    const ComPtr<IVlmApplication> application(application_);
    int32_t ok = 0;
    ShowDlgCheckDictionaries(&ok);
    if (ok != 0)
      EditDictionary(std::string(platform::text::Trim(InText(word), kWordTrim)), trd_lang);
    return S_OK;
  });
}

void CUserInterface::EditDictionary(std::string word, int32_t trd_lang) {
  int32_t direction = trd_lang;
  if (direction == kAskDirection) {
    ShowDlgSelLanguageList(kEditorPairDialog, 1, -1, &direction);
  } else if (direction == kDirectionOfWord && word.empty()) {
    direction = -1;
    if (application_) application_->GetCurrTrdLang(&direction);
  } else if (direction == kDirectionOfWord) {
    int32_t proposed = -1;
    if (application_) application_->GetTrdLanguage(B(word).Get(), &proposed);
    ShowDlgSelLanguageList(kEditorPairDialog, 1, proposed, &direction);
  }
  if (direction == kAskDirection || direction == kDirectionOfWord || !application_ || !options_)
    return;

  Bstr formatted;
  if (!Succeeded(
          options_->FormatLangCode(B(kEditorStatusFormat).Get(), direction, formatted.Put())))
    return;
  const std::string status = InText(formatted.Get());
  if (status.empty()) return;
  if (register_.Activate(std::string(kPrecedencePrefix) + status)) return;
  // An editor of this direction open in this or another program is asked
  // to close; one that stays is brought forward instead of a second one.
  if (!register_.Close(status)) {
    register_.Activate(status);
    return;
  }
  if (!application_) return;  // detached while the close was awaited
  intptr_t h_qob = -1;
  application_->InitTranslation(direction, &h_qob);
  if (h_qob == -1 || h_qob == 0) return;
  application_->InitEditDict();
  if (word.empty() || word == "*") word = "a";
  CallEditor(h_qob, word, direction);
}

void CUserInterface::CallEditor(intptr_t h_qob, const std::string& word, int32_t trd_lang) {
  const int32_t ifaz_lng = ParamLong(kParamIfazLng, 1);
  EnsureInstallationFolders(application_);
  // Only an installed copy, by absolute path; loaded for the call.
  platform::modules::Module editor = platform::modules::LoadLocatedModule(kEditorModule);
  if (!editor.IsLoaded()) return;
  const auto edit = reinterpret_cast<EditDicTradFunction>(editor.Find(kEditorEntry));
  if (!edit) return;
  edit(h_qob, word.c_str(), trd_lang, ifaz_lng, application_);
}

}  // namespace lingoport
