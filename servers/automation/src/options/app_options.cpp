/*
 * Serves the options object: translation directions, text languages, markers, switches and
 * document-type queries, read from and saved to the application's settings file. Init takes the
 * settings interface from the application and builds the direction list from the ValidTrdLanguages
 * setting or the catalogue. It then reads the text-language names from the catalogue, picks the
 * dictionary folder and keeps the directions in kept_. Most later calls answer from kept_ and
 * text_languages_, so Init must come first. Detach drops the application pointer and the settings
 * reference and clears what Init built; the destructor calls it.
 */
#include "options/app_options.h"

#include <algorithm>
#include <cstdio>

#include "application/parameter_codes.h"
#include "glosshub/interfaces.h"
#include "options/direction_format.h"
#include "options/direction_list.h"
#include "options/doc_type_methods.h"
#include "options/stored_number.h"
#include "platform/component/activation.h"
#include "platform/component/conventions.h"
#include "platform/text/ascii.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "support/call_values.h"
#include "support/module.h"
#include "support/service_addresses.h"

namespace lingoport {
namespace {

using platform::component::Bstr;
using platform::component::BstrToAnsi;
using platform::component::ComPtr;
using platform::component::E_FAIL;
using platform::component::E_POINTER;
using platform::component::Guarded;
using platform::component::InText;
using platform::component::Out;
using platform::component::OutText;
using platform::component::S_OK;
using platform::component::Succeeded;
namespace common = qob::common;

// Catalogue strings: the full direction list and the text-language names;
// the list of names ends at an entry starting with "?".
constexpr uint32_t kStringDirections = 700;
// Names are read from 800, 801 and on, so a name's position is its text-language number. The list
// ends at the first missing entry, at a name starting with "?", or after kCatalogueListLimit
// entries.
constexpr uint32_t kStringTextLanguages = 800;

// Handed to FormatDirection for each listed direction. The names it yields are the dictionary
// files counted by FindDictionaryFolder and joined to dict_path_.
constexpr std::string_view kDictionaryPattern = "%s2%s.dic";

}  // namespace

// Folding is per byte through AsciiLower, so only ASCII letters match across case; the lengths
// must be equal first.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return platform::text::AsciiLower(static_cast<char>(x)) ==
                  platform::text::AsciiLower(static_cast<char>(y));
         });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

// Each separator ends a piece, and because the loop runs while start is at most the size, the text
// end also ends one. With keep_empty, "a,,b" split on "," gives "a", "", "b", and "a," gives "a",
// "". Without it, both drop the empty pieces.
std::vector<std::string> SplitOptionText(std::string_view text, std::string_view separators,
                                         bool keep_empty) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (keep_empty || end > start) pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

// ---- construction, settings access ----

CAppOptions::CAppOptions(platform::component::ServerModule& module)
    : CAppOptions(module, CLingoportApp::Instance()) {}

// module_app_ is a reference, so the app must outlive this object.
CAppOptions::CAppOptions(platform::component::ServerModule& module, CLingoportApp& app)
    : Object(module), module_app_(app) {}

CAppOptions::~CAppOptions() { Detach(); }

platform::component::IClassFactory* CAppOptions::ClassObject() {
  static platform::component::ClassObject<CAppOptions> factory(CLingoportModule::Counts());
  return &factory;
}

// The application pointer was never AddRef'd and is only cleared, while the settings reference is
// released. direction_list_, installed_only_, valid_lang_mode_ and the NT markers are left as they
// are.
void CAppOptions::Detach() {
  application_ = nullptr;
  if (settings_) settings_->Release();
  settings_ = nullptr;
  text_languages_.clear();
  kept_.clear();
  specialities_.clear();
  selected_.clear();
  dict_path_.clear();
  user_root_.clear();
}

