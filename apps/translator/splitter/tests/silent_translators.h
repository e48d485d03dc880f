// Translators that answer nothing: every method of the three interfaces an
// item may bind gives E_NOTIMPL, so a test overrides only the call it
// watches. Reference counting and QueryInterface are the test's own.
#pragma once

#include "glosshub/interfaces.h"
#include "lingoport/interfaces.h"

namespace translator::test {

using platform::component::BSTR;
using platform::component::E_NOTIMPL;
using platform::component::HRESULT;
using platform::component::VARIANT_BOOL;
using namespace lingoport;  // the interfaces' argument types
using namespace glosshub;

// Each stub names no parameters and writes nothing through its pointer arguments, so after an
// E_NOTIMPL the caller still holds whatever it stored in an out value before the call.
class SilentApplication : public lingoport::IVlmApplication {
 public:
  HRESULT Init(int32_t, BSTR, int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT InitAppType(int32_t, int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT InitAppExecPath(BSTR, int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT InitAppCustom(BSTR, int32_t, int32_t*) override { return E_NOTIMPL; }
  // These accessors leave their interface out-pointers unset and take no reference, so a caller
  // owes no Release for anything they return.
  HRESULT GetIAppSettings(IAppSettings**) override { return E_NOTIMPL; }
  HRESULT GetIAppOptions(IAppOptions**) override { return E_NOTIMPL; }
  HRESULT GetIUserInterface(IUserInterface**) override { return E_NOTIMPL; }
  HRESULT GetIVlmLanguage(IVlmLanguage**) override { return E_NOTIMPL; }
  HRESULT GetIVlmTranslation(IVlmTranslation**) override { return E_NOTIMPL; }
  HRESULT ReadIfazLng(int32_t*) override { return E_NOTIMPL; }
  HRESULT SaveIfazLng(int32_t) override { return E_NOTIMPL; }
  HRESULT SetAppName(BSTR) override { return E_NOTIMPL; }
  HRESULT SetAppHelp(BSTR) override { return E_NOTIMPL; }
  HRESULT RestoreAppHelp(int32_t) override { return E_NOTIMPL; }
  // The Param Get and Set pairs keep no state: a Set followed by a Get of the same index still
  // answers E_NOTIMPL, not the value set.
  HRESULT GetParamStr(int32_t, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetParamLong(int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT GetParamInt64(int32_t, uint64_t*) override { return E_NOTIMPL; }
  HRESULT GetParamBin(int32_t, int32_t, uint8_t*) override { return E_NOTIMPL; }
  HRESULT SetParamStr(int32_t, BSTR) override { return E_NOTIMPL; }
  HRESULT SetParamLong(int32_t, int32_t) override { return E_NOTIMPL; }
  HRESULT SetParamInt64(int32_t, uint64_t) override { return E_NOTIMPL; }
  HRESULT SetParamBin(int32_t, int32_t, const uint8_t*) override { return E_NOTIMPL; }
  // The registry and key calls touch no registry; the BSTR arguments are neither read nor freed
  // here.
  HRESULT GetRegistryOptionStr(BSTR, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetRegistryOptionDw(BSTR, int32_t*) override { return E_NOTIMPL; }
  HRESULT SetRegistryOptionStr(BSTR, BSTR) override { return E_NOTIMPL; }
  HRESULT SetRegistryOptionDw(BSTR, int32_t) override { return E_NOTIMPL; }
  HRESULT ReadRegKeyStr(int32_t, BSTR, BSTR, BSTR*) override { return E_NOTIMPL; }
  HRESULT ReadRegKeyLong(int32_t, BSTR, BSTR, int32_t*) override { return E_NOTIMPL; }
  HRESULT SaveRegKeyStr(int32_t, BSTR, BSTR, BSTR) override { return E_NOTIMPL; }
  HRESULT SaveRegKeyLong(int32_t, BSTR, BSTR, int32_t) override { return E_NOTIMPL; }
  HRESULT GetProductReg(int32_t, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetProductCompany(int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT LocateFilePath(BSTR, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetUrlAddress(BSTR, int32_t, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetInterfaceVar(BSTR, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetFileFormatPath(BSTR, int32_t, BSTR, BSTR, BSTR, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetCurrTrdLang(int32_t*) override { return E_NOTIMPL; }
  HRESULT GetTrdLangName(int32_t, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetDocTypeData(int32_t, BSTR*, BSTR*, int32_t*, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetDocFilterString(int32_t, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetFilterType(int32_t, int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT GetFilterIndex(int32_t, int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT GetSaveFilter(int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT GetSaveFileName(int32_t, BSTR, BSTR*) override { return E_NOTIMPL; }
  HRESULT SelectFileType(BSTR, int32_t, BSTR*, int32_t*, int32_t*) override { return E_NOTIMPL; }
  HRESULT GetSpecInfo(int32_t, BSTR*, BSTR*) override { return E_NOTIMPL; }
  HRESULT FormatLangCode(BSTR, int32_t, BSTR*) override { return E_NOTIMPL; }
  // Window and parent handles arrive as intptr_t and are ignored; GetParent writes no handle back.
  HRESULT GetParent(intptr_t*) override { return E_NOTIMPL; }
  HRESULT SetParent(intptr_t) override { return E_NOTIMPL; }
  HRESULT RestoreParent() override { return E_NOTIMPL; }
  HRESULT SetParentForeground() override { return E_NOTIMPL; }
  HRESULT SetCaption(int32_t) override { return E_NOTIMPL; }
  HRESULT SetCaptionAndTitle(BSTR, BSTR) override { return E_NOTIMPL; }
  // LoadString and the two message boxes return at once without showing anything or filling the
  // result.
  HRESULT LoadString(int32_t, BSTR*) override { return E_NOTIMPL; }
  HRESULT AfxMessageBox(int32_t, int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT AfxMessageBoxStr(BSTR, int32_t, int32_t*) override { return E_NOTIMPL; }
  // In the progress calls IsCancelled writes no flag, so the caller's own starting value is what
  // it reads afterwards.
  HRESULT SetProgressStatus(int32_t) override { return E_NOTIMPL; }
  HRESULT SetProgressWindow(intptr_t, int32_t, int32_t, int32_t) override { return E_NOTIMPL; }
  HRESULT ShowDlgProgress() override { return E_NOTIMPL; }
  HRESULT GetProgressHWnd(intptr_t*) override { return E_NOTIMPL; }
  HRESULT SetProgressRange(int32_t) override { return E_NOTIMPL; }
  HRESULT SetProgressPos(int32_t) override { return E_NOTIMPL; }
  HRESULT SetProgressTitle(BSTR) override { return E_NOTIMPL; }
  HRESULT SetCancelled(int32_t) override { return E_NOTIMPL; }
  HRESULT IsCancelled(int32_t*) override { return E_NOTIMPL; }
  HRESULT EndDlgProgress() override { return E_NOTIMPL; }
  HRESULT SetDlgAboutData(int32_t, BSTR) override { return E_NOTIMPL; }
  HRESULT ShowDlgAbout() override { return E_NOTIMPL; }
  HRESULT ShowDlgOptions(int32_t) override { return E_NOTIMPL; }
  HRESULT ShowDlgEditDictionary(BSTR, int32_t) override { return E_NOTIMPL; }
  HRESULT ShowDlgProductUpdate() override { return E_NOTIMPL; }
  HRESULT ShowDlgCheckDictionaries(int32_t*) override { return E_NOTIMPL; }
  HRESULT ShowDlgGetCDRom(BSTR, BSTR*) override { return E_NOTIMPL; }
  HRESULT ShowDlgAskDownload(int32_t*) override { return E_NOTIMPL; }
  HRESULT ShowDlgSelLanguageList(int32_t, int32_t, int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT SetDialogStatus(BSTR, intptr_t) override { return E_NOTIMPL; }
  HRESULT GetTextLanguage(BSTR, int32_t*) override { return E_NOTIMPL; }
  HRESULT GetTrdLanguage(BSTR, int32_t*) override { return E_NOTIMPL; }
  HRESULT SelTrdLanguage(BSTR, int32_t*) override { return E_NOTIMPL; }
  HRESULT SetSelLangDialog(int32_t) override { return E_NOTIMPL; }
  // GetCurITrdTranslate and InitTranslation fill no out-pointer either, so no translator object
  // can come from this class.
  HRESULT InitTranslation(int32_t, intptr_t*) override { return E_NOTIMPL; }
  HRESULT InitTranslationData() override { return E_NOTIMPL; }
  HRESULT CloseTranslate() override { return E_NOTIMPL; }
  HRESULT GetCurITrdTranslate(IUnknown**) override { return E_NOTIMPL; }
  HRESULT GetTrdHandle(intptr_t*) override { return E_NOTIMPL; }
  HRESULT SetTrdAutoProgress(int32_t) override { return E_NOTIMPL; }
  HRESULT SetTrdLanguage(int32_t) override { return E_NOTIMPL; }
  HRESULT SetTrdLanguages(int32_t, int32_t) override { return E_NOTIMPL; }
  HRESULT SetTextFormat(int32_t) override { return E_NOTIMPL; }
  HRESULT SetDictPath(BSTR) override { return E_NOTIMPL; }
  // TranslateText takes a BSTR and a return code like the TranslateSentence that item_test's
  // ApplicationPart overrides, but only that override answers a test; this one stays silent.
  HRESULT TranslateText(BSTR, BSTR*, int32_t*) override { return E_NOTIMPL; }
  HRESULT FindWordInDict(BSTR, BSTR*, BSTR*) override { return E_NOTIMPL; }
  HRESULT InitEditDict() override { return E_NOTIMPL; }
  HRESULT SetCurrTrdLang(int32_t) override { return E_NOTIMPL; }
  HRESULT GetProductPath(int32_t, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetOfficeRibbon(int32_t, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetRibbonImage(int32_t, int32_t, IUnknown**) override { return E_NOTIMPL; }
  HRESULT DeleteRegVar(int32_t, BSTR, BSTR) override { return E_NOTIMPL; }
  HRESULT AddFindKey(BSTR, int32_t*) override { return E_NOTIMPL; }
  HRESULT DelFindKey(int32_t) override { return E_NOTIMPL; }
  HRESULT GetFindKeySize(int32_t*) override { return E_NOTIMPL; }
  HRESULT FindRegistryVar(BSTR, BSTR, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetUrlDownloadDicts(BSTR*) override { return E_NOTIMPL; }
  HRESULT TrdLangFillCombo(intptr_t) override { return E_NOTIMPL; }
  HRESULT ShowHelpTopic(intptr_t, BSTR, BSTR, int32_t, int32_t) override { return E_NOTIMPL; }
  HRESULT SetAutoRefresh(int32_t) override { return E_NOTIMPL; }
  HRESULT ReloadSettingsFile() override { return E_NOTIMPL; }
  HRESULT SaveSettingsFile() override { return E_NOTIMPL; }
  HRESULT ReadSettingsFileDataStr(BSTR, BSTR, BSTR*) override { return E_NOTIMPL; }
  HRESULT SaveSettingsFileDataStr(BSTR, BSTR, BSTR) override { return E_NOTIMPL; }
  HRESULT LocateCommonFilesDir(BSTR*) override { return E_NOTIMPL; }
};

// Close, SetInfo, ClearDict, AddDict, Open and GetTrdHandle share their names with members of the
// other two silent classes. In a class deriving from several of them, as FakeTranslators does,
// each stays the overrider for its own interface: a call reaches the right one through the
// interface pointer QueryInterface hands out, while naming it on the derived object directly would
// be ambiguous.
class SilentTranslate : public glosshub::ITranslate {
 public:
  HRESULT SetInfo(BSTR, int32_t) override { return E_NOTIMPL; }
  // Open reports through an int16_t here but through a VARIANT_BOOL in SilentWebTranslation;
  // neither is written.
  HRESULT Open(int32_t, int32_t, int16_t*) override { return E_NOTIMPL; }
  HRESULT Close() override { return E_NOTIMPL; }
  HRESULT IsInstalled(int32_t, int32_t, VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT GetTrdHandle(intptr_t*) override { return E_NOTIMPL; }
  HRESULT GetNSents(int32_t*) override { return E_NOTIMPL; }
  HRESULT GetSentFrom(int32_t, int16_t*) override { return E_NOTIMPL; }
  HRESULT GetSentTo(int32_t, int16_t*) override { return E_NOTIMPL; }
  // TranslateText takes a parse object, unlike the Translate(BSTR, BSTR*) that TranslatePart
  // overrides, so the two never override each other.
  HRESULT TranslateText(ITrdParse*, int32_t*) override { return E_NOTIMPL; }
  HRESULT GetWordRoot(BSTR, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetDict(int32_t, int32_t, IVlmDict**) override { return E_NOTIMPL; }
  HRESULT GetDictList(int32_t, IVlmListDicts**) override { return E_NOTIMPL; }
  HRESULT AddDict(BSTR, int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT ClearDict(int32_t) override { return E_NOTIMPL; }
  HRESULT GetUserTranslate(IUserTranslate**) override { return E_NOTIMPL; }
  HRESULT GetInfo(int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT GetInfoStr(int32_t, int32_t, BSTR*) override { return E_NOTIMPL; }
  // The dictionary pointer is neither stored nor AddRef'd.
  HRESULT AddDictObj(IVlmDict*, int32_t, VARIANT_BOOL) override { return E_NOTIMPL; }
};

// The smallest of the three: WebPart adds Translate on top of it, and nothing else here answers.
class SilentWebTranslation : public lingoport::IVlmWebTranslation {
 public:
  // Init takes a BSTR and a VARIANT_BOOL here, while SilentApplication::Init takes integers, so
  // within FakeTranslators these two stay separate virtuals.
  HRESULT Init(BSTR, platform::component::VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT Open(int32_t, int32_t, platform::component::VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT Close() override { return E_NOTIMPL; }
  HRESULT SetInfo(BSTR, int32_t) override { return E_NOTIMPL; }
  HRESULT ClearDict(int32_t) override { return E_NOTIMPL; }
  HRESULT AddDict(BSTR, int32_t, platform::component::VARIANT_BOOL*) override { return E_NOTIMPL; }
};

}  // namespace translator::test
