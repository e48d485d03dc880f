// Lingoport's component interfaces, their identifiers and its classes.
//
// Lingoport (liblingoport.so) is the in-process automation server that every
// program of the suite creates first ("Lingoport.VlmApplication"). Its seven
// interfaces are declared here once, so that each object is built against
// the others (or their fakes) without a cycle between them.
//
// Conventions of every method: the result is an HRESULT; texts cross as
// BSTRs ([in] stays the caller's, a null one reads as empty; [out] is new
// and the caller frees it) and are Windows-1252 inside the server; window
// handles are ids of the window service (0 none). No IDispatch layer: no
// client binds late, and the type library lists the dispatch ids only for
// registration.
#pragma once

#include <cstdint>

#include "platform/component/bstr.h"
#include "platform/component/guid.h"
#include "platform/component/hresult.h"
#include "platform/component/unknown.h"

namespace lingoport {

using platform::component::BSTR;
using platform::component::CLSID;
using platform::component::HRESULT;
using platform::component::IID;
using platform::component::IUnknown;
using platform::component::MakeGuid;

class IAppSettings;
class IAppOptions;
class IUserInterface;
class IVlmLanguage;
class IVlmTranslation;

// The classes of the server.
inline constexpr CLSID CLSID_AppSettings = MakeGuid("3AAA6195-EB30-435C-ACEC-6453B15C1461");
inline constexpr CLSID CLSID_UserInterface = MakeGuid("8722F87F-D8F9-4294-848E-1383C11986CA");
inline constexpr CLSID CLSID_AppOptions = MakeGuid("4B683C79-2CF6-4A26-9527-1FE2CDF414D3");
inline constexpr CLSID CLSID_VlmLanguage = MakeGuid("F0DC7274-D512-46E3-962B-DED8EB78A5D5");
inline constexpr CLSID CLSID_VlmTranslation = MakeGuid("3166C381-7C99-45C5-B2CC-290F892C6DDE");
inline constexpr CLSID CLSID_VlmApplication = MakeGuid("CAC9755A-E577-466C-942F-32A459E987F0");
inline constexpr CLSID CLSID_VlmWebTranslation = MakeGuid("EA731124-3791-4F1D-BFEE-3AB9F05484BD");

// The type library LingoportLib and the server's application identifier.
inline constexpr platform::component::Guid LIBID_LingoportLib =
    MakeGuid("E3671A2A-0C83-4D06-B654-20B626A81175");
inline constexpr platform::component::Guid APPID_Lingoport =
    MakeGuid("AA8CE32E-11B6-4B5E-983E-54EB40981C67");

// The application object: the first object every client creates. It
// identifies the calling product, answers parameter codes, locates files
// and addresses, and is the facade of its five companions. Window ids are
// those of the window service (platform/ui), 0 for none; engine handles are
// pointer-sized (-1 and 0: none).
class IVlmApplication : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("5551C73A-78DD-4996-8B35-5801FAD71ED5");

