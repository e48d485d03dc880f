// An application object and an options object for the editor's tests:
// every method the editor does not call answers E_NOTIMPL (the options from
// the silent options object); the ones it calls
// answer from fields and are logged in order. Both live on the test's stack
// and count their references.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/vlm_win_app.h"  // the client fake's names
#include "../../client/tests/fake_application.h"
#include "../../client/tests/silent_options.h"
#include "platform/component/bstr.h"

namespace glossmith::test {

using platform::component::BstrFromAnsi;
using platform::component::BstrToAnsi;
using platform::component::E_FAIL;
using platform::component::E_NOINTERFACE;
using platform::component::E_NOTIMPL;
using platform::component::S_OK;
using namespace lingoport;

class FakeOptions final : public client::test::SilentOptions {
 public:
  std::string dict_path;
  std::vector<std::string> acronyms = {"Es", "En", "It", "De", "Fr"};
  uint32_t references = 0;

  HRESULT QueryInterface(const IID& iid, void** out) override {
    *out = nullptr;
    if (iid != IAppOptions::kIid && iid != IUnknown::kIid) return E_NOINTERFACE;
    *out = static_cast<IAppOptions*>(this);
    AddRef();
    return S_OK;
  }
  uint32_t AddRef() override { return ++references; }
  uint32_t Release() override { return --references; }
  HRESULT GetDictPath(BSTR* out) override {
    *out = BstrFromAnsi(dict_path);
    return S_OK;
  }
  HRESULT GetLangAcronym(int32_t lang, BSTR* out) override {
    *out = BstrFromAnsi(lang >= 0 && lang < 5 ? acronyms[lang] : "Xx");
    return S_OK;
  }
  // "%s2%s" filled with the two acronyms, as the options object does.
  HRESULT FormatLangCode(BSTR format, int32_t trd_lang, BSTR* out) override {
    std::string text = BstrToAnsi(format);
    for (int32_t lang : {trd_lang & 0xFFFF, (trd_lang >> 16) & 0xFFFF}) {
      const size_t at = text.find("%s");
      if (at != std::string::npos) text.replace(at, 2, lang < 5 ? acronyms[lang] : "Xx");
    }
    *out = BstrFromAnsi(text);
    return S_OK;
  }
};

// The client's recording application object, with what the editor asks
// besides: the options object, parameters set, the parent window, the
// specialities and the dialog-status register.
class FakeApplication final : public client::test::FakeApplication {
 public:
  FakeOptions* options = nullptr;         // null: GetIAppOptions fails
  intptr_t parent = 0;
  std::vector<std::string> specialities;  // identifiers of 1, 2, ...

  HRESULT GetIAppOptions(IAppOptions** out) override {
    *out = options;
    if (!options) return E_FAIL;
    options->AddRef();
    return S_OK;
  }
  HRESULT SetParamLong(int32_t param, int32_t value) override {
    calls.push_back("SetParamLong(" + std::to_string(param) + "," + std::to_string(value) + ")");
    longs[param] = value;
    return S_OK;
  }
  HRESULT GetParent(intptr_t* out) override {
    *out = parent;
    return S_OK;
  }
  HRESULT GetSpecInfo(int32_t number, BSTR* name, BSTR* id) override {
    const bool listed = number >= 1 && number <= static_cast<int32_t>(specialities.size());
    *name = BstrFromAnsi(listed ? "name" : "");
    *id = BstrFromAnsi(listed ? specialities[number - 1] : "");
    return S_OK;
  }
  HRESULT SetDialogStatus(BSTR name, intptr_t window) override {
    calls.push_back("SetDialogStatus(" + BstrToAnsi(name) + "," + std::to_string(window) + ")");
    return S_OK;
  }
};

}  // namespace glossmith::test
