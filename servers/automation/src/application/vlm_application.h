// CVlmApplication: the VlmApplication object, the first object every client
// of the suite creates, behind IVlmApplication.
//
// It identifies the calling product (product_identification.h over its
// AppContext), loads the interface language through the server module,
// keeps the help path stack and the caption, answers parameter codes
// (vlm_parameters.cpp) and forwards the rest of its interface to five
// companions (vlm_forwarding.cpp): the settings and options objects, made
// at construction, and the user-interface, language and translation
// objects, made on first use. Every companion is created by its class
// identifier through the component model and holds one reference here.
//
// Companions keep a plain pointer back to this object. So that none of them
// reaches a freed object, the object keeps every companion it made until
// its own last release and then tells each one (IAppCompanion::Detach) that
// it is gone; a companion only the object still holds is let go earlier.
//
// Apartment model: one thread, no locks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "application/app_context.h"
#include "lingoport/interfaces.h"
#include "platform/component/object.h"
#include "support/app.h"

namespace lingoport {

using platform::component::ComPtr;

// The settings object as the identification and location rules read it.
class SettingsBridge final : public SettingsAccess {
 public:
  explicit SettingsBridge(const ComPtr<IAppSettings>& settings) : settings_(settings) {}

  bool ExistRegKey(HKEY root, std::string_view key_path) override;
  bool ExistRegVar(HKEY root, std::string_view key_path, std::string_view name) override;
  std::string ReadRegKeyStr(HKEY root, std::string_view key_path, std::string_view name) override;
  bool GetRegistryOptionStr(std::string_view name, std::string& data) override;
  std::string FindRegistryVar(std::string_view name, std::string_view suffix) override;
  std::string ReadSettingsFileDataStr(std::string_view section, std::string_view name) override;

 private:
  const ComPtr<IAppSettings>& settings_;
};

class CVlmApplication final : public platform::component::Object<IVlmApplication> {
 public:
  // The flags of a product before identification.
  static constexpr int32_t kDefaultAppFlags = 517;

  // An object of the loaded server library's module.
  explicit CVlmApplication(platform::component::ServerModule& module);
  // An object over `app` (not owned; it outlives the object).
  CVlmApplication(platform::component::ServerModule& module, CLingoportApp& app);

  // The class object that creates these objects.
  static platform::component::IClassFactory* ClassObject();

  // ---- identification, language, names, help (vlm_application.cpp) ----
  HRESULT Init(int32_t hkey, BSTR app_reg, int32_t ifaz_lng, int32_t* app_type) override;
  HRESULT InitAppType(int32_t set_type, int32_t ifaz_lng, int32_t* app_type) override;
  HRESULT InitAppExecPath(BSTR app_exec_path, int32_t ifaz_lng, int32_t* app_type) override;
  HRESULT InitAppCustom(BSTR ini_file, int32_t ifaz_lng, int32_t* app_type) override;
  HRESULT GetIAppSettings(IAppSettings** out) override;
  HRESULT GetIAppOptions(IAppOptions** out) override;
  HRESULT GetIUserInterface(IUserInterface** out) override;
  HRESULT GetIVlmLanguage(IVlmLanguage** out) override;
  HRESULT GetIVlmTranslation(IVlmTranslation** out) override;
  HRESULT ReadIfazLng(int32_t* ifaz_lng) override;
  HRESULT SaveIfazLng(int32_t ifaz_lng) override;
  HRESULT SetAppName(BSTR app_name) override;
  HRESULT SetAppHelp(BSTR help_prefix) override;
  HRESULT RestoreAppHelp(int32_t index) override;
  HRESULT ShowHelpTopic(intptr_t hwnd, BSTR help_file, BSTR popup_topic_file, int32_t topic_id,
                        int32_t help_type) override;

  // ---- parameters (vlm_parameters.cpp) ----
  HRESULT GetParamStr(int32_t param, BSTR* ret) override;
  HRESULT GetParamLong(int32_t param, int32_t* ret) override;
  HRESULT GetParamInt64(int32_t param, uint64_t* ret) override;
  HRESULT GetParamBin(int32_t param, int32_t len_value, uint8_t* ret) override;
  HRESULT SetParamStr(int32_t param, BSTR content) override;
  HRESULT SetParamLong(int32_t param, int32_t value) override;
  HRESULT SetParamInt64(int32_t param, uint64_t value) override;
  HRESULT SetParamBin(int32_t param, int32_t len_value, const uint8_t* value) override;

  // ---- products and locations (vlm_forwarding.cpp) ----
  HRESULT GetProductReg(int32_t app_type, BSTR* app_reg) override;
  HRESULT GetProductCompany(int32_t app_type, int32_t* company) override;
  HRESULT LocateFilePath(BSTR proc_name, BSTR* proc_path) override;
  HRESULT GetUrlAddress(BSTR var_prefix, int32_t ifaz_lng, BSTR* url) override;
  HRESULT GetInterfaceVar(BSTR var_name, BSTR* content) override;
  HRESULT GetFileFormatPath(BSTR file_format, int32_t ifaz_lng, BSTR module_name, BSTR reg_var_name,
                            BSTR alt_path, BSTR* file_path) override;
  HRESULT GetProductPath(int32_t app_type, BSTR* product_path) override;
  HRESULT LocateCommonFilesDir(BSTR* common_files_dir) override;