  // Identification; `app_type` 0 when the product was not identified.
  virtual HRESULT Init(int32_t hkey, BSTR app_reg, int32_t ifaz_lng, int32_t* app_type) = 0;
  virtual HRESULT InitAppType(int32_t set_type, int32_t ifaz_lng, int32_t* app_type) = 0;
  virtual HRESULT InitAppExecPath(BSTR app_exec_path, int32_t ifaz_lng, int32_t* app_type) = 0;
  virtual HRESULT InitAppCustom(BSTR ini_file, int32_t ifaz_lng, int32_t* app_type) = 0;
  // The companions, with a reference added for the caller.
  virtual HRESULT GetIAppSettings(IAppSettings** out) = 0;
  virtual HRESULT GetIAppOptions(IAppOptions** out) = 0;
  virtual HRESULT GetIUserInterface(IUserInterface** out) = 0;
  virtual HRESULT GetIVlmLanguage(IVlmLanguage** out) = 0;
  virtual HRESULT GetIVlmTranslation(IVlmTranslation** out) = 0;
  // Interface language, application name, help.
  virtual HRESULT ReadIfazLng(int32_t* ifaz_lng) = 0;
  virtual HRESULT SaveIfazLng(int32_t ifaz_lng) = 0;
  virtual HRESULT SetAppName(BSTR app_name) = 0;
  virtual HRESULT SetAppHelp(BSTR help_prefix) = 0;
  virtual HRESULT RestoreAppHelp(int32_t index) = 0;
  // Parameters by code.
  virtual HRESULT GetParamStr(int32_t param, BSTR* ret) = 0;
  virtual HRESULT GetParamLong(int32_t param, int32_t* ret) = 0;
  virtual HRESULT GetParamInt64(int32_t param, uint64_t* ret) = 0;
  // Fills at most `len_value` bytes of `ret`.
  virtual HRESULT GetParamBin(int32_t param, int32_t len_value, uint8_t* ret) = 0;
  virtual HRESULT SetParamStr(int32_t param, BSTR content) = 0;
  virtual HRESULT SetParamLong(int32_t param, int32_t value) = 0;
  virtual HRESULT SetParamInt64(int32_t param, uint64_t value) = 0;
  virtual HRESULT SetParamBin(int32_t param, int32_t len_value, const uint8_t* value) = 0;
  // Settings (forwarded to the settings object).
  virtual HRESULT GetRegistryOptionStr(BSTR var_name, BSTR* ret) = 0;
  virtual HRESULT GetRegistryOptionDw(BSTR var_name, int32_t* ret) = 0;
  virtual HRESULT SetRegistryOptionStr(BSTR var_name, BSTR value) = 0;
  virtual HRESULT SetRegistryOptionDw(BSTR var_name, int32_t value) = 0;
  virtual HRESULT ReadRegKeyStr(int32_t hkey, BSTR key_path, BSTR key_var, BSTR* data) = 0;
  virtual HRESULT ReadRegKeyLong(int32_t hkey, BSTR key_path, BSTR key_var, int32_t* data) = 0;
  virtual HRESULT SaveRegKeyStr(int32_t hkey, BSTR key_path, BSTR key_var, BSTR data) = 0;
  virtual HRESULT SaveRegKeyLong(int32_t hkey, BSTR key_path, BSTR key_var, int32_t data) = 0;
  // Products and locations.
  virtual HRESULT GetProductReg(int32_t app_type, BSTR* app_reg) = 0;
  virtual HRESULT GetProductCompany(int32_t app_type, int32_t* company) = 0;
  virtual HRESULT LocateFilePath(BSTR proc_name, BSTR* proc_path) = 0;
  virtual HRESULT GetUrlAddress(BSTR var_prefix, int32_t ifaz_lng, BSTR* url) = 0;
  virtual HRESULT GetInterfaceVar(BSTR var_name, BSTR* content) = 0;
  virtual HRESULT GetFileFormatPath(BSTR file_format, int32_t ifaz_lng, BSTR module_name,
                                    BSTR reg_var_name, BSTR alt_path, BSTR* file_path) = 0;
  // Options (forwarded to the options object).
  virtual HRESULT GetCurrTrdLang(int32_t* trd_lang) = 0;
  virtual HRESULT GetTrdLangName(int32_t trd_lang, BSTR* lang_name) = 0;
  virtual HRESULT GetDocTypeData(int32_t type, BSTR* doc_type, BSTR* path_cnv, int32_t* save,
                                 BSTR* ext) = 0;
  virtual HRESULT GetDocFilterString(int32_t open, BSTR* filter_string) = 0;
  virtual HRESULT GetFilterType(int32_t open, int32_t index, int32_t* type) = 0;
  virtual HRESULT GetFilterIndex(int32_t open, int32_t type, int32_t* index) = 0;
  virtual HRESULT GetSaveFilter(int32_t ini_type, int32_t* save_type) = 0;
  virtual HRESULT GetSaveFileName(int32_t type, BSTR file_name, BSTR* save_file_name) = 0;
  virtual HRESULT SelectFileType(BSTR file, int32_t ini_type, BSTR* path_cnv, int32_t* new_text,
                                 int32_t* type) = 0;
  virtual HRESULT GetSpecInfo(int32_t spec_num, BSTR* spec_name, BSTR* spec_id) = 0;
  virtual HRESULT FormatLangCode(BSTR format, int32_t trd_lang, BSTR* dict_name) = 0;
  // User interface (forwarded to the user-interface object).
  virtual HRESULT GetParent(intptr_t* hwnd) = 0;
  virtual HRESULT SetParent(intptr_t hwnd) = 0;
  virtual HRESULT RestoreParent() = 0;
  virtual HRESULT SetParentForeground() = 0;
  virtual HRESULT SetCaption(int32_t id_caption) = 0;
  virtual HRESULT SetCaptionAndTitle(BSTR caption, BSTR title) = 0;
  virtual HRESULT LoadString(int32_t id, BSTR* ret) = 0;
  virtual HRESULT AfxMessageBox(int32_t id, int32_t type, int32_t* ret) = 0;
  virtual HRESULT AfxMessageBoxStr(BSTR text, int32_t type, int32_t* ret) = 0;
  virtual HRESULT SetProgressStatus(int32_t status) = 0;
  virtual HRESULT SetProgressWindow(intptr_t hwnd, int32_t title_id, int32_t progress_id,
                                    int32_t percent_id) = 0;
  virtual HRESULT ShowDlgProgress() = 0;
  virtual HRESULT GetProgressHWnd(intptr_t* hwnd) = 0;
  virtual HRESULT SetProgressRange(int32_t range) = 0;
  virtual HRESULT SetProgressPos(int32_t pos) = 0;
  virtual HRESULT SetProgressTitle(BSTR title) = 0;
  virtual HRESULT SetCancelled(int32_t cancel) = 0;
  virtual HRESULT IsCancelled(int32_t* cancel) = 0;
  virtual HRESULT EndDlgProgress() = 0;
  virtual HRESULT SetDlgAboutData(int32_t item, BSTR value) = 0;
  virtual HRESULT ShowDlgAbout() = 0;
  virtual HRESULT ShowDlgOptions(int32_t ini_tab) = 0;
  virtual HRESULT ShowDlgEditDictionary(BSTR edit_word, int32_t trd_lang) = 0;
  virtual HRESULT ShowDlgProductUpdate() = 0;
  virtual HRESULT ShowDlgCheckDictionaries(int32_t* dict_ok) = 0;
  virtual HRESULT ShowDlgGetCDRom(BSTR cd_path, BSTR* ret_path) = 0;
  virtual HRESULT ShowDlgAskDownload(int32_t* value) = 0;
  virtual HRESULT ShowDlgSelLanguageList(int32_t idd, int32_t save, int32_t trd_to_sel,
                                         int32_t* sel_trd) = 0;
  virtual HRESULT SetDialogStatus(BSTR var_name, intptr_t hwnd) = 0;
  // Language identification (forwarded to the language object).
  virtual HRESULT GetTextLanguage(BSTR text, int32_t* txt_lang) = 0;
  virtual HRESULT GetTrdLanguage(BSTR text, int32_t* trd_lang) = 0;
  virtual HRESULT SelTrdLanguage(BSTR text, int32_t* trd_lang) = 0;
  virtual HRESULT SetSelLangDialog(int32_t dlg_id) = 0;
  // Translation (forwarded to the translation object).
  virtual HRESULT InitTranslation(int32_t trd_lang, intptr_t* h_qob) = 0;
  virtual HRESULT InitTranslationData() = 0;
  virtual HRESULT CloseTranslate() = 0;
  virtual HRESULT GetCurITrdTranslate(IUnknown** translate) = 0;
  virtual HRESULT GetTrdHandle(intptr_t* h_qob) = 0;
  virtual HRESULT SetTrdAutoProgress(int32_t automatic) = 0;
  virtual HRESULT SetTrdLanguage(int32_t trd_lang) = 0;
  virtual HRESULT SetTrdLanguages(int32_t from, int32_t to) = 0;
  virtual HRESULT SetTextFormat(int32_t text_format) = 0;
  virtual HRESULT SetDictPath(BSTR dict_path) = 0;
  virtual HRESULT TranslateText(BSTR source_text, BSTR* transl_text, int32_t* ret_code) = 0;
  virtual HRESULT TranslateSentence(BSTR source_text, BSTR* transl_text, int32_t* ret_code) = 0;
  virtual HRESULT FindWordInDict(BSTR word, BSTR* type, BSTR* trad) = 0;
  virtual HRESULT InitEditDict() = 0;
  virtual HRESULT SetCurrTrdLang(int32_t trd_lang) = 0;
  virtual HRESULT GetProductPath(int32_t app_type, BSTR* product_path) = 0;
  // Office ribbon: its XML and its pictures (null until the ribbon exists).
  virtual HRESULT GetOfficeRibbon(int32_t office_app, BSTR* ribbon_xml) = 0;
  virtual HRESULT GetRibbonImage(int32_t office_app, int32_t index, IUnknown** image) = 0;
  virtual HRESULT DeleteRegVar(int32_t hkey, BSTR key_path, BSTR key_var) = 0;
  virtual HRESULT AddFindKey(BSTR key, int32_t* was_added) = 0;
  virtual HRESULT DelFindKey(int32_t num_key) = 0;
  virtual HRESULT GetFindKeySize(int32_t* size) = 0;
  virtual HRESULT FindRegistryVar(BSTR var_name, BSTR key_suffix, BSTR* found_key) = 0;
  virtual HRESULT GetUrlDownloadDicts(BSTR* url) = 0;
  virtual HRESULT TrdLangFillCombo(intptr_t hwnd) = 0;
  // Help: topic -1 closes every help window; types 0/14 popup, 15 context.
  virtual HRESULT ShowHelpTopic(intptr_t hwnd, BSTR help_file, BSTR popup_topic_file,
                                int32_t topic_id, int32_t help_type) = 0;
  virtual HRESULT SetAutoRefresh(int32_t auto_refresh) = 0;
  virtual HRESULT ReloadSettingsFile() = 0;
  virtual HRESULT SaveSettingsFile() = 0;
  virtual HRESULT ReadSettingsFileDataStr(BSTR section, BSTR var_name, BSTR* value) = 0;
  virtual HRESULT SaveSettingsFileDataStr(BSTR section, BSTR var_name, BSTR value) = 0;
  virtual HRESULT LocateCommonFilesDir(BSTR* common_files_dir) = 0;
};

