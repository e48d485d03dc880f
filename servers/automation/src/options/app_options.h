// CAppOptions: the AppOptions object (IAppOptions), the typed view of the
// user's options: the translation directions offered and installed, the
// dictionary folder, the current direction, the markers, the speciality
// dictionaries and their selection, the text languages, a few switches and
// the document-type table.
//
// Nothing is kept on disk of its own: every persistent option is a variable
// of the shared settings file, read and written through the application's
// settings object; the lists come from the numbered strings of the loaded
// interface-language catalogue. The application object makes one per
// application and calls Init at the end of each identification, so Init may
// run several times and each run rebuilds every list.
//
// The application is held as a plain pointer (it owns this object and
// detaches it before it goes); the settings object is held by one
// reference. After Detach every call answers E_FAIL or its empty result.
// Apartment model: one thread, no locks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lingoport/interfaces.h"
#include "platform/component/object.h"
#include "support/app.h"

namespace lingoport {

// The catalogue numbers each list of strings from a multiple of a hundred:
// no list runs into the next hundred.
inline constexpr uint32_t kCatalogueListLimit = 100;

// The pieces of `text` between any of `separators`; empty pieces are kept
// only when `keep_empty`, so that positions count them.
std::vector<std::string> SplitOptionText(std::string_view text, std::string_view separators,
                                         bool keep_empty);

// Comparisons of settings names, ignoring ASCII case.
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);

// The name of a speciality dictionary from the "SpecialtyNames" value of its
// file: the piece at `ifaz_lng` of the value split at ",", ";" and ":", the
// whole value when there is no such piece, and when that is empty the file
// name after its seven-character prefix, less its extension.
std::string SpecialityName(std::string_view file_name, std::string_view names_value,
                           int32_t ifaz_lng);

class CAppOptions final : public platform::component::Object<IAppOptions, IAppCompanion> {
 public:
  // Parameter codes of the option methods.
  static constexpr int32_t kOptMacroStatus = 1;
  static constexpr int32_t kOptMenubarStatus = 2;
  static constexpr int32_t kOptToolbarStatus = 4;
  static constexpr int32_t kOptFlags = 8;
  static constexpr int32_t kOptValidLangMode = 16;
  static constexpr int32_t kOptShowTips = 32;
  static constexpr int32_t kOptDoSpellCheck = 64;
  static constexpr int32_t kOptDoWordMark = 128;
  static constexpr int32_t kOptShowDownload = 144;
  static constexpr int32_t kOptNTBeginMark = 256;
  static constexpr int32_t kOptNTEndMark = 512;
  static constexpr int32_t kOptSettingsFile = 768;

  // An object of the loaded server library's module.
  explicit CAppOptions(platform::component::ServerModule& module);
  // An object reading the catalogue of `app` (not owned; it outlives the
  // object).
  CAppOptions(platform::component::ServerModule& module, CLingoportApp& app);
  ~CAppOptions() override;

  // The class object that creates these objects.
  static platform::component::IClassFactory* ClassObject();