// Empty both when there is no settings object and when the read fails, so a missing value and an
// empty one look alike to callers.
std::string CAppOptions::Read(std::string_view section, std::string_view name) const {
  if (!settings_) return {};
  Bstr data;
  if (!Succeeded(settings_->ReadSettingsFileDataStr(B(section).Get(), B(name).Get(), data.Put())))
    return {};
  return BstrToAnsi(data.Get());
}

int32_t CAppOptions::ReadNumber(std::string_view section, std::string_view name) const {
  return StoredNumber(Read(section, name));
}

// Returns E_FAIL without settings; every caller here ignores the result.
HRESULT CAppOptions::Save(std::string_view section, std::string_view name,
                          std::string_view value) const {
  if (!settings_) return E_FAIL;
  return settings_->SaveSettingsFileDataStr(B(section).Get(), B(name).Get(), B(value).Get());
}

void CAppOptions::SaveNumber(std::string_view section, std::string_view name, int32_t value) const {
  Save(section, name, std::to_string(value));
}

// Walks the section with First, then Next, and stops at the first failed call or empty name, so a
// variable with an empty name ends the list early.
std::vector<std::pair<std::string, std::string>> CAppOptions::Variables(
    std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> variables;
  if (!settings_) return variables;
  Bstr name, value;
  HRESULT hr = settings_->ReadSettingsFileVarFirst(B(section).Get(), name.Put(), value.Put());
  while (Succeeded(hr)) {
    std::string text = BstrToAnsi(name.Get());
    if (text.empty()) break;
    variables.emplace_back(std::move(text), BstrToAnsi(value.Get()));
    hr = settings_->ReadSettingsFileVarNext(name.Put(), value.Put());
  }
  return variables;
}

// Empty with no application or a failed call.
std::string CAppOptions::AppText(int32_t param) const {
  if (!application_) return {};
  Bstr text;
  if (!Succeeded(application_->GetParamStr(param, text.Put()))) return {};
  return BstrToAnsi(text.Get());
}

// 1 with no application or a failed call.
int32_t CAppOptions::IfazLng() const {
  int32_t ifaz_lng = 1;
  if (!application_ || !Succeeded(application_->GetParamLong(kParamIfazLng, &ifaz_lng))) return 1;
  return ifaz_lng;
}

// Empty when the app has no catalogue.
std::string CAppOptions::CatalogueString(uint32_t number) const {
  const auto catalogue = module_app_.Catalogue();
  return catalogue ? std::string(catalogue->String(number)) : std::string();
}

// ---- Init and the lists ----

HRESULT CAppOptions::Init(IVlmApplication* application) {
  // The settings interface is obtained before Detach, so a failed Init leaves the previous state
  // in place. Detach then clears the old lists so a second Init does not append to them.
  return Guarded([&]() -> HRESULT {
    if (!application) return E_FAIL;
    IAppSettings* settings = nullptr;
    if (!Succeeded(application->GetIAppSettings(&settings)) || !settings) return E_FAIL;
    Detach();
    application_ = application;
    settings_ = settings;  // the reference GetIAppSettings added

    const std::string valid = Read("Qob", "ValidTrdLanguages");
    // A mode set through kOptValidLangMode, 0 or 1, overrides the setting. Otherwise only the
    // value INSTALLED, in any case, keeps just the directions whose dictionary file exists.
    installed_only_ =
        valid_lang_mode_ >= 0 ? valid_lang_mode_ != 0 : EqualsNoCase(valid, "INSTALLED");
    // Empty, INSTALLED or ALL mean the whole catalogue list; any other value is taken as the
    // direction list itself.
    const bool whole_list =
        valid.empty() || EqualsNoCase(valid, "INSTALLED") || EqualsNoCase(valid, "ALL");
    direction_list_ = whole_list ? CatalogueString(kStringDirections) : valid;

    const auto catalogue = module_app_.Catalogue();
    for (uint32_t n = 0; catalogue && n < kCatalogueListLimit; ++n) {
      if (!catalogue->Has(platform::ui::CatalogueKind::kString, kStringTextLanguages + n)) break;
      const std::string_view name = catalogue->String(kStringTextLanguages + n);
      if (!name.empty() && name.front() == '?') break;
      text_languages_.emplace_back(name);
    }

    const std::vector<int32_t> listed =
        ParseDirectionList(direction_list_, static_cast<int32_t>(text_languages_.size()));
    std::vector<std::string> listed_names;
    listed_names.reserve(listed.size());
    for (int32_t trd_lang : listed)
      listed_names.push_back(FormatDirection(kDictionaryPattern, trd_lang));

    // Found before the loop below, which builds each dictionary path from it.
    dict_path_ = FindDictionaryFolder(listed_names);
    user_root_ = Read("Qob", "UserRootDir");
    // With no UserRootDir setting, the application's settings folder is used.
    if (user_root_.empty()) user_root_ = AppText(kParamSettingsFolder);

    for (size_t i = 0; i < listed.size(); ++i) {
      Direction d;
      d.trd_lang = listed[i];
      d.dictionary = common::MakePath(dict_path_, listed_names[i]);
      // Named from the text-language names at the low and high 16 bits: 0x00010000 gives name 0,
      // then "->", then name 1.
      d.name = text_languages_[listed[i] & 0xFFFF] + "->" + text_languages_[listed[i] >> 16];
      // Checked only here, so with installed_only_ a dictionary installed later appears only after
      // another Init.
      if (!installed_only_ || common::FileExists(d.dictionary)) kept_.push_back(std::move(d));
    }
    return S_OK;
  });
}

