// CVlmApplication: products and locations over the identification rules,
// and the facade of the companions. A forwarding method passes its
// arguments through unchanged and returns the companion's result. Without
// a settings or options object (they are made at construction) the call
// gives E_FAIL and writes nothing, but the two settings-file variable calls
// keep S_OK; a user-interface, language or translation object is made on
// first use, and when it cannot be made the call gives S_OK with nothing
// written (an engine handle reads -1).
#include "application/product_identification.h"
#include "application/vlm_application.h"
#include "platform/component/conventions.h"
#include "registration/ribbon_builder.h"
#include "support/locations.h"
#include "support/service_addresses.h"

namespace lingoport {

using platform::component::E_FAIL;
using platform::component::Guarded;
using platform::component::InText;
using platform::component::Out;
using platform::component::Outcome;
using platform::component::OutObject;
using platform::component::OutText;
using platform::component::S_OK;

// ---- products and locations ----

HRESULT CVlmApplication::GetProductReg(int32_t app_type, BSTR* app_reg) {
  // Looks up the product's registry key for app_type under the shared context_ and writes it to
  // app_reg; the code returned is the one OutText gives for that write, passed back through
  // Guarded.
  return Guarded([&] { return OutText(GetProductRegKey(context_, app_type), app_reg); });
}

HRESULT CVlmApplication::GetProductCompany(int32_t app_type, int32_t* company) {
  // Follows the same path as GetProductReg but with a number: the company code for app_type is
  // written to company by Out.
  return Guarded([&] { return Out(lingoport::GetProductCompany(context_, app_type), company); });
}

HRESULT CVlmApplication::LocateFilePath(BSTR proc_name, BSTR* proc_path) {
  // Unlike its neighbours, this method can report a miss: found comes from the lookup, while the
  // path is still written.
  return Guarded([&] {
    std::string path;
    const bool found = lingoport::LocateFilePath(context_, InText(proc_name), path);
    // Both arguments of Outcome are evaluated before it runs, so proc_path receives whatever text
    // the lookup left in path even when found is false; Outcome then joins the found flag with the
    // write's code into the result.
    return Outcome(found, OutText(path, proc_path));
  });
}

HRESULT CVlmApplication::GetUrlAddress(BSTR var_prefix, int32_t ifaz_lng, BSTR* url) {
  return Guarded([&] {
    // The language is the ifaz_lng argument, passed beside context_, which also holds an interface
    // language; callers choose which one applies.
    return OutText(lingoport::GetUrlAddress(context_, InText(var_prefix), ifaz_lng), url);
  });
}

HRESULT CVlmApplication::GetInterfaceVar(BSTR var_name, BSTR* content) {
  return Guarded(
      [&] { return OutText(lingoport::GetInterfaceVar(context_, InText(var_name)), content); });
}

HRESULT CVlmApplication::GetFileFormatPath(BSTR file_format, int32_t ifaz_lng, BSTR module_name,
                                           BSTR reg_var_name, BSTR alt_path, BSTR* file_path) {
  return Guarded([&] {
    // All four text inputs are converted with InText before the lookup; ifaz_lng is handed on as
    // given, and only the resulting path is written.
    return OutText(
        lingoport::GetFileFormatPath(context_, InText(file_format), ifaz_lng, InText(module_name),
                                     InText(reg_var_name), InText(alt_path)),
        file_path);
  });
}

HRESULT CVlmApplication::GetProductPath(int32_t app_type, BSTR* product_path) {
  return Guarded(
      [&] { return OutText(lingoport::GetProductPath(context_, app_type), product_path); });
}

HRESULT CVlmApplication::LocateCommonFilesDir(BSTR* common_files_dir) {
  return Guarded(
      [&] { return OutText(lingoport::LocateCommonFilesDir(context_), common_files_dir); });
}

// ---- office ribbon: built from the interface language's catalogue ----

HRESULT CVlmApplication::GetOfficeRibbon(int32_t office_app, BSTR* ribbon_xml) {
  return Guarded([&] {
    // A fresh builder is made on each call from office_app and the catalogue current at that
    // moment, so a catalogue change shows on the next call; nothing is kept between calls.
    return OutText(RibbonXmlBuilder(office_app, module_app_.Catalogue()).BuildRibbonXml(),
                   ribbon_xml);
  });
}

HRESULT CVlmApplication::GetRibbonImage(int32_t office_app, int32_t index, IUnknown** image) {
  return Guarded([&] {
    // The builder is made again here rather than shared with GetOfficeRibbon, so index is resolved
    // against the catalogue of this call.
    const RibbonXmlBuilder builder(office_app, module_app_.Catalogue());
    // The picture is made with OwnerModule as its source module and written to image by OutObject.
    return OutObject(builder.GetRibbonImagePicture(index, OwnerModule()), image);
  });
}

HRESULT CVlmApplication::GetRegistryOptionStr(BSTR var_name, BSTR* ret) {
  // This is the settings forwarding rule. settings_ is made at construction, and when it is null
  // the call returns E_FAIL with ret untouched, so ret should only be read after S_OK.
  return settings_ ? settings_->GetRegistryOptionStr(var_name, ret) : E_FAIL;
}

HRESULT CVlmApplication::GetRegistryOptionDw(BSTR var_name, int32_t* ret) {
  return settings_ ? settings_->GetRegistryOptionDw(var_name, ret) : E_FAIL;
}

HRESULT CVlmApplication::SetRegistryOptionStr(BSTR var_name, BSTR value) {
  return settings_ ? settings_->SetRegistryOptionStr(var_name, value) : E_FAIL;
}

HRESULT CVlmApplication::SetRegistryOptionDw(BSTR var_name, int32_t value) {
  return settings_ ? settings_->SetRegistryOptionDw(var_name, value) : E_FAIL;
}

// hkey arrives as a 32-bit integer and goes to the settings object unchanged; the registry access
// happens there.
HRESULT CVlmApplication::ReadRegKeyStr(int32_t hkey, BSTR key_path, BSTR key_var, BSTR* data) {
  return settings_ ? settings_->ReadRegKeyStr(hkey, key_path, key_var, data) : E_FAIL;
}

HRESULT CVlmApplication::ReadRegKeyLong(int32_t hkey, BSTR key_path, BSTR key_var, int32_t* data) {
  return settings_ ? settings_->ReadRegKeyLong(hkey, key_path, key_var, data) : E_FAIL;
}

HRESULT CVlmApplication::SaveRegKeyStr(int32_t hkey, BSTR key_path, BSTR key_var, BSTR data) {
  return settings_ ? settings_->SaveRegKeyStr(hkey, key_path, key_var, data) : E_FAIL;
}

HRESULT CVlmApplication::SaveRegKeyLong(int32_t hkey, BSTR key_path, BSTR key_var, int32_t data) {
  return settings_ ? settings_->SaveRegKeyLong(hkey, key_path, key_var, data) : E_FAIL;
}

HRESULT CVlmApplication::DeleteRegVar(int32_t hkey, BSTR key_path, BSTR key_var) {
  return settings_ ? settings_->DeleteRegVar(hkey, key_path, key_var) : E_FAIL;
}

// was_added is written only by the settings object; without one it keeps the caller's value.
HRESULT CVlmApplication::AddFindKey(BSTR key, int32_t* was_added) {
  return settings_ ? settings_->AddFindKey(key, was_added) : E_FAIL;
}

// num_key is passed as is; its meaning and range belong to the settings object.
HRESULT CVlmApplication::DelFindKey(int32_t num_key) {
  return settings_ ? settings_->DelFindKey(num_key) : E_FAIL;
}

HRESULT CVlmApplication::GetFindKeySize(int32_t* size) {
  return settings_ ? settings_->GetFindKeySize(size) : E_FAIL;
}

HRESULT CVlmApplication::FindRegistryVar(BSTR var_name, BSTR key_suffix, BSTR* found_key) {
  return settings_ ? settings_->FindRegistryVar(var_name, key_suffix, found_key) : E_FAIL;
}

HRESULT CVlmApplication::SetAutoRefresh(int32_t auto_refresh) {
  return settings_ ? settings_->SetAutoRefresh(auto_refresh) : E_FAIL;
}

HRESULT CVlmApplication::ReloadSettingsFile() {
  // Reload and save act on the file the settings object opened, not on settings_file_, which
  // SetParamStr can change without reopening anything.
  return settings_ ? settings_->ReloadSettingsFile() : E_FAIL;
}

HRESULT CVlmApplication::SaveSettingsFile() {
  return settings_ ? settings_->SaveSettingsFile() : E_FAIL;
}

HRESULT CVlmApplication::ReadSettingsFileDataStr(BSTR section, BSTR var_name, BSTR* value) {
  // Here the settings object's own code is ignored and S_OK is returned in every case, so S_OK
  // does not tell whether value was written; callers should set value first.
  if (settings_) settings_->ReadSettingsFileDataStr(section, var_name, value);
  return S_OK;
}

HRESULT CVlmApplication::SaveSettingsFileDataStr(BSTR section, BSTR var_name, BSTR value) {
  // The same rule applies to saving: S_OK whether or not anything was saved.
  if (settings_) settings_->SaveSettingsFileDataStr(section, var_name, value);
  return S_OK;
}

HRESULT CVlmApplication::GetCurrTrdLang(int32_t* trd_lang) {
  // Options forwarding follows the settings rule: E_FAIL and no write when options_ is null.
  return options_ ? options_->GetCurrTrdLang(trd_lang) : E_FAIL;
}

HRESULT CVlmApplication::SetCurrTrdLang(int32_t trd_lang) {
  return options_ ? options_->SetCurrTrdLang(trd_lang) : E_FAIL;
}

HRESULT CVlmApplication::GetTrdLangName(int32_t trd_lang, BSTR* lang_name) {
  return options_ ? options_->GetTrdLangName(trd_lang, lang_name) : E_FAIL;
}

HRESULT CVlmApplication::FormatLangCode(BSTR format, int32_t trd_lang, BSTR* dict_name) {
  return options_ ? options_->FormatLangCode(format, trd_lang, dict_name) : E_FAIL;
}

HRESULT CVlmApplication::GetSpecInfo(int32_t spec_num, BSTR* spec_name, BSTR* spec_id) {
  return options_ ? options_->GetSpecInfo(spec_num, spec_name, spec_id) : E_FAIL;
}

HRESULT CVlmApplication::GetUrlDownloadDicts(BSTR* url) {
  return options_ ? options_->GetUrlDownloadDicts(url) : E_FAIL;
}

// hwnd is a window handle carried as intptr_t; filling the combo happens in the options object.
HRESULT CVlmApplication::TrdLangFillCombo(intptr_t hwnd) {
  return options_ ? options_->TrdLangFillCombo(hwnd) : E_FAIL;
}

HRESULT CVlmApplication::GetDocTypeData(int32_t type, BSTR* doc_type, BSTR* path_cnv, int32_t* save,
                                        BSTR* ext) {
  // All four outputs are written by the options object only; with no options object none of them
  // changes.
  return options_ ? options_->GetDocTypeData(type, doc_type, path_cnv, save, ext) : E_FAIL;
}

HRESULT CVlmApplication::GetDocFilterString(int32_t open, BSTR* filter_string) {
  return options_ ? options_->GetDocFilterString(open, filter_string) : E_FAIL;
}

HRESULT CVlmApplication::GetFilterType(int32_t open, int32_t index, int32_t* type) {
  return options_ ? options_->GetFilterType(open, index, type) : E_FAIL;
}

HRESULT CVlmApplication::GetFilterIndex(int32_t open, int32_t type, int32_t* index) {
  return options_ ? options_->GetFilterIndex(open, type, index) : E_FAIL;
}

HRESULT CVlmApplication::GetSaveFilter(int32_t ini_type, int32_t* save_type) {
  return options_ ? options_->GetSaveFilter(ini_type, save_type) : E_FAIL;
}

HRESULT CVlmApplication::GetSaveFileName(int32_t type, BSTR file_name, BSTR* save_file_name) {
  return options_ ? options_->GetSaveFileName(type, file_name, save_file_name) : E_FAIL;
}

HRESULT CVlmApplication::SelectFileType(BSTR file, int32_t ini_type, BSTR* path_cnv,
                                        int32_t* new_text, int32_t* type) {
  return options_ ? options_->SelectFileType(file, ini_type, path_cnv, new_text, type) : E_FAIL;
}

HRESULT CVlmApplication::GetParent(intptr_t* hwnd) {
  // This is the user-interface forwarding rule. EnsureUserInterface makes the object on first
  // call; when it cannot, the call returns S_OK and hwnd is left unwritten, so the code alone does
  // not show that nothing happened.
  return EnsureUserInterface() ? user_interface_->GetParent(hwnd) : S_OK;
}

HRESULT CVlmApplication::SetParent(intptr_t hwnd) {
  return EnsureUserInterface() ? user_interface_->SetParent(hwnd) : S_OK;
}

HRESULT CVlmApplication::RestoreParent() {
  return EnsureUserInterface() ? user_interface_->RestoreParent() : S_OK;
}

HRESULT CVlmApplication::SetParentForeground() {
  return EnsureUserInterface() ? user_interface_->SetParentForeground() : S_OK;
}

HRESULT CVlmApplication::SetCaption(int32_t id_caption) {
  return EnsureUserInterface() ? user_interface_->SetCaption(id_caption) : S_OK;
}

HRESULT CVlmApplication::SetCaptionAndTitle(BSTR caption, BSTR title) {
  return EnsureUserInterface() ? user_interface_->SetCaptionAndTitle(caption, title) : S_OK;
}

HRESULT CVlmApplication::LoadString(int32_t id, BSTR* ret) {
  // With no user-interface object ret is not written, so an uninitialised BSTR pointer stays
  // uninitialised; callers should null it first.
  return EnsureUserInterface() ? user_interface_->LoadString(id, ret) : S_OK;
}

HRESULT CVlmApplication::AfxMessageBox(int32_t id, int32_t type, int32_t* ret) {
  // The same holds here: no message box is shown and ret keeps its old value, while the call still
  // returns S_OK.
  return EnsureUserInterface() ? user_interface_->AfxMessageBox(id, type, ret) : S_OK;
}

HRESULT CVlmApplication::AfxMessageBoxStr(BSTR text, int32_t type, int32_t* ret) {
  return EnsureUserInterface() ? user_interface_->AfxMessageBoxStr(text, type, ret) : S_OK;
}

HRESULT CVlmApplication::SetProgressStatus(int32_t status) {
  return EnsureUserInterface() ? user_interface_->SetProgressStatus(status) : S_OK;
}

HRESULT CVlmApplication::SetProgressWindow(intptr_t hwnd, int32_t title_id, int32_t progress_id,
                                           int32_t percent_id) {
  return EnsureUserInterface()
             ? user_interface_->SetProgressWindow(hwnd, title_id, progress_id, percent_id)
             : S_OK;
}

HRESULT CVlmApplication::ShowDlgProgress() {
  return EnsureUserInterface() ? user_interface_->ShowDlgProgress() : S_OK;
}

HRESULT CVlmApplication::GetProgressHWnd(intptr_t* hwnd) {
  return EnsureUserInterface() ? user_interface_->GetProgressHWnd(hwnd) : S_OK;
}

HRESULT CVlmApplication::SetProgressRange(int32_t range) {
  return EnsureUserInterface() ? user_interface_->SetProgressRange(range) : S_OK;
}

HRESULT CVlmApplication::SetProgressPos(int32_t pos) {
  return EnsureUserInterface() ? user_interface_->SetProgressPos(pos) : S_OK;
}

HRESULT CVlmApplication::SetProgressTitle(BSTR title) {
  return EnsureUserInterface() ? user_interface_->SetProgressTitle(title) : S_OK;
}

HRESULT CVlmApplication::SetCancelled(int32_t cancel) {
  return EnsureUserInterface() ? user_interface_->SetCancelled(cancel) : S_OK;
}

HRESULT CVlmApplication::IsCancelled(int32_t* cancel) {
  // cancel is only written by the user-interface object; a caller polling this should start from
  // 0, since with no interface the value stays as given.
  return EnsureUserInterface() ? user_interface_->IsCancelled(cancel) : S_OK;
}

HRESULT CVlmApplication::EndDlgProgress() {
  return EnsureUserInterface() ? user_interface_->EndDlgProgress() : S_OK;
}

HRESULT CVlmApplication::SetDlgAboutData(int32_t item, BSTR value) {
  return EnsureUserInterface() ? user_interface_->SetDlgAboutData(item, value) : S_OK;
}

HRESULT CVlmApplication::ShowDlgAbout() {
  return EnsureUserInterface() ? user_interface_->ShowDlgAbout() : S_OK;
}

HRESULT CVlmApplication::ShowDlgOptions(int32_t ini_tab) {
  return EnsureUserInterface() ? user_interface_->ShowDlgOptions(ini_tab) : S_OK;
}

HRESULT CVlmApplication::ShowDlgEditDictionary(BSTR edit_word, int32_t trd_lang) {
  return EnsureUserInterface() ? user_interface_->ShowDlgEditDictionary(edit_word, trd_lang) : S_OK;
}

HRESULT CVlmApplication::ShowDlgProductUpdate() {
  return EnsureUserInterface() ? user_interface_->ShowDlgProductUpdate() : S_OK;
}

HRESULT CVlmApplication::ShowDlgCheckDictionaries(int32_t* dict_ok) {
  // dict_ok, like the out values of the other user-interface calls here, is unchanged when the
  // user-interface object cannot be made.
  return EnsureUserInterface() ? user_interface_->ShowDlgCheckDictionaries(dict_ok) : S_OK;
}

HRESULT CVlmApplication::ShowDlgGetCDRom(BSTR cd_path, BSTR* ret_path) {
  return EnsureUserInterface() ? user_interface_->ShowDlgGetCDRom(cd_path, ret_path) : S_OK;
}

HRESULT CVlmApplication::ShowDlgAskDownload(int32_t* value) {
  return EnsureUserInterface() ? user_interface_->ShowDlgAskDownload(value) : S_OK;
}

HRESULT CVlmApplication::ShowDlgSelLanguageList(int32_t idd, int32_t save, int32_t trd_to_sel,
                                                int32_t* sel_trd) {
  return EnsureUserInterface()
             ? user_interface_->ShowDlgSelLanguageList(idd, save, trd_to_sel, sel_trd)
             : S_OK;
}

HRESULT CVlmApplication::SetDialogStatus(BSTR var_name, intptr_t hwnd) {
  return EnsureUserInterface() ? user_interface_->SetDialogStatus(var_name, hwnd) : S_OK;
}

HRESULT CVlmApplication::GetTextLanguage(BSTR text, int32_t* txt_lang) {
  // EnsureLanguage creates the language object on first use; if it cannot, the call gives S_OK
  // with txt_lang untouched.
  return EnsureLanguage() ? language_->GetTextLanguage(text, txt_lang) : S_OK;
}

HRESULT CVlmApplication::GetTrdLanguage(BSTR text, int32_t* trd_lang) {
  return EnsureLanguage() ? language_->GetTrdLanguage(text, trd_lang) : S_OK;
}

HRESULT CVlmApplication::SelTrdLanguage(BSTR text, int32_t* trd_lang) {
  return EnsureLanguage() ? language_->SelTrdLanguage(text, trd_lang) : S_OK;
}

HRESULT CVlmApplication::SetSelLangDialog(int32_t dlg_id) {
  return EnsureLanguage() ? language_->SetSelLangDialog(dlg_id) : S_OK;
}

HRESULT CVlmApplication::InitTranslation(int32_t trd_lang, intptr_t* h_qob) {
  // EnsureTranslation makes the translation object on first use, including after CloseTranslate
  // has reset it.
  if (EnsureTranslation()) return translation_->InitTranslation(trd_lang, h_qob);
  // When no translation object can be made, the engine handle is set to -1 rather than left as
  // given, matching GetTrdHandle; a null h_qob is skipped.
  if (h_qob) *h_qob = -1;
  return S_OK;
}

HRESULT CVlmApplication::InitTranslationData() {
  return EnsureTranslation() ? translation_->InitTranslationData() : S_OK;
}

HRESULT CVlmApplication::CloseTranslate() {
  // Creates nothing: only an open translation object is closed, and the
  // next translation call makes a fresh one.
  if (translation_) {
    // The object is closed before the reference is dropped, so the close runs while the object is
    // still held; resetting first would leave nothing to close through.
    translation_->CloseTranslate();
    translation_.Reset();
  }
  return S_OK;
}

HRESULT CVlmApplication::GetCurITrdTranslate(IUnknown** translate) {
  if (EnsureTranslation()) return translation_->GetCurITrdTranslate(translate);
  // translate is cleared to nullptr, so a caller gets no leftover interface pointer when no
  // translation object exists.
  if (translate) *translate = nullptr;
  return S_OK;
}

HRESULT CVlmApplication::GetTrdHandle(intptr_t* h_qob) {
  if (EnsureTranslation()) return translation_->GetTrdHandle(h_qob);
  // This uses the same -1 handle as InitTranslation when no translation object can be made.
  if (h_qob) *h_qob = -1;
  return S_OK;
}

HRESULT CVlmApplication::SetTrdAutoProgress(int32_t automatic) {
  return EnsureTranslation() ? translation_->SetTrdAutoProgress(automatic) : S_OK;
}

HRESULT CVlmApplication::SetTrdLanguage(int32_t trd_lang) {
  return EnsureTranslation() ? translation_->SetTrdLanguage(trd_lang) : S_OK;
}

HRESULT CVlmApplication::SetTrdLanguages(int32_t from, int32_t to) {
  return EnsureTranslation() ? translation_->SetTrdLanguages(from, to) : S_OK;
}

HRESULT CVlmApplication::SetTextFormat(int32_t text_format) {
  return EnsureTranslation() ? translation_->SetTextFormat(text_format) : S_OK;
}

HRESULT CVlmApplication::SetDictPath(BSTR dict_path) {
  return EnsureTranslation() ? translation_->SetDictPath(dict_path) : S_OK;
}

HRESULT CVlmApplication::TranslateText(BSTR source_text, BSTR* transl_text, int32_t* ret_code) {
  // transl_text and ret_code are written by the translation object only; without one the call
  // returns S_OK with both untouched, so ret_code should be preset by the caller.
  return EnsureTranslation() ? translation_->TranslateText(source_text, transl_text, ret_code)
                             : S_OK;
}

HRESULT CVlmApplication::TranslateSentence(BSTR source_text, BSTR* transl_text, int32_t* ret_code) {
  return EnsureTranslation() ? translation_->TranslateSentence(source_text, transl_text, ret_code)
                             : S_OK;
}

HRESULT CVlmApplication::FindWordInDict(BSTR word, BSTR* type, BSTR* trad) {
  return EnsureTranslation() ? translation_->FindWordInDict(word, type, trad) : S_OK;
}

HRESULT CVlmApplication::InitEditDict() {
  return EnsureTranslation() ? translation_->InitEditDict() : S_OK;
}
}  // namespace lingoport