  HRESULT Init(IVlmApplication* application) override;
  HRESULT GetDictPath(BSTR* dict_path) override;
  HRESULT GetCurrTrdLang(int32_t* trd_lang) override;
  HRESULT SetCurrTrdLang(int32_t trd_lang) override;
  HRESULT GetMarkers(BSTR* beg_marker, BSTR* end_marker) override;
  HRESULT SetMarkers(BSTR beg_marker, BSTR end_marker) override;
  HRESULT GetSoundStatus(int32_t* status) override;
  HRESULT SetSoundStatus(int32_t status) override;
  HRESULT GetDocTypeData(int32_t type, BSTR* doc_type, BSTR* path_cnv, int32_t* save,
                         BSTR* ext) override;
  HRESULT GetDocFilterString(int32_t open, BSTR* filter_string) override;
  HRESULT GetFilterType(int32_t open, int32_t index, int32_t* type) override;
  HRESULT GetFilterIndex(int32_t open, int32_t type, int32_t* index) override;
  HRESULT GetSaveFilter(int32_t ini_type, int32_t* save_type) override;
  HRESULT GetSaveFileName(int32_t type, BSTR file_name, BSTR* save_file_name) override;
  HRESULT SelectFileType(BSTR file, int32_t ini_type, BSTR* path_cnv, int32_t* new_text,
                         int32_t* type) override;
  HRESULT GetSpecInfo(int32_t spec_num, BSTR* spec_name, BSTR* spec_id) override;
  HRESULT GetIfazLng(int32_t* ifaz_lng) override;
  HRESULT SetIfazLng(int32_t ifaz_lng) override;
  HRESULT GetUrlDownloadDicts(BSTR* url) override;
  HRESULT GetUserDict(int32_t trd_lang, BSTR* user_dict) override;
  HRESULT FormatLangCode(BSTR format, int32_t trd_lang, BSTR* dict_name) override;
  HRESULT GetSpecCount(int32_t trd_lang, int32_t* count) override;
  HRESULT GetSpecData(int32_t item, BSTR* spec_name, BSTR* spec_dict) override;
  HRESULT GetSelSpecCount(int32_t trd_lang, int32_t* count) override;
  HRESULT GetSelSpecData(int32_t item, BSTR* spec_name, BSTR* spec_dict) override;
  HRESULT DeleteAllSelSpecialty(int32_t trd_lang) override;
  HRESULT ResetSelSpecialty() override;
  HRESULT SaveSelSpecData(BSTR spec_dict, BSTR spec_name) override;
  HRESULT SetAutoRefresh(int32_t auto_refresh) override;
  HRESULT ReloadSettingsFile() override;
  HRESULT SaveSettingsFile() override;
  HRESULT GetTxtLangCount(int32_t* count) override;
  HRESULT GetTxtLangData(int32_t item, BSTR* lang_name, int32_t* lang_code) override;
  HRESULT IsInstalledIfazLng(int32_t ifaz_lng, int32_t* status) override;
  HRESULT GetTrdLangCount(int32_t* count) override;
  HRESULT GetTrdLangData(int32_t item, BSTR* lang_name, int32_t* lang_code,
                         BSTR* lang_dict) override;
  HRESULT GetTrdLangName(int32_t trd_lang, BSTR* lang_name) override;
  HRESULT TrdLangFillCombo(intptr_t hwnd) override;
  HRESULT IsInstalledDict(int32_t trd_lang, int32_t* is_installed) override;
  HRESULT GetInstalledDict(int32_t trd_lang, int32_t* trd_lang_find) override;
  HRESULT DictionaryExist(int32_t trd_lang, int32_t* exist) override;
  HRESULT GetLangAcronym(int32_t txt_lang, BSTR* lang_acronym) override;
  HRESULT TrdLangNewToOld(int32_t trd_lang, int32_t* old_code) override;
  HRESULT GetParamStr(int32_t param, BSTR* ret) override;
  HRESULT GetParamLong(int32_t param, int32_t* ret) override;
  HRESULT SetParamStr(int32_t param, BSTR content) override;
  HRESULT SetParamLong(int32_t param, int32_t value) override;
  void Detach() override;

 private:
  struct Direction {
    std::string name;  // "Spanish->English"
    int32_t trd_lang = -1;
    std::string dictionary;  // full path of the pair dictionary
  };

  bool Live() const { return application_ && settings_; }
  // Settings-file access; empty text when detached or missing.
  std::string Read(std::string_view section, std::string_view name) const;
  int32_t ReadNumber(std::string_view section, std::string_view name) const;
  HRESULT Save(std::string_view section, std::string_view name, std::string_view value) const;
  void SaveNumber(std::string_view section, std::string_view name, int32_t value) const;
  // The variable names and values of a section, in file order.
  std::vector<std::pair<std::string, std::string>> Variables(std::string_view section) const;
  // Application parameters.
  std::string AppText(int32_t param) const;
  int32_t IfazLng() const;

  std::string FindDictionaryFolder(const std::vector<std::string>& listed_names) const;
  bool IsValidDirection(int32_t trd_lang) const;
  const Direction* FindDirection(int32_t trd_lang) const;
  bool DictionaryExists(int32_t trd_lang) const;
  int32_t CurrentDirection();
  // The installed replacement of `trd_lang` (saved), or `fallback` when no
  // kept direction has its dictionary.
  int32_t InstalledDirection(int32_t trd_lang, int32_t fallback);
  int32_t ShowDownload() const;
  std::string Acronym(int32_t txt_lang) const;
  std::string CatalogueString(uint32_t number) const;

  CLingoportApp& module_app_;
  IVlmApplication* application_ = nullptr;  // not held
  IAppSettings* settings_ = nullptr;        // one reference
  bool installed_only_ = false;
  // The installed-only choice of OptValidLangMode for the next Init (-1:
  // none, the setting decides).
  int32_t valid_lang_mode_ = -1;
  std::string user_root_;
  std::string dict_path_;
  std::string direction_list_;
  std::vector<std::string> text_languages_;
  std::vector<Direction> kept_;
  // (dictionary, name): full paths of GetSpecCount, file names of the
  // selection.
  std::vector<std::pair<std::string, std::string>> specialities_;
  std::vector<std::pair<std::string, std::string>> selected_;
  std::string nt_begin_ = "[";
  std::string nt_end_ = "]";
  HRESULT last_selection_ = platform::component::S_OK;
};

}  // namespace lingoport