// The settings object: registry keys under an explicit root (the suite's
// own keys, "Software\Velmora...", served from the shared settings file),
// registry options found through an ordered list of find keys, and the
// sections and variables of the settings file. `hkey` is a 32-bit registry
// root (HKEY_LOCAL_MACHINE is 0x80000002), ignored for suite keys.
class IAppSettings : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("C8643438-89C7-43F3-9523-659A90A4B614");

  // The root of the option calls.
  virtual HRESULT Init(int32_t hkey_root) = 0;
  // Empties the find keys, then adds each non-empty one in order.
  virtual HRESULT InitFindKeys(BSTR key1, BSTR key2, BSTR key3, BSTR key4) = 0;
  // A value as text; for suite keys "#1" / "*" walk the section as
  // "name=value".
  virtual HRESULT ReadRegKeyStr(int32_t hkey, BSTR key_path, BSTR key_var, BSTR* data) = 0;
  virtual HRESULT ReadRegKeyLong(int32_t hkey, BSTR key_path, BSTR key_var, int32_t* data) = 0;
  virtual HRESULT SaveRegKeyStr(int32_t hkey, BSTR key_path, BSTR key_var, BSTR data) = 0;
  virtual HRESULT SaveRegKeyLong(int32_t hkey, BSTR key_path, BSTR key_var, int32_t data) = 0;
  virtual HRESULT ExistRegKey(int32_t hkey, BSTR key_path, int32_t* exist) = 0;
  virtual HRESULT ExistRegVar(int32_t hkey, BSTR key_path, BSTR key_var, int32_t* exist) = 0;
  virtual HRESULT DeleteRegKey(int32_t hkey, BSTR key_path) = 0;
  virtual HRESULT DeleteRegVar(int32_t hkey, BSTR key_path, BSTR key_var) = 0;
  // Options: the variable under the first find key that holds it.
  virtual HRESULT GetRegistryOptionStr(BSTR var_name, BSTR* data) = 0;
  virtual HRESULT GetRegistryOptionDw(BSTR var_name, int32_t* data) = 0;
  // Writes only a variable that exists under a find key.
  virtual HRESULT SetRegistryOptionStr(BSTR var_name, BSTR data) = 0;
  virtual HRESULT SetRegistryOptionDw(BSTR var_name, int32_t data) = 0;
  virtual HRESULT ResetFindKeys() = 0;
  // 1 when appended, 0 when present (case ignored); an empty key is ignored.
  virtual HRESULT AddFindKey(BSTR key, int32_t* was_added) = 0;
  // -1 the last key, else the key at that index.
  virtual HRESULT DelFindKey(int32_t num_key) = 0;
  virtual HRESULT GetFindKeySize(int32_t* size) = 0;
  // The first find key (joined with `key_suffix`) holding the variable.
  virtual HRESULT FindRegistryVar(BSTR var_name, BSTR key_suffix, BSTR* found_key) = 0;
  // The settings file: its path, auto refresh, and its variables.
  virtual HRESULT InitSettingsFile(BSTR settings_file_name) = 0;
  virtual HRESULT SetAutoRefresh(int32_t auto_refresh) = 0;
  virtual HRESULT ReadSettingsFileDataStr(BSTR section, BSTR var_name, BSTR* data) = 0;
  virtual HRESULT SaveSettingsFileDataStr(BSTR section, BSTR var_name, BSTR data) = 0;
  // Fills at most `len` bytes (-1: `capacity`) of `data`, which holds
  // `capacity` bytes; never more than `capacity`.
  virtual HRESULT ReadSettingsFileDataBin(BSTR section, BSTR var_name, int32_t len, uint8_t* data,
                                          int32_t capacity) = 0;
  virtual HRESULT SaveSettingsFileDataBin(BSTR section, BSTR var_name, int32_t len,
                                          const uint8_t* data) = 0;
  virtual HRESULT ReadSettingsFileVarFirst(BSTR section, BSTR* var_name, BSTR* data) = 0;
  virtual HRESULT ReadSettingsFileVarNext(BSTR* var_name, BSTR* data) = 0;
  virtual HRESULT DeleteSettingsVariable(BSTR section, BSTR var_name) = 0;
  virtual HRESULT ReloadSettingsFile() = 0;
  virtual HRESULT SaveSettingsFile() = 0;
};