  // ---- forwarded to the settings object (vlm_forwarding.cpp) ----
  HRESULT GetRegistryOptionStr(BSTR var_name, BSTR* ret) override;
  HRESULT GetRegistryOptionDw(BSTR var_name, int32_t* ret) override;
  HRESULT SetRegistryOptionStr(BSTR var_name, BSTR value) override;
  HRESULT SetRegistryOptionDw(BSTR var_name, int32_t value) override;
  HRESULT ReadRegKeyStr(int32_t hkey, BSTR key_path, BSTR key_var, BSTR* data) override;
  HRESULT ReadRegKeyLong(int32_t hkey, BSTR key_path, BSTR key_var, int32_t* data) override;
  HRESULT SaveRegKeyStr(int32_t hkey, BSTR key_path, BSTR key_var, BSTR data) override;
  HRESULT SaveRegKeyLong(int32_t hkey, BSTR key_path, BSTR key_var, int32_t data) override;
  HRESULT DeleteRegVar(int32_t hkey, BSTR key_path, BSTR key_var) override;
  HRESULT AddFindKey(BSTR key, int32_t* was_added) override;
  HRESULT DelFindKey(int32_t num_key) override;
  HRESULT GetFindKeySize(int32_t* size) override;
  HRESULT FindRegistryVar(BSTR var_name, BSTR key_suffix, BSTR* found_key) override;
  HRESULT SetAutoRefresh(int32_t auto_refresh) override;
  HRESULT ReloadSettingsFile() override;
  HRESULT SaveSettingsFile() override;
  HRESULT ReadSettingsFileDataStr(BSTR section, BSTR var_name, BSTR* value) override;
  HRESULT SaveSettingsFileDataStr(BSTR section, BSTR var_name, BSTR value) override;

  // ---- forwarded to the options object (vlm_forwarding.cpp) ----
  HRESULT GetCurrTrdLang(int32_t* trd_lang) override;
  HRESULT SetCurrTrdLang(int32_t trd_lang) override;
  HRESULT GetTrdLangName(int32_t trd_lang, BSTR* lang_name) override;
  HRESULT FormatLangCode(BSTR format, int32_t trd_lang, BSTR* dict_name) override;
  HRESULT GetSpecInfo(int32_t spec_num, BSTR* spec_name, BSTR* spec_id) override;
  HRESULT GetUrlDownloadDicts(BSTR* url) override;
  HRESULT TrdLangFillCombo(intptr_t hwnd) override;
  HRESULT GetDocTypeData(int32_t type, BSTR* doc_type, BSTR* path_cnv, int32_t* save,
                         BSTR* ext) override;
  HRESULT GetDocFilterString(int32_t open, BSTR* filter_string) override;
  HRESULT GetFilterType(int32_t open, int32_t index, int32_t* type) override;
  HRESULT GetFilterIndex(int32_t open, int32_t type, int32_t* index) override;
  HRESULT GetSaveFilter(int32_t ini_type, int32_t* save_type) override;
  HRESULT GetSaveFileName(int32_t type, BSTR file_name, BSTR* save_file_name) override;
  HRESULT SelectFileType(BSTR file, int32_t ini_type, BSTR* path_cnv, int32_t* new_text,
                         int32_t* type) override;

  // ---- forwarded to the user-interface object (vlm_forwarding.cpp) ----
  HRESULT GetParent(intptr_t* hwnd) override;
  HRESULT SetParent(intptr_t hwnd) override;
  HRESULT RestoreParent() override;
  HRESULT SetParentForeground() override;
  HRESULT SetCaption(int32_t id_caption) override;
  HRESULT SetCaptionAndTitle(BSTR caption, BSTR title) override;
  HRESULT LoadString(int32_t id, BSTR* ret) override;
  HRESULT AfxMessageBox(int32_t id, int32_t type, int32_t* ret) override;
  HRESULT AfxMessageBoxStr(BSTR text, int32_t type, int32_t* ret) override;
  HRESULT SetProgressStatus(int32_t status) override;
  HRESULT SetProgressWindow(intptr_t hwnd, int32_t title_id, int32_t progress_id,
                            int32_t percent_id) override;
  HRESULT ShowDlgProgress() override;
  HRESULT GetProgressHWnd(intptr_t* hwnd) override;
  HRESULT SetProgressRange(int32_t range) override;
  HRESULT SetProgressPos(int32_t pos) override;
  HRESULT SetProgressTitle(BSTR title) override;
  HRESULT SetCancelled(int32_t cancel) override;
  HRESULT IsCancelled(int32_t* cancel) override;
  HRESULT EndDlgProgress() override;
  HRESULT SetDlgAboutData(int32_t item, BSTR value) override;
  HRESULT ShowDlgAbout() override;
  HRESULT ShowDlgOptions(int32_t ini_tab) override;
  HRESULT ShowDlgEditDictionary(BSTR edit_word, int32_t trd_lang) override;
  HRESULT ShowDlgProductUpdate() override;
  HRESULT ShowDlgCheckDictionaries(int32_t* dict_ok) override;
  HRESULT ShowDlgGetCDRom(BSTR cd_path, BSTR* ret_path) override;
  HRESULT ShowDlgAskDownload(int32_t* value) override;
  HRESULT ShowDlgSelLanguageList(int32_t idd, int32_t save, int32_t trd_to_sel,
                                 int32_t* sel_trd) override;
  HRESULT SetDialogStatus(BSTR var_name, intptr_t hwnd) override;