std::string CAppOptions::FindDictionaryFolder(const std::vector<std::string>& listed_names) const {
  const auto count = [&](const std::string& folder) {
    if (folder.empty()) return 0;
    const auto present = [&](const std::string& name) {
      return common::FileExists(common::MakePath(folder, name));
    };
    return static_cast<int>(std::count_if(listed_names.begin(), listed_names.end(), present));
  };
  std::string fallback;
  std::string result;
  {
    // The component server's own data folder comes first; its object is
    // let go before the search goes on.
    platform::component::CLSID clsid{};
    ComPtr<glosshub::ITranslate> translate;
    if (Succeeded(platform::component::ClsidFromProgId("Glosshub.Translate", clsid)) &&
        Succeeded(platform::component::CreateInstance(clsid, nullptr, glosshub::ITranslate::kIid,
                                                      translate.PutVoid())) &&
        translate) {
      int32_t pairs = 0;
      translate->GetNSents(&pairs);
      Bstr folder;
      if (Succeeded(translate->GetInfoStr(0, 0, folder.Put()))) fallback = BstrToAnsi(folder.Get());
      if (count(fallback) >= 2) result = fallback;
    }
  }
  if (result.empty()) {
    const std::string server = AppText(kParamServerFolder);
    if (fallback.empty()) fallback = server;
    if (count(server) >= 2) result = server;
  }
  if (result.empty() && application_) {
    Bstr common_dir;
    std::string common;
    if (Succeeded(application_->LocateCommonFilesDir(common_dir.Put())))
      common = BstrToAnsi(common_dir.Get());
    result = count(common) >= 2 ? common : fallback;
  }
  while (result.size() > 1 && (result.back() == '\\' || result.back() == '/')) result.pop_back();
  return result;
}

// A linear search of kept_ that returns the first match. The pointer stays valid only until the
// next Init or Detach clears kept_.
const CAppOptions::Direction* CAppOptions::FindDirection(int32_t trd_lang) const {
  for (const Direction& d : kept_) {
    if (d.trd_lang == trd_lang) return &d;
  }
  return nullptr;
}

// -1 and any direction whose source equals its target are refused before the search, so 0x00020002
// is never valid.
bool CAppOptions::IsValidDirection(int32_t trd_lang) const {
  return trd_lang != -1 && (trd_lang & 0xFFFF) != ((trd_lang >> 16) & 0xFFFF) &&
         FindDirection(trd_lang) != nullptr;
}