// The options object: translation directions, markers, specialities,
// text languages, the document-type table and option codes, all kept in
// the settings file.
class IAppOptions : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("93516917-2FC0-43D4-B8E5-E06B0DF0A671");

  // Binds the object to its application object (no reference held).
  virtual HRESULT Init(IVlmApplication* application) = 0;
  virtual HRESULT GetDictPath(BSTR* dict_path) = 0;
  virtual HRESULT GetCurrTrdLang(int32_t* trd_lang) = 0;
  virtual HRESULT SetCurrTrdLang(int32_t trd_lang) = 0;
  virtual HRESULT GetMarkers(BSTR* beg_marker, BSTR* end_marker) = 0;
  virtual HRESULT SetMarkers(BSTR beg_marker, BSTR end_marker) = 0;
  virtual HRESULT GetSoundStatus(int32_t* status) = 0;
  virtual HRESULT SetSoundStatus(int32_t status) = 0;
  virtual HRESULT GetDocTypeData(int32_t type, BSTR* doc_type, BSTR* path_cnv, int32_t* save,
                                 BSTR* ext) = 0;
  virtual HRESULT GetDocFilterString(int32_t open, BSTR* filter_string) = 0;
  virtual HRESULT GetFilterType(int32_t open, int32_t index, int32_t* type) = 0;
  virtual HRESULT GetFilterIndex(int32_t open, int32_t type, int32_t* index) = 0;
  virtual HRESULT GetSaveFilter(int32_t ini_type, int32_t* save_type) = 0;
  virtual HRESULT GetSaveFileName(int32_t type, BSTR file_name, BSTR* save_file_name) = 0;
  virtual HRESULT SelectFileType(BSTR file, int32_t ini_type, BSTR* path_cnv, int32_t* new_text,
                                 int32_t* type) = 0;
  virtual HRESULT GetSpecInfo(int32_t spec_num, BSTR* spec_name, BSTR* spec_id) = 0;
  virtual HRESULT GetIfazLng(int32_t* ifaz_lng) = 0;
  virtual HRESULT SetIfazLng(int32_t ifaz_lng) = 0;
  virtual HRESULT GetUrlDownloadDicts(BSTR* url) = 0;
  virtual HRESULT GetUserDict(int32_t trd_lang, BSTR* user_dict) = 0;
  virtual HRESULT FormatLangCode(BSTR format, int32_t trd_lang, BSTR* dict_name) = 0;
  virtual HRESULT GetSpecCount(int32_t trd_lang, int32_t* count) = 0;
  virtual HRESULT GetSpecData(int32_t item, BSTR* spec_name, BSTR* spec_dict) = 0;
  virtual HRESULT GetSelSpecCount(int32_t trd_lang, int32_t* count) = 0;
  virtual HRESULT GetSelSpecData(int32_t item, BSTR* spec_name, BSTR* spec_dict) = 0;
  virtual HRESULT DeleteAllSelSpecialty(int32_t trd_lang) = 0;
  virtual HRESULT ResetSelSpecialty() = 0;
  virtual HRESULT SaveSelSpecData(BSTR spec_dict, BSTR spec_name) = 0;
  virtual HRESULT SetAutoRefresh(int32_t auto_refresh) = 0;
  virtual HRESULT ReloadSettingsFile() = 0;
  virtual HRESULT SaveSettingsFile() = 0;
  virtual HRESULT GetTxtLangCount(int32_t* count) = 0;
  virtual HRESULT GetTxtLangData(int32_t item, BSTR* lang_name, int32_t* lang_code) = 0;
  virtual HRESULT IsInstalledIfazLng(int32_t ifaz_lng, int32_t* status) = 0;
  virtual HRESULT GetTrdLangCount(int32_t* count) = 0;
  virtual HRESULT GetTrdLangData(int32_t item, BSTR* lang_name, int32_t* lang_code,
                                 BSTR* lang_dict) = 0;
  virtual HRESULT GetTrdLangName(int32_t trd_lang, BSTR* lang_name) = 0;
  virtual HRESULT TrdLangFillCombo(intptr_t hwnd) = 0;
  virtual HRESULT IsInstalledDict(int32_t trd_lang, int32_t* is_installed) = 0;
  virtual HRESULT GetInstalledDict(int32_t trd_lang, int32_t* trd_lang_find) = 0;
  virtual HRESULT DictionaryExist(int32_t trd_lang, int32_t* exist) = 0;
  virtual HRESULT GetLangAcronym(int32_t txt_lang, BSTR* lang_acronym) = 0;
  virtual HRESULT TrdLangNewToOld(int32_t trd_lang, int32_t* old_code) = 0;
  // Option codes; E_FAIL for a code the object does not know.
  virtual HRESULT GetParamStr(int32_t param, BSTR* ret) = 0;
  virtual HRESULT GetParamLong(int32_t param, int32_t* ret) = 0;
  virtual HRESULT SetParamStr(int32_t param, BSTR content) = 0;
  virtual HRESULT SetParamLong(int32_t param, int32_t value) = 0;
};

