// A test server library whose classes answer the class identifiers of the
// application object's options, user-interface, language and translation
// objects with scriptable fakes. The test program links it too, so the
// log below is the one the objects made through the component model write.
#include <algorithm>
#include <string>

#include "fake_companions.h"
#include "platform/component/object.h"
#include "platform/component/server.h"

namespace lingoport::testing {
namespace {

using namespace platform::component;

// The one module that every class object below is built on.
ServerModule g_module;

// A function-local static is created on its first use, so the log exists whatever order the
// library's statics are initialised in. The fakes and LingoportFakeLog all reach the same
// instance.
FakeCompanionLog& Log() {
  static FakeCompanionLog log;
  return log;
}

// What every fake does with its application object: keep a plain pointer,
// forget it on Detach.
template <class I>
class Companion : public Object<I, IAppCompanion> {
 public:
  // The application pointer starts null. Each class's Init sets it, and Detach clears it, after
  // which the methods that need it answer E_FAIL.
  explicit Companion(ServerModule& module) : Object<I, IAppCompanion>(module) {}
  void Detach() override {
    ++Log().detached;
    app_ = nullptr;
  }

 protected:
  IVlmApplication* app_ = nullptr;
};

class FakeOptions final : public Companion<IAppOptions> {
  // An unset answer gives E_NOTIMPL and leaves *out untouched. Otherwise the text is copied into a
  // new BSTR that the caller owns.
  static HRESULT Scripted(const std::optional<std::string>& answer, BSTR* out) {
    if (!answer) return E_NOTIMPL;
    *out = BstrFromAnsi(*answer);
    return S_OK;
  }

 public:
  // The counter goes up at construction, so tests can see how many options objects were made
  // through the factory.
  explicit FakeOptions(ServerModule& module) : Companion(module) { ++Log().options_made; }