// With a web-service address set, every direction counts as present, even one not in kept_.
bool CAppOptions::DictionaryExists(int32_t trd_lang) const {
  if (!AppText(kParamWebServiceUrl).empty()) return true;
  const Direction* d = FindDirection(trd_lang);
  return d && common::FileExists(d->dictionary);
}

// When trd_lang has no dictionary, the first kept direction whose file exists is chosen and also
// saved as current. If there is none, fallback comes back.
int32_t CAppOptions::InstalledDirection(int32_t trd_lang, int32_t fallback) {
  if (DictionaryExists(trd_lang)) return trd_lang;
  for (const Direction& d : kept_) {
    if (common::FileExists(d.dictionary)) {
      SetCurrTrdLang(d.trd_lang);
      return d.trd_lang;
    }
  }
  return fallback;
}

// CurrTrdLang wins. Without it, an older Def_Language value n picks kept_[2n], which is saved as
// current. Example: Def_Language 1 gives kept_[2], or -1 with fewer than three kept. The result
// then goes through InstalledDirection with itself as fallback.
int32_t CAppOptions::CurrentDirection() {
  int32_t result = -1;
  const std::string current = Read("Qob", "CurrTrdLang");
  if (!current.empty()) {
    result = StoredNumber(current);
  } else if (const std::string old = Read("Qob", "Def_Language"); !old.empty()) {
    // Widened so that doubling a large stored number cannot overflow.
    const int64_t position = 2 * static_cast<int64_t>(StoredNumber(old));
    result = position >= 0 && position < static_cast<int64_t>(kept_.size())
                 ? kept_[static_cast<size_t>(position)].trd_lang
                 : -1;
    SetCurrTrdLang(result);
  }
  return InstalledDirection(result, result);
}

// ---- directions ----

HRESULT CAppOptions::GetDictPath(BSTR* dict_path) {
  // The folder Init chose, without trailing separators.
  return Guarded([&] { return OutText(dict_path_, dict_path); });
}

HRESULT CAppOptions::GetCurrTrdLang(int32_t* trd_lang) {
  return Guarded([&]() -> HRESULT {
    if (!trd_lang) return E_POINTER;
    if (!Live()) return E_FAIL;
    *trd_lang = CurrentDirection();
    return S_OK;
  });
}

// A direction that is -1, has equal source and target, or is not kept is not saved, yet S_OK is
// returned.
HRESULT CAppOptions::SetCurrTrdLang(int32_t trd_lang) {
  return Guarded([&] {
    if (IsValidDirection(trd_lang)) SaveNumber("Qob", "CurrTrdLang", trd_lang);
    return S_OK;
  });
}

// Counts the kept directions, which with INSTALLED excludes those lacking a dictionary.
HRESULT CAppOptions::GetTrdLangCount(int32_t* count) { return Out(kept_.size(), count); }

HRESULT CAppOptions::GetTrdLangData(int32_t item, BSTR* lang_name, int32_t* lang_code,
                                    BSTR* lang_dict) {
  return Guarded([&]() -> HRESULT {
    if (!lang_name || !lang_code || !lang_dict) return E_POINTER;
    const bool in = item >= 0 && static_cast<size_t>(item) < kept_.size();
    const Direction empty;
    // An item outside kept_ answers the fields of a default Direction rather than failing.
    const Direction& d = in ? kept_[static_cast<size_t>(item)] : empty;
    *lang_code = d.trd_lang;
    if (const HRESULT hr = OutText(d.name, lang_name); !Succeeded(hr)) return hr;
    return OutText(d.dictionary, lang_dict);
  });
}

HRESULT CAppOptions::GetTrdLangName(int32_t trd_lang, BSTR* lang_name) {
  return Guarded([&]() -> HRESULT {
    if (!lang_name) return E_POINTER;
    // An invalid direction is replaced by the current one when Live. Otherwise the lookup fails
    // and the name is empty.
    if (!IsValidDirection(trd_lang) && Live()) trd_lang = CurrentDirection();
    const Direction* d = FindDirection(trd_lang);
    return OutText(d ? d->name : std::string(), lang_name);
  });
}