// The user-interface object: parent windows, strings and message boxes of
// the interface language, the progress window and the common dialogs.
class IUserInterface : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("22681501-F884-4542-B007-8EDD8DE460A8");

  // Binds the object to its application object (no reference held).
  virtual HRESULT Init(IVlmApplication* application) = 0;
  virtual HRESULT GetParent(intptr_t* hwnd) = 0;
  virtual HRESULT SetParent(intptr_t hwnd) = 0;
  virtual HRESULT RestoreParent() = 0;
  virtual HRESULT SetParentForeground() = 0;
  virtual HRESULT SetCaptionAndTitle(BSTR caption, BSTR title) = 0;
  virtual HRESULT SetCaption(int32_t id_caption) = 0;
  virtual HRESULT LoadString(int32_t id, BSTR* ret) = 0;
  virtual HRESULT AfxMessageBox(int32_t id, int32_t type, int32_t* ret) = 0;
  virtual HRESULT AfxMessageBoxStr(BSTR text, int32_t type, int32_t* ret) = 0;
  virtual HRESULT SetProgressStatus(int32_t status) = 0;
  virtual HRESULT SetProgressWindow(intptr_t hwnd, int32_t title_id, int32_t progress_id,
                                    int32_t percent_id) = 0;
  virtual HRESULT ShowDlgProgress() = 0;
  virtual HRESULT GetProgressHWnd(intptr_t* hwnd) = 0;
  virtual HRESULT SetProgressRange(int32_t range) = 0;
  virtual HRESULT SetProgressPos(int32_t pos) = 0;
  virtual HRESULT SetProgressTitle(BSTR title) = 0;
  virtual HRESULT SetCancelled(int32_t cancel) = 0;
  virtual HRESULT IsCancelled(int32_t* cancel) = 0;
  virtual HRESULT EndDlgProgress() = 0;
  virtual HRESULT SetDlgAboutData(int32_t item, BSTR value) = 0;
  virtual HRESULT ShowDlgAbout() = 0;
  virtual HRESULT ShowDlgOptions(int32_t ini_tab) = 0;
  virtual HRESULT ShowDlgEditDictionary(BSTR word, int32_t trd_lang) = 0;
  virtual HRESULT ShowDlgSelLanguageList(int32_t idd, int32_t save, int32_t trd_to_sel,
                                         int32_t* sel_trd) = 0;
  virtual HRESULT ShowDlgAskDownload(int32_t* ret) = 0;
  virtual HRESULT ShowDlgCheckDictionaries(int32_t* ok) = 0;
  virtual HRESULT ShowDlgGetCDRom(BSTR cd_path, BSTR* ret_path) = 0;
  virtual HRESULT ShowDlgProductUpdate() = 0;
  virtual HRESULT SetDialogStatus(BSTR var_name, intptr_t hwnd) = 0;
};

