/*
 * Serves LanguageHost over the application and options interfaces. Each method makes one call and
 * turns a failed HRESULT into a neutral answer: an empty string, false or -1. Out strings are
 * freed as soon as they are read.
 */
#include "language/language_host.h"

#include "platform/component/bstr.h"

namespace lingoport {
namespace {

using platform::component::BstrFree;
using platform::component::BstrToAnsi;
using platform::component::Succeeded;

// The text of an [out] BSTR, freed; empty when the call failed.
std::string TakeText(HRESULT hr, BSTR text) {
  // The string is freed whether or not the call succeeded, which is why each caller starts it at
  // nullptr.
  std::string result = Succeeded(hr) && text ? BstrToAnsi(text) : std::string();
  BstrFree(text);
  return result;
}

}  // namespace

ApplicationLanguageHost::ApplicationLanguageHost(IVlmApplication* application, IAppOptions* options)
    : application_(application), options_(options) {
  // Paired with the Release in the destructor; the application pointer gets no AddRef.
  if (options_) options_->AddRef();
}

ApplicationLanguageHost::~ApplicationLanguageHost() {
  if (options_) options_->Release();
}

std::string ApplicationLanguageHost::DictPath() {
  BSTR path = nullptr;
  const HRESULT hr = options_->GetDictPath(&path);  // before `path` is read
  return TakeText(hr, path);
}

std::string ApplicationLanguageHost::WebServiceUrl() {
  BSTR url = nullptr;
  const HRESULT hr = application_->GetParamStr(kParamWebServiceUrl, &url);
  return TakeText(hr, url);
}

bool ApplicationLanguageHost::CheckDictionaries() {
  int32_t ok = 0;
  return Succeeded(application_->ShowDlgCheckDictionaries(&ok)) && ok != 0;
}

void ApplicationLanguageHost::OfferDownload() {
  int32_t answer = 0;
  // Both the user's answer and the call's result are dropped.
  application_->ShowDlgAskDownload(&answer);
}

int32_t ApplicationLanguageHost::CurrentDirection() {
  int32_t trd_lang = -1;
  return Succeeded(application_->GetCurrTrdLang(&trd_lang)) ? trd_lang : -1;
}

bool ApplicationLanguageHost::DictionaryExists(int32_t trd_lang) {
  int32_t exist = 0;
  return Succeeded(options_->DictionaryExist(trd_lang, &exist)) && exist != 0;
}

// Items whose call fails are skipped, so the result can be shorter than count and its positions
// need not match item numbers. A failed count gives an empty list. Only the code is kept; both
// strings are freed at once.
std::vector<int32_t> ApplicationLanguageHost::Directions() {
  int32_t count = 0;
  std::vector<int32_t> directions;
  if (!Succeeded(options_->GetTrdLangCount(&count))) return directions;
  for (int32_t item = 0; item < count; ++item) {
    BSTR name = nullptr, dict = nullptr;
    int32_t code = -1;
    const HRESULT hr = options_->GetTrdLangData(item, &name, &code, &dict);
    BstrFree(name);
    BstrFree(dict);
    if (Succeeded(hr)) directions.push_back(code);
  }
  return directions;
}

void ApplicationLanguageHost::SetCaption(int32_t id_caption) {
  application_->SetCaption(id_caption);
}

int32_t ApplicationLanguageHost::SelectDirection(int32_t dialog, bool save, int32_t proposed) {
  int32_t selected = -1;
  // A failed call answers -1, as a cancelled dialog does.
  if (!Succeeded(application_->ShowDlgSelLanguageList(dialog, save ? 1 : 0, proposed, &selected))) {
    return -1;
  }
  return selected;
}

}  // namespace lingoport