  HRESULT Init(IVlmApplication* application) override {
    ++Log().options_inits;
    app_ = application;
    return S_OK;
  }
  HRESULT GetDictPath(BSTR* path) override { return Scripted(Log().dict_path, path); }
  // When no direction is scripted the call still succeeds but writes nothing, so the caller keeps
  // whatever value it put there first.
  HRESULT GetCurrTrdLang(int32_t* trd_lang) override {
    if (!trd_lang) return E_POINTER;
    if (Log().options_trd_lang) *trd_lang = *Log().options_trd_lang;
    return S_OK;
  }
  // The new direction is both logged and stored, so a later GetCurrTrdLang answers it.
  HRESULT SetCurrTrdLang(int32_t trd_lang) override {
    Log().calls.push_back("Options.SetCurrTrdLang " + std::to_string(trd_lang));
    Log().options_trd_lang = trd_lang;
    return S_OK;
  }
  // These methods are not scripted and always answer E_NOTIMPL.
  HRESULT GetMarkers(BSTR*, BSTR*) override { return E_NOTIMPL; }
  HRESULT SetMarkers(BSTR, BSTR) override { return E_NOTIMPL; }
  HRESULT GetSoundStatus(int32_t*) override { return E_NOTIMPL; }
  HRESULT SetSoundStatus(int32_t) override { return E_NOTIMPL; }
  HRESULT GetDocTypeData(int32_t, BSTR*, BSTR*, int32_t*, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetDocFilterString(int32_t, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetFilterType(int32_t, int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT GetFilterIndex(int32_t, int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT GetSaveFilter(int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT GetSaveFileName(int32_t, BSTR, BSTR*) override { return E_NOTIMPL; }
  HRESULT SelectFileType(BSTR, int32_t, BSTR*, int32_t*, int32_t*) override { return E_NOTIMPL; }
  HRESULT GetSpecInfo(int32_t, BSTR*, BSTR*) override { return E_NOTIMPL; }
  // The answer and its HRESULT come straight from the application object, so this call only works
  // between Init and Detach.
  HRESULT GetIfazLng(int32_t* ifaz_lng) override {
    // Needs the application object.
    if (!app_) return E_FAIL;
    return app_->GetParamLong(0x80, ifaz_lng);
  }
  HRESULT SetIfazLng(int32_t) override { return E_NOTIMPL; }
  HRESULT GetUrlDownloadDicts(BSTR* url) override { return Scripted(Log().download_url, url); }
  HRESULT GetUserDict(int32_t, BSTR*) override { return E_NOTIMPL; }
  // Each "%s" in turn: the source's acronym, then the target's.
  HRESULT FormatLangCode(BSTR format, int32_t trd_lang, BSTR* name) override {
    static const char* const kAcronyms[] = {"Es", "En", "It", "De", "Fr", "Pt"};
    const auto acronym = [](uint32_t language) { return language < 6 ? kAcronyms[language] : "Xx"; };
    const uint32_t sides[] = {static_cast<uint32_t>(trd_lang) & 0xFFFF,
                              static_cast<uint32_t>(trd_lang) >> 16};
    std::string text = BstrToAnsi(format);
    for (uint32_t side : sides) {
      const size_t at = text.find("%s");
      if (at != std::string::npos) text.replace(at, 2, acronym(side));
    }
    *name = BstrFromAnsi(text);
    return S_OK;
  }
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
  // Answers the scripted count, which defaults to 2.
  HRESULT GetTrdLangCount(int32_t* count) override {
    if (!count) return E_POINTER;
    *count = Log().trd_lang_count;
    return S_OK;
  }
  HRESULT GetTrdLangData(int32_t, BSTR*, int32_t*, BSTR*) override { return E_NOTIMPL; }
  HRESULT GetTrdLangName(int32_t, BSTR*) override { return E_NOTIMPL; }
  // The hook gets the list's window handle. The call succeeds whether or not a hook is set.
  HRESULT TrdLangFillCombo(intptr_t hwnd) override {
    if (Log().on_fill_combo) Log().on_fill_combo(hwnd);
    return S_OK;
  }
  // The check is logged before the answer. 2 means the direction is in `installed` and 0 means it
  // is not.
  HRESULT IsInstalledDict(int32_t trd_lang, int32_t* is_installed) override {
    if (!is_installed) return E_POINTER;
    Log().calls.push_back("Options.IsInstalledDict " + std::to_string(trd_lang));
    const auto& installed = Log().installed;
    *is_installed = std::find(installed.begin(), installed.end(), trd_lang) != installed.end() ? 2 : 0;
    return S_OK;
  }
  // A direction without an entry answers itself, so unscripted tests see every direction as its
  // own nearest installed one.
  HRESULT GetInstalledDict(int32_t trd_lang, int32_t* trd_lang_find) override {
    if (!trd_lang_find) return E_POINTER;
    const auto it = Log().nearest_installed.find(trd_lang);
    *trd_lang_find = it == Log().nearest_installed.end() ? trd_lang : it->second;
    return S_OK;
  }
  HRESULT DictionaryExist(int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT GetLangAcronym(int32_t, BSTR*) override { return E_NOTIMPL; }
  HRESULT TrdLangNewToOld(int32_t, int32_t*) override { return E_NOTIMPL; }
  // Only codes scripted in option_texts succeed; any other code answers E_FAIL and leaves *ret
  // untouched.
  HRESULT GetParamStr(int32_t param, BSTR* ret) override {
    const auto it = Log().option_texts.find(param);
    if (it == Log().option_texts.end()) return E_FAIL;
    *ret = BstrFromAnsi(it->second);
    return S_OK;
  }
  // Works the same as GetParamStr, but over option_numbers.
  HRESULT GetParamLong(int32_t param, int32_t* ret) override {
    const auto it = Log().option_numbers.find(param);
    if (it == Log().option_numbers.end()) return E_FAIL;
    *ret = it->second;
    return S_OK;
  }
  // Writes are logged but always answer E_FAIL, so nothing here changes the scripted options.
  HRESULT SetParamStr(int32_t param, BSTR content) override {
    Log().calls.push_back("Options.SetParamStr " + std::to_string(param) + " " + BstrToAnsi(content));
    return E_FAIL;
  }
  HRESULT SetParamLong(int32_t param, int32_t value) override {
    Log().calls.push_back("Options.SetParamLong " + std::to_string(param) + " " + std::to_string(value));
    return E_FAIL;
  }
};

class FakeUserInterface final : public Companion<IUserInterface> {
  // Records the call text and answers S_OK, for the methods whose only effect is being seen in the
  // log.
  static HRESULT Logged(std::string call) {
    Log().calls.push_back(std::move(call));
    return S_OK;
  }

 public:
  explicit FakeUserInterface(ServerModule& module) : Companion(module) { ++Log().ui_made; }

  HRESULT Init(IVlmApplication* application) override {
    app_ = application;
    return S_OK;
  }
  HRESULT GetParent(intptr_t* hwnd) override {
    *hwnd = 0;
    return S_OK;
  }
  HRESULT SetParent(intptr_t hwnd) override {
    return Logged("UI.SetParent " + std::to_string(hwnd));
  }
  HRESULT RestoreParent() override { return Logged("UI.RestoreParent"); }
  HRESULT SetParentForeground() override { return E_NOTIMPL; }
  HRESULT SetCaptionAndTitle(BSTR, BSTR) override { return E_NOTIMPL; }
  HRESULT SetCaption(int32_t) override { return E_NOTIMPL; }
  // The id is ignored. Every string comes from the application object's GetParamStr with code
  // 0x2000, and the call fails once the object is detached.
  HRESULT LoadString(int32_t /*id*/, BSTR* ret) override {
    // Needs the application object.
    if (!app_) return E_FAIL;
    return app_->GetParamStr(0x2000, ret);
  }
  HRESULT AfxMessageBox(int32_t, int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT AfxMessageBoxStr(BSTR, int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT SetProgressStatus(int32_t) override { return E_NOTIMPL; }
  HRESULT SetProgressWindow(intptr_t, int32_t, int32_t, int32_t) override { return E_NOTIMPL; }
  HRESULT ShowDlgProgress() override { return Logged("UI.ShowDlgProgress"); }
  // A fixed, recognisable handle, so tests can check that this value is passed on.
  HRESULT GetProgressHWnd(intptr_t* hwnd) override {
    *hwnd = 77;
    return S_OK;
  }
  HRESULT SetProgressRange(int32_t range) override {
    return Logged("UI.SetProgressRange " + std::to_string(range));
  }
  HRESULT SetProgressPos(int32_t pos) override {
    return Logged("UI.SetProgressPos " + std::to_string(pos));
  }
  HRESULT SetProgressTitle(BSTR) override { return E_NOTIMPL; }
  HRESULT SetCancelled(int32_t) override { return E_NOTIMPL; }
  // The hook runs before `cancelled` is read, so a hook that sets it cancels this same poll.
  HRESULT IsCancelled(int32_t* cancel) override {
    if (Log().on_poll) Log().on_poll();
    *cancel = Log().cancelled ? 1 : 0;
    return S_OK;
  }
  HRESULT EndDlgProgress() override { return Logged("UI.EndDlgProgress"); }
  HRESULT SetDlgAboutData(int32_t, BSTR) override { return E_NOTIMPL; }
  HRESULT ShowDlgAbout() override { return E_NOTIMPL; }
  // The dialog is logged before the hook runs, so any calls the hook makes appear after it in the
  // log.
  HRESULT ShowDlgOptions(int32_t ini_tab) override {
    Logged("UI.ShowDlgOptions " + std::to_string(ini_tab));
    if (Log().on_show_options) Log().on_show_options();
    return S_OK;
  }
  HRESULT ShowDlgEditDictionary(BSTR, int32_t) override { return E_NOTIMPL; }
  HRESULT ShowDlgSelLanguageList(int32_t, int32_t, int32_t, int32_t*) override { return E_NOTIMPL; }
  HRESULT ShowDlgAskDownload(int32_t*) override { return E_NOTIMPL; }
  HRESULT ShowDlgCheckDictionaries(int32_t*) override { return E_NOTIMPL; }
  HRESULT ShowDlgGetCDRom(BSTR, BSTR*) override { return E_NOTIMPL; }
  HRESULT ShowDlgProductUpdate() override { return E_NOTIMPL; }
  // Without a hook the call answers E_NOTIMPL, as the log's header comment states.
  HRESULT SetDialogStatus(BSTR name, intptr_t window) override {
    if (!Log().on_dialog_status) return E_NOTIMPL;
    Log().on_dialog_status(BstrToAnsi(name), window);
    return S_OK;
  }
};

class FakeLanguage final : public Companion<IVlmLanguage> {
 public:
  explicit FakeLanguage(ServerModule& module) : Companion(module) { ++Log().language_made; }

  HRESULT Init(IVlmApplication* application) override {
    app_ = application;
    return S_OK;
  }
  // The text is ignored and the answer is always 3, but only while the object is attached.
  HRESULT GetTextLanguage(BSTR /*text*/, int32_t* txt_lang) override {
    if (!app_) return E_FAIL;
    *txt_lang = 3;
    return S_OK;
  }
  HRESULT GetTrdLanguage(BSTR text, int32_t* trd_lang) override {
    if (!Log().trd_language) return E_NOTIMPL;
    Log().calls.push_back("Language.GetTrdLanguage " + BstrToAnsi(text));
    *trd_lang = *Log().trd_language;
    return S_OK;
  }
  // Every text is recorded, and the answer is the scripted selection, which defaults to -1.
  HRESULT SelTrdLanguage(BSTR text, int32_t* trd_lang) override {
    Log().selection_texts.push_back(BstrToAnsi(text));
    *trd_lang = Log().selection;
    return S_OK;
  }
  HRESULT SetSelLangDialog(int32_t) override { return E_NOTIMPL; }
};

class FakeTranslation final : public Companion<IVlmTranslation> {
 public:
  explicit FakeTranslation(ServerModule& module) : Companion(module) { ++Log().translation_made; }

  HRESULT Init(IVlmApplication* application) override {
    app_ = application;
    return S_OK;
  }
  // Without a scripted handle the answer is 1000 plus the direction, so direction 5 gives 1005.
  // The handle is kept for GetTrdHandle until CloseTranslate resets it to -1.
  HRESULT InitTranslation(int32_t trd_lang, intptr_t* h_qob) override {
    handle_ = Log().translation_handle ? *Log().translation_handle : 1000 + trd_lang;
    *h_qob = handle_;
    Log().calls.push_back("Translation.InitTranslation " + std::to_string(trd_lang));
    return S_OK;
  }
  HRESULT InitTranslationData() override {
    Log().calls.push_back("Translation.InitTranslationData");
    return S_OK;
  }
  HRESULT CloseTranslate() override {
    Log().calls.push_back("Translation.CloseTranslate");
    handle_ = -1;
    return S_OK;
  }
  HRESULT GetCurITrdTranslate(IUnknown**) override { return E_NOTIMPL; }
  HRESULT GetTrdHandle(intptr_t* h_qob) override {
    *h_qob = handle_;
    return S_OK;
  }
  HRESULT SetTrdAutoProgress(int32_t) override { return E_NOTIMPL; }
  HRESULT SetTrdLanguage(int32_t) override { return E_NOTIMPL; }
  HRESULT SetTrdLanguages(int32_t, int32_t) override { return E_NOTIMPL; }
  HRESULT GetCurrTrdLang(int32_t* trd_lang) override {
    if (!trd_lang) return E_POINTER;
    if (Log().translation_trd_lang) *trd_lang = *Log().translation_trd_lang;
    return S_OK;
  }
  HRESULT SetTextFormat(int32_t) override { return E_NOTIMPL; }
  HRESULT SetDictPath(BSTR) override { return E_NOTIMPL; }
  HRESULT TranslateText(BSTR, BSTR*, int32_t*) override { return E_NOTIMPL; }
  // The caller's name comes from the application object's string code 0x2000. For example, name
  // "Editor" and source "hi" give "[Editor] hi" with return code 1. The temporary name BSTR is
  // freed here.
  HRESULT TranslateSentence(BSTR source_text, BSTR* transl_text, int32_t* ret_code) override {
    // The application object names the caller in the translation.
    if (!app_) return E_FAIL;
    BSTR name = nullptr;
    app_->GetParamStr(0x2000, &name);
    *transl_text = BstrFromAnsi("[" + BstrToAnsi(name) + "] " + BstrToAnsi(source_text));
    BstrFree(name);
    *ret_code = 1;
    return S_OK;
  }
  HRESULT FindWordInDict(BSTR, BSTR*, BSTR*) override { return E_NOTIMPL; }
  HRESULT InitEditDict() override {
    Log().calls.push_back("Translation.InitEditDict");
    return S_OK;
  }
  HRESULT GetPtrGenDict(uint64_t*) override { return E_NOTIMPL; }

 private:
  // -1 before InitTranslation and after CloseTranslate.
  intptr_t handle_ = -1;
};

// One class object per fake class, made on first request, with all of them sharing g_module.
template <class C>
IClassFactory* Factory() {
  static ClassObject<C> factory(g_module);
  return &factory;
}

// Maps each class identifier the application object asks for to the factory of its fake.
const ServerClass kClasses[] = {
    {CLSID_AppOptions, &Factory<FakeOptions>},
    {CLSID_UserInterface, &Factory<FakeUserInterface>},
    {CLSID_VlmLanguage, &Factory<FakeLanguage>},
    {CLSID_VlmTranslation, &Factory<FakeTranslation>},
};

// Answers an empty script for every index.
Script NoScript(size_t) { return {}; }

const ServerDefinition kServer = {&g_module, kClasses, &NoScript, "{00000000-0000-0000-0000-000000000000}"};

}  // namespace
}  // namespace lingoport::testing

// The export is unmangled, so a test that loads this library privately can find the shared log by
// name and use the same log the objects write.
extern "C" PLATFORM_API lingoport::testing::FakeCompanionLog* LingoportFakeLog() {
  return &lingoport::testing::Log();
}

PLATFORM_COMPONENT_SERVER(Lingoport_fakes, lingoport::testing::kServer)