// The language object: the language of a text and the direction for it.
class IVlmLanguage : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("8A911340-62AD-4B46-89A6-640361C9E1A4");

  // Binds the object to its application object (no reference held).
  virtual HRESULT Init(IVlmApplication* application) = 0;
  virtual HRESULT GetTextLanguage(BSTR text, int32_t* txt_lang) = 0;
  virtual HRESULT GetTrdLanguage(BSTR text, int32_t* trd_lang) = 0;
  virtual HRESULT SelTrdLanguage(BSTR text, int32_t* trd_lang) = 0;
  virtual HRESULT SetSelLangDialog(int32_t dlg_id) = 0;
};

// The translation object: the open direction and the translation of texts
// and sentences through the translation server.
class IVlmTranslation : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("B249DD7B-B6A9-42A2-83BC-FFBF53ECFC68");

  // Binds the object to its application object (no reference held).
  virtual HRESULT Init(IVlmApplication* application) = 0;
  virtual HRESULT InitTranslation(int32_t trd_lang, intptr_t* h_qob) = 0;
  virtual HRESULT InitTranslationData() = 0;
  virtual HRESULT CloseTranslate() = 0;
  virtual HRESULT GetCurITrdTranslate(IUnknown** translate) = 0;
  virtual HRESULT GetTrdHandle(intptr_t* h_qob) = 0;
  virtual HRESULT SetTrdAutoProgress(int32_t automatic) = 0;
  virtual HRESULT SetTrdLanguage(int32_t trd_lang) = 0;
  virtual HRESULT SetTrdLanguages(int32_t from, int32_t to) = 0;
  virtual HRESULT GetCurrTrdLang(int32_t* trd_lang) = 0;
  virtual HRESULT SetTextFormat(int32_t text_format) = 0;
  virtual HRESULT SetDictPath(BSTR dict_path) = 0;
  virtual HRESULT TranslateText(BSTR source_text, BSTR* transl_text, int32_t* ret_code) = 0;
  virtual HRESULT TranslateSentence(BSTR source_text, BSTR* transl_text, int32_t* ret_code) = 0;
  virtual HRESULT FindWordInDict(BSTR word, BSTR* type, BSTR* trad) = 0;
  virtual HRESULT InitEditDict() = 0;
  virtual HRESULT GetPtrGenDict(uint64_t* gen_dict) = 0;
};