HRESULT CAppOptions::TrdLangFillCombo(intptr_t hwnd) {
  return Guarded([&] {
    platform::ui::WindowService* windows = module_app_.Services().windows;
    // Does nothing and still returns S_OK without a window service, a handle or a choice control.
    if (!Live() || !windows || hwnd == 0 || !windows->IsChoice(hwnd)) return S_OK;
    const int32_t current = CurrentDirection();
    windows->ResetChoice(hwnd);
    int32_t selection = -1;
    for (size_t i = 0; i < kept_.size(); ++i) {
      windows->AddChoice(hwnd, kept_[i].name, kept_[i].trd_lang);
      if (kept_[i].trd_lang == current) selection = static_cast<int32_t>(i);
    }
    // Nothing is selected when the current direction is not in kept_.
    if (selection >= 0) windows->SelectChoice(hwnd, selection);
    return S_OK;
  });
}

HRESULT CAppOptions::IsInstalledDict(int32_t trd_lang, int32_t* is_installed) {
  return Guarded([&]() -> HRESULT {
    if (!is_installed) return E_POINTER;
    if (!Live()) return E_FAIL;
    // 2 means installed; otherwise the answer of the download dialog is passed through.
    if (DictionaryExists(trd_lang)) {
      *is_installed = 2;
      return S_OK;
    }
    int32_t answer = 0;
    application_->ShowDlgAskDownload(&answer);
    *is_installed = answer;
    return S_OK;
  });
}

// The caller's incoming *trd_lang_find is the fallback, so it comes back unchanged when no kept
// dictionary exists.
HRESULT CAppOptions::GetInstalledDict(int32_t trd_lang, int32_t* trd_lang_find) {
  return Guarded([&]() -> HRESULT {
    if (!trd_lang_find) return E_POINTER;
    if (!Live()) return E_FAIL;
    *trd_lang_find = InstalledDirection(trd_lang, *trd_lang_find);
    return S_OK;
  });
}

HRESULT CAppOptions::DictionaryExist(int32_t trd_lang, int32_t* exist) {
  return Guarded([&] { return Out(DictionaryExists(trd_lang) ? 1 : 0, exist); });
}

HRESULT CAppOptions::FormatLangCode(BSTR format, int32_t trd_lang, BSTR* dict_name) {
  return Guarded([&] { return OutText(FormatDirection(InText(format), trd_lang), dict_name); });
}

HRESULT CAppOptions::GetUserDict(int32_t trd_lang, BSTR* user_dict) {
  return Guarded([&] {
    return OutText(common::MakePath(user_root_, FormatDirection("User%s2%s.dic", trd_lang)),
                   user_dict);
  });
}

// The old code is the index in kOldOrder: MakeTrdLang(1, 0) gives 1 and MakeTrdLang(4, 1) gives
// 11; any other direction gives -1.
HRESULT CAppOptions::TrdLangNewToOld(int32_t trd_lang, int32_t* old_code) {
  // The directions in the order of their older numbers.
  static constexpr int32_t kOldOrder[] = {MakeTrdLang(0, 1), MakeTrdLang(1, 0), MakeTrdLang(2, 1),
                                          MakeTrdLang(1, 2), MakeTrdLang(2, 0), MakeTrdLang(0, 2),
                                          MakeTrdLang(2, 3), MakeTrdLang(3, 2), MakeTrdLang(2, 4),
                                          MakeTrdLang(4, 2), MakeTrdLang(1, 4), MakeTrdLang(4, 1)};
  const auto* found = std::find(std::begin(kOldOrder), std::end(kOldOrder), trd_lang);
  return Out(found == std::end(kOldOrder) ? -1 : found - std::begin(kOldOrder), old_code);
}

// ---- text languages ----

HRESULT CAppOptions::GetTxtLangCount(int32_t* count) { return Out(text_languages_.size(), count); }