  // ---- forwarded to the language object (vlm_forwarding.cpp) ----
  HRESULT GetTextLanguage(BSTR text, int32_t* txt_lang) override;
  HRESULT GetTrdLanguage(BSTR text, int32_t* trd_lang) override;
  HRESULT SelTrdLanguage(BSTR text, int32_t* trd_lang) override;
  HRESULT SetSelLangDialog(int32_t dlg_id) override;

  // ---- forwarded to the translation object (vlm_forwarding.cpp) ----
  HRESULT InitTranslation(int32_t trd_lang, intptr_t* h_qob) override;
  HRESULT InitTranslationData() override;
  HRESULT CloseTranslate() override;
  HRESULT GetCurITrdTranslate(IUnknown** translate) override;
  HRESULT GetTrdHandle(intptr_t* h_qob) override;
  HRESULT SetTrdAutoProgress(int32_t automatic) override;
  HRESULT SetTrdLanguage(int32_t trd_lang) override;
  HRESULT SetTrdLanguages(int32_t from, int32_t to) override;
  HRESULT SetTextFormat(int32_t text_format) override;
  HRESULT SetDictPath(BSTR dict_path) override;
  HRESULT TranslateText(BSTR source_text, BSTR* transl_text, int32_t* ret_code) override;
  HRESULT TranslateSentence(BSTR source_text, BSTR* transl_text, int32_t* ret_code) override;
  HRESULT FindWordInDict(BSTR word, BSTR* type, BSTR* trad) override;
  HRESULT InitEditDict() override;

  // ---- office ribbon, built by RibbonXmlBuilder (vlm_forwarding.cpp) ----
  HRESULT GetOfficeRibbon(int32_t office_app, BSTR* ribbon_xml) override;
  HRESULT GetRibbonImage(int32_t office_app, int32_t index, IUnknown** image) override;

 private:
  // Restores the help path, detaches and releases the companions.
  ~CVlmApplication() override;

  // A companion by its class identifier, kept for Detach; null when it
  // cannot be created.
  template <class I>
  ComPtr<I> MakeCompanion(const CLSID& clsid);
  // The companions made on first use: created (then Init (this)) when
  // missing; false when that fails.
  bool EnsureUserInterface();
  bool EnsureLanguage();
  bool EnsureTranslation();
  // Hands a companion out with a reference added: S_OK, or E_FAIL and null.
  template <class I>
  static HRESULT HandOut(const ComPtr<I>& companion, I** out);

  // Identification steps.
  void CommonInit();
  int32_t ValidateIfazLng(int32_t ifaz_lng);
  int32_t SavedIfazLng();
  void ApplyAppName(const std::string& name);
  // A variable of a plain section through the settings object; empty
  // without one.
  std::string SettingText(std::string_view section, std::string_view name);
  bool SaveSetting(std::string_view section, std::string_view name, std::string_view value);
  // The current direction: the translation object's when it exists, else
  // the options object's; -1 when neither gives one.
  int32_t CurrentTrdLang();

  CLingoportApp& module_app_;
  // Companions, one reference each.
  ComPtr<IAppSettings> settings_;
  ComPtr<IAppOptions> options_;
  ComPtr<IUserInterface> user_interface_;
  ComPtr<IVlmLanguage> language_;
  ComPtr<IVlmTranslation> translation_;
  // Every companion made, for Detach at the last release.
  std::vector<ComPtr<IAppCompanion>> made_;

  SettingsBridge settings_access_{settings_};
  // HKeyRoot, IfazLng, the folders the rules read.
  AppContext context_;
  std::string app_reg_;
  std::string company_reg_;
  std::string company_reg_part_;
  std::string product_title_;
  int32_t product_company_ = 0;
  int32_t app_type_ = 0;
  int32_t app_flags_ = kDefaultAppFlags;
  std::string user_name_;
  std::string user_company_;
  std::string company_name_;
  std::string app_name_;
  std::string product_name_;
  std::string help_file_;
  // Help paths of the server module saved by SetAppHelp, oldest first.
  std::vector<std::string> help_stack_;
  std::string settings_folder_;
  std::string settings_file_;
  std::string web_service_url_;
  int32_t option_tabs_ = 0;
  int32_t aux_long_ = 0;
};

}  // namespace lingoport
