// An options object that answers nothing: every method gives E_NOTIMPL,
// so a test overrides only the calls it watches. Reference counting and
// QueryInterface are the test's own.
#pragma once

#include "lingoport/interfaces.h"

namespace client::test {

// Every override below only returns E_NOTIMPL: none writes through its pointer arguments and none
// keeps state, so a derived test class changes behaviour only where it overrides.
class SilentOptions : public lingoport::IAppOptions {
 public:
  using BSTR = platform::component::BSTR;
  using HRESULT = platform::component::HRESULT;
  using IVlmApplication = lingoport::IVlmApplication;
  // Shadows the namespace's E_NOTIMPL inside the class, so each body below can return it
  // unqualified and with the HRESULT type the interface declares.
  static constexpr HRESULT E_NOTIMPL = platform::component::E_NOTIMPL;

  // The application pointer is neither stored nor reference-counted, so a test that needs the
  // options bound to it must override Init.
  HRESULT Init(IVlmApplication*) override { return E_NOTIMPL; }
  // Out parameters like this one stay as the caller left them, so code under test must check the
  // returned HRESULT rather than read the output after a failure.
  HRESULT GetDictPath(BSTR*) override { return E_NOTIMPL; }
  HRESULT GetCurrTrdLang(int32_t*) override { return E_NOTIMPL; }
  // Setters discard their argument, so a SetCurrTrdLang followed by GetCurrTrdLang still fails
  // instead of echoing the value back.
  HRESULT SetCurrTrdLang(int32_t) override { return E_NOTIMPL; }
  HRESULT GetMarkers(BSTR*, BSTR*) override { return E_NOTIMPL; }
  HRESULT SetMarkers(BSTR, BSTR) override { return E_NOTIMPL; }
  HRESULT GetSoundStatus(int32_t*) override { return E_NOTIMPL; }
  HRESULT SetSoundStatus(int32_t) override { return E_NOTIMPL; }
  // FakeApplication's GetDocTypeData falls back to an empty name and "FIND" for unlisted types,
  // but this one gives no answer for any type.
  HRESULT GetDocTypeData(int32_t, BSTR*, BSTR*, int32_t*, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetDocFilterString(int32_t, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetFilterType(int32_t, int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT GetFilterIndex(int32_t, int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT GetSaveFilter(int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT GetSaveFileName(int32_t, BSTR, BSTR*) override { return E_NOTIMPL; }
  HRESULT SelectFileType(BSTR, int32_t, BSTR*, int32_t*, int32_t*) override { return E_NOTIMPL; }
  HRESULT GetSpecInfo(int32_t, BSTR*, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetIfazLng(int32_t*) override { return E_NOTIMPL; }
  HRESULT SetIfazLng(int32_t) override { return E_NOTIMPL; }
  HRESULT GetUrlDownloadDicts(BSTR*) override { return E_NOTIMPL; }
  HRESULT GetUserDict(int32_t, BSTR*) override { return E_NOTIMPL; }
  HRESULT FormatLangCode(BSTR, int32_t, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetSpecCount(int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT GetSpecData(int32_t, BSTR*, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetSelSpecCount(int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT GetSelSpecData(int32_t, BSTR*, BSTR*) override { return E_NOTIMPL; }
  HRESULT DeleteAllSelSpecialty(int32_t) override { return E_NOTIMPL; }
  HRESULT ResetSelSpecialty() override { return E_NOTIMPL; }
  HRESULT SaveSelSpecData(BSTR, BSTR) override { return E_NOTIMPL; }
  HRESULT SetAutoRefresh(int32_t) override { return E_NOTIMPL; }
  HRESULT ReloadSettingsFile() override { return E_NOTIMPL; }
  HRESULT SaveSettingsFile() override { return E_NOTIMPL; }
  HRESULT GetTxtLangCount(int32_t*) override { return E_NOTIMPL; }
  HRESULT GetTxtLangData(int32_t, BSTR*, int32_t*) override { return E_NOTIMPL; }
  HRESULT IsInstalledIfazLng(int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT GetTrdLangCount(int32_t*) override { return E_NOTIMPL; }
  HRESULT GetTrdLangData(int32_t, BSTR*, int32_t*, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetTrdLangName(int32_t, BSTR*) override { return E_NOTIMPL; }
  HRESULT TrdLangFillCombo(intptr_t) override { return E_NOTIMPL; }
  HRESULT IsInstalledDict(int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT GetInstalledDict(int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT DictionaryExist(int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT GetLangAcronym(int32_t, BSTR*) override { return E_NOTIMPL; }
  HRESULT TrdLangNewToOld(int32_t, int32_t*) override { return E_NOTIMPL; }
  // The parameter accessors fail for every id, whereas FakeApplication answers an empty string or
  // zero for ids missing from its maps.
  HRESULT GetParamStr(int32_t, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetParamLong(int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT SetParamStr(int32_t, BSTR) override { return E_NOTIMPL; }
  // Nothing is recorded, so a test expecting a written value to come back from GetParamLong has to
  // override both methods.
  HRESULT SetParamLong(int32_t, int32_t) override { return E_NOTIMPL; }
};

}  // namespace client::test