HRESULT CAppOptions::GetTxtLangData(int32_t item, BSTR* lang_name, int32_t* lang_code) {
  return Guarded([&]() -> HRESULT {
    if (!lang_name || !lang_code) return E_POINTER;
    const bool in = item >= 0 && static_cast<size_t>(item) < text_languages_.size();
    *lang_code = in ? item : -1;
    return OutText(in ? text_languages_[static_cast<size_t>(item)] : std::string(), lang_name);
  });
}

// The Flags setting is split on " .,;:-" with empty pieces dropped, so positions count only
// non-empty pieces. A piece of two or more characters at position txt_lang wins; otherwise
// LangAcronymOf is used. Example: Flags "es, en" with txt_lang 1 gives "EN".
std::string CAppOptions::Acronym(int32_t txt_lang) const {
  const std::vector<std::string> pieces =
      SplitOptionText(Read("Options", "Flags"), " .,;:-", false);
  std::string acronym;
  const auto position = static_cast<size_t>(txt_lang);
  if (position < pieces.size() && pieces[position].size() > 1)
    acronym = pieces[position];
  else
    acronym = std::string(LangAcronymOf(static_cast<uint32_t>(txt_lang)));
  return std::string(platform::text::Trim(platform::text::AsciiUpper(acronym), " .,;:-"));
}

HRESULT CAppOptions::GetLangAcronym(int32_t txt_lang, BSTR* lang_acronym) {
  return Guarded([&]() -> HRESULT {
    if (!lang_acronym) return E_POINTER;
    // Out of range answers S_OK without writing lang_acronym.
    if (txt_lang < 0 || static_cast<size_t>(txt_lang) >= text_languages_.size()) return S_OK;
    return OutText(Acronym(txt_lang), lang_acronym);
  });
}

// 1 only when ifaz_lng indexes a text language and the server folder holds its catalogue file,
// "Lingoport" plus the acronym plus ".cat".
HRESULT CAppOptions::IsInstalledIfazLng(int32_t ifaz_lng, int32_t* status) {
  return Guarded([&] {
    const bool valid = ifaz_lng >= 0 && static_cast<size_t>(ifaz_lng) < text_languages_.size();
    const std::string catalogue =
        "Lingoport" + std::string(LangAcronymOf(static_cast<uint32_t>(ifaz_lng))) + ".cat";
    return Out(valid && common::FileExists(common::MakePath(AppText(kParamServerFolder), catalogue))
                   ? 1
                   : 0,
               status);
  });
}

HRESULT CAppOptions::GetIfazLng(int32_t* ifaz_lng) {
  return Guarded([&]() -> HRESULT {
    if (!ifaz_lng) return E_POINTER;
    if (!application_) return E_FAIL;
    return application_->GetParamLong(kParamIfazLng, ifaz_lng);
  });
}

HRESULT CAppOptions::SetIfazLng(int32_t ifaz_lng) {
  return Guarded([&]() -> HRESULT {
    if (!application_) return E_FAIL;
    return application_->SetParamLong(kParamIfazLng, ifaz_lng);
  });
}

// ---- markers, switches, address ----

HRESULT CAppOptions::GetMarkers(BSTR* beg_marker, BSTR* end_marker) {
  return Guarded([&]() -> HRESULT {
    if (!beg_marker || !end_marker) return E_POINTER;
    // Empty and missing markers both default to "|".
    std::string begin = Read("Qob", "MarkBeg");
    std::string end = Read("Qob", "MarkEnd");
    if (begin.empty()) begin = "|";
    if (end.empty()) end = "|";
    if (const HRESULT hr = OutText(begin, beg_marker); !Succeeded(hr)) return hr;
    return OutText(end, end_marker);
  });
}

HRESULT CAppOptions::SetMarkers(BSTR beg_marker, BSTR end_marker) {
  return Guarded([&] {
    Save("Qob", "MarkBeg", InText(beg_marker));
    Save("Qob", "MarkEnd", InText(end_marker));
    return S_OK;
  });
}