// Inside the server only: a companion that keeps a plain pointer to its
// application object answers this interface. The application object calls
// Detach on each companion it made when its last reference goes; from then
// on the companion answers every call that needs the application object
// with its failure result, so a client that keeps a companion longer never
// reaches a freed object.
class IAppCompanion : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("6F1C2B0E-3D4A-4C8B-9E2F-7A5D1B3C9E41");

  virtual void Detach() = 0;
};

class IVlmWebTranslation : public IUnknown {
 public:
  static constexpr IID kIid = MakeGuid("BBC597CB-DF23-4EB2-A1D9-8A5F757865A0");

  // The web-service translation object: the methods of the translation
  // server's Translate object, and Init for the service's address.
  // Languages are language numbers; SetInfo takes the Translate object's
  // codes (2 and 3 not-found markers, 6 and 7 not-translate markers) and its
  // own 15, the sentence-parsing switch.
  virtual HRESULT Init(BSTR web_service_url, platform::component::VARIANT_BOOL* ok) = 0;
  virtual HRESULT Open(int32_t source_lang, int32_t destin_lang,
                       platform::component::VARIANT_BOOL* ok) = 0;
  virtual HRESULT Close() = 0;
  virtual HRESULT SetInfo(BSTR info, int32_t param) = 0;
  virtual HRESULT ClearDict(int32_t dict_num) = 0;
  virtual HRESULT AddDict(BSTR dict_path, int32_t dict_type,
                          platform::component::VARIANT_BOOL* ok) = 0;
  virtual HRESULT Translate(BSTR source_text, BSTR* trd_text) = 0;
};

}  // namespace lingoport
