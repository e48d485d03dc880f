// An application object whose translation gives the text back unchanged,
// for Hookline's tests and fuzz target: directions open unless listed as
// failing, every text handed to TranslateText is kept, the settings answer
// from maps, and the calls that matter are logged in order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/vlm_win_app.h"
// The client tests' fake takes its types from the header above.
#include "../../../client/tests/fake_application.h"
#include "platform/ui/services.h"

namespace hookline::test {

using client::test::BSTR;
using client::test::BstrToAnsi;
using platform::component::BstrFromAnsi;
using platform::component::E_FAIL;
using platform::component::HRESULT;
using platform::component::S_OK;

class PassThroughApplication : public client::test::FakeApplication {
 public:
  std::map<int32_t, intptr_t> handles;        // InitTranslation by direction; else 7
  std::vector<std::string> translated;        // every text TranslateText got
  std::map<std::string, std::string> values;  // ReadRegKeyStr by "key|value"
  std::map<std::string, std::string> urls;    // GetUrlAddress by key
  std::string word_type = "SS";               // FindWordInDict's answers
  std::string word_translation = "casa";
  int32_t text_language = 1;                  // GetTextLanguage
  int32_t text_direction = 0x00000001;        // GetTrdLanguage and SelTrdLanguage
  int32_t current_direction = 0x00010000;     // GetCurrTrdLang
  int directions = 3;                         // entries TrdLangFillCombo adds

  HRESULT Init(int32_t hkey, BSTR key, int32_t lng, int32_t* out) override {
    calls.push_back("Init(" + std::to_string(hkey) + "," + BstrToAnsi(key) + "," + std::to_string(lng) + ")");
    *out = app_type;
    return S_OK;
  }
  // Parameters not in the maps fail without writing, as the server does.
  HRESULT GetParamLong(int32_t param, int32_t* out) override {
    if (!longs.contains(param)) return E_FAIL;
    *out = longs[param];
    return S_OK;
  }
  HRESULT InitTranslation(int32_t direction, intptr_t* handle) override {
    calls.push_back("InitTranslation(" + std::to_string(direction) + ")");
    *handle = handles.contains(direction) ? handles[direction] : 7;
    return S_OK;
  }
  HRESULT SetTrdAutoProgress(int32_t flag) override {
    calls.push_back("SetTrdAutoProgress(" + std::to_string(flag) + ")");
    return S_OK;
  }
  HRESULT SetTrdLanguage(int32_t direction) override {
    calls.push_back("SetTrdLanguage(" + std::to_string(direction) + ")");
    return S_OK;
  }
  HRESULT TranslateText(BSTR text, BSTR* out, int32_t* code) override {
    translated.push_back(BstrToAnsi(text));
    *out = BstrFromAnsi(translated.back());
    *code = 1;
    return S_OK;
  }
  HRESULT ReadRegKeyStr(int32_t, BSTR key, BSTR value, BSTR* out) override {
    *out = BstrFromAnsi(values[BstrToAnsi(key) + "|" + BstrToAnsi(value)]);
    return S_OK;
  }
  HRESULT GetUrlAddress(BSTR key, int32_t, BSTR* out) override {
    *out = BstrFromAnsi(urls[BstrToAnsi(key)]);
    return S_OK;
  }
  HRESULT FindWordInDict(BSTR, BSTR* type, BSTR* translation) override {
    *type = BstrFromAnsi(word_type);
    *translation = BstrFromAnsi(word_translation);
    return S_OK;
  }
  HRESULT GetTextLanguage(BSTR, int32_t* out) override {
    *out = text_language;
    return S_OK;
  }
  HRESULT GetTrdLanguage(BSTR, int32_t* out) override {
    *out = text_direction;
    return S_OK;
  }
  HRESULT SelTrdLanguage(BSTR, int32_t* out) override {
    *out = text_direction;
    return S_OK;
  }
  HRESULT GetCurrTrdLang(int32_t* out) override {
    *out = current_direction;
    return S_OK;
  }
  HRESULT TrdLangFillCombo(intptr_t window) override {
    auto* windows = platform::ui::InstalledServices().windows;
    if (!windows || !windows->IsChoice(window)) return S_OK;
    windows->ResetChoice(window);
    for (int i = 0; i < directions; ++i) windows->AddChoice(window, "pair" + std::to_string(i), i);
    return S_OK;
  }
  HRESULT SetParentForeground() override {
    calls.push_back("SetParentForeground");
    return S_OK;
  }
  HRESULT SetProgressStatus(int32_t status) override {
    calls.push_back("SetProgressStatus(" + std::to_string(status) + ")");
    return S_OK;
  }
  HRESULT SetCaptionAndTitle(BSTR caption, BSTR title) override {
    calls.push_back("SetCaptionAndTitle(" + BstrToAnsi(caption) + "," + BstrToAnsi(title) + ")");
    return S_OK;
  }
  HRESULT ShowDlgProgress() override {
    calls.push_back("ShowDlgProgress");
    return S_OK;
  }
  HRESULT GetProgressHWnd(intptr_t* window) override {
    *window = 0;  // the built-in dialog may have no window of its own
    return S_OK;
  }
  HRESULT EndDlgProgress() override {
    calls.push_back("EndDlgProgress");
    return S_OK;
  }
};

}  // namespace hookline::test