HRESULT CAppOptions::GetSoundStatus(int32_t* status) {
  return Guarded([&] { return Out(ReadNumber("Options", "Sound"), status); });
}

HRESULT CAppOptions::SetSoundStatus(int32_t status) {
  return Guarded([&] {
    SaveNumber("Options", "Sound", status);
    return S_OK;
  });
}

HRESULT CAppOptions::GetUrlDownloadDicts(BSTR* url) {
  return Guarded([&] {
    std::string address = Read("Url", "UrlDownTrdDict");
    // Without a setting, the page on the suite web site is used.
    if (address.empty()) address = std::string(kSuiteWebSite) + "/DTransDict.aspx";
    return OutText(address, url);
  });
}

HRESULT CAppOptions::SetAutoRefresh(int32_t auto_refresh) {
  // These three settings-file calls fail with E_FAIL once Detach has released the settings.
  return settings_ ? settings_->SetAutoRefresh(auto_refresh) : E_FAIL;
}

HRESULT CAppOptions::ReloadSettingsFile() {
  return settings_ ? settings_->ReloadSettingsFile() : E_FAIL;
}

HRESULT CAppOptions::SaveSettingsFile() {
  return settings_ ? settings_->SaveSettingsFile() : E_FAIL;
}

// ---- document types ----

#define QOB_DOC_TYPES(call)                                                                  \
  Guarded([&] {                                                                              \
    const DocTypeTable table = doc_types::CurrentDocTypeTable(AppText(kParamProgramFolder)); \
    return doc_types::call;                                                                  \
  })

// Each call builds the table anew from the program folder before passing it on.
HRESULT CAppOptions::GetDocTypeData(int32_t type, BSTR* doc_type, BSTR* path_cnv, int32_t* save,
                                    BSTR* ext) {
  return QOB_DOC_TYPES(GetDocTypeData(table, type, doc_type, path_cnv, save, ext));
}
HRESULT CAppOptions::GetDocFilterString(int32_t open, BSTR* filter_string) {
  return QOB_DOC_TYPES(GetDocFilterString(table, open, filter_string));
}
HRESULT CAppOptions::GetFilterType(int32_t open, int32_t index, int32_t* type) {
  return QOB_DOC_TYPES(GetFilterType(table, open, index, type));
}
HRESULT CAppOptions::GetFilterIndex(int32_t open, int32_t type, int32_t* index) {
  return QOB_DOC_TYPES(GetFilterIndex(table, open, type, index));
}
HRESULT CAppOptions::GetSaveFilter(int32_t ini_type, int32_t* save_type) {
  return QOB_DOC_TYPES(GetSaveFilter(table, ini_type, save_type));
}
HRESULT CAppOptions::GetSaveFileName(int32_t type, BSTR file_name, BSTR* save_file_name) {
  return QOB_DOC_TYPES(GetSaveFileName(table, type, file_name, save_file_name));
}
HRESULT CAppOptions::SelectFileType(BSTR file, int32_t ini_type, BSTR* path_cnv, int32_t* new_text,
                                    int32_t* type) {
  return QOB_DOC_TYPES(SelectFileType(table, file, ini_type, path_cnv, new_text, type));
}

#undef QOB_DOC_TYPES

// ---- parameter codes ----

int32_t CAppOptions::ShowDownload() const {
  // 0 when a web-service address is set, then any stored ShowDownload value; otherwise 1 when any
  // kept direction lacks its dictionary file.
  if (!AppText(kParamWebServiceUrl).empty()) return 0;
  if (const std::string value = Read("Options", "ShowDownload"); !value.empty())
    return StoredNumber(value);
  return std::any_of(kept_.begin(), kept_.end(),
                     [](const Direction& d) { return !common::FileExists(d.dictionary); })
             ? 1
             : 0;
}

namespace {

// The "Options" variable of a text or number code; empty when none.
std::string_view OptionVariable(int32_t param) {
  // Text and number codes share one mapping, and codes not listed give an empty name.
  switch (param) {
    case CAppOptions::kOptMacroStatus:
      return "MacroStatus";
    case CAppOptions::kOptMenubarStatus:
      return "MenubarStatus";
    case CAppOptions::kOptToolbarStatus:
      return "ToolbarStatus";
    case CAppOptions::kOptFlags:
      return "Flags";
    case CAppOptions::kOptShowTips:
      return "ShowTips";
    case CAppOptions::kOptDoSpellCheck:
      return "DoSpellCheck";
    case CAppOptions::kOptDoWordMark:
      return "DoWordMark";
    default:
      return {};
  }
}

bool IsTextSwitch(int32_t param) {
  return param == CAppOptions::kOptMacroStatus || param == CAppOptions::kOptMenubarStatus ||
         param == CAppOptions::kOptToolbarStatus;
}

bool IsNumberSwitch(int32_t param) {
  return param == CAppOptions::kOptShowTips || param == CAppOptions::kOptDoSpellCheck ||
         param == CAppOptions::kOptDoWordMark;
}

}  // namespace

HRESULT CAppOptions::GetParamStr(int32_t param, BSTR* ret) {
  return Guarded([&]() -> HRESULT {
    if (!Live()) return E_FAIL;
    // Flags can be read here but not written through SetParamStr.
    if (IsTextSwitch(param) || param == kOptFlags)
      return OutText(Read("Options", OptionVariable(param)), ret);
    // The NT markers live only in this object, not in the settings file.
    if (param == kOptNTBeginMark) return OutText(nt_begin_, ret);
    if (param == kOptNTEndMark) return OutText(nt_end_, ret);
    // The settings-file code reloads the file and writes nothing to ret.
    if (param == kOptSettingsFile) return settings_->ReloadSettingsFile(), S_OK;
    return E_FAIL;
  });
}

HRESULT CAppOptions::GetParamLong(int32_t param, int32_t* ret) {
  return Guarded([&]() -> HRESULT {
    if (!Live()) return E_FAIL;
    if (IsNumberSwitch(param)) return Out(ReadNumber("Options", OptionVariable(param)), ret);
    if (param == kOptShowDownload) return Out(ShowDownload(), ret);
    if (param == kOptSettingsFile) {
      if (!ret) return E_POINTER;
      // Here ret is checked and set to 0 after the reload.
      settings_->ReloadSettingsFile();
      *ret = 0;
      return S_OK;
    }
    return E_FAIL;
  });
}

HRESULT CAppOptions::SetParamStr(int32_t param, BSTR content) {
  return Guarded([&]() -> HRESULT {
    if (!Live()) return E_FAIL;
    if (IsTextSwitch(param)) {
      Save("Options", OptionVariable(param), InText(content));
    } else if (param == kOptNTBeginMark) {
      nt_begin_ = InText(content);
    } else if (param == kOptNTEndMark) {
      nt_end_ = InText(content);
    } else if (param == kOptSettingsFile) {
      // For this code the content is ignored and the file is saved.
      settings_->SaveSettingsFile();
    } else {
      return E_FAIL;
    }
    return S_OK;
  });
}

HRESULT CAppOptions::SetParamLong(int32_t param, int32_t value) {
  return Guarded([&]() -> HRESULT {
    if (!Live()) return E_FAIL;
    if (IsNumberSwitch(param)) {
      SaveNumber("Options", OptionVariable(param), value);
    } else if (param == kOptValidLangMode) {
      // Any non-zero value is stored as 1. It takes effect only at the next Init, where it
      // overrides ValidTrdLanguages.
      valid_lang_mode_ = value != 0 ? 1 : 0;
    } else if (param == kOptSettingsFile) {
      settings_->SaveSettingsFile();
    } else {
      return E_FAIL;
    }
    return S_OK;
  });
}

}  // namespace lingoport
