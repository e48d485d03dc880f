// CAppSettings: the AppSettings object, the server's access to persistent
// settings behind IAppSettings.
//
// Three groups of calls:
// - registry keys under an explicit root: a suite key ("Software\Velmora"
//   in its first 16 characters) is a section of the settings file, found
//   and read exactly as the shared settings store finds and reads it
//   (qob/common/settings_store.h: values literal, nothing expanded);
//   every other key is a key of the registry store under one of its three
//   predefined roots (another root fails the call);
// - registry options: a variable looked up under an ordered list of find
//   keys and written only where it already exists;
// - the settings file itself: plain sections ("Options", "Url" ...) written
//   in the settings-script dialect, read with references followed and
//   %variables% expanded through the object's own pool, and written as given.
//
// The object owns its pool and its copy of the file's text. With auto
// refresh on (the default) every write is saved at once under the file's
// lock and a changed file is re-read before a look-up, so several objects
// (and processes) on one file keep each other's writes; with it off,
// writes stay in memory until SaveSettingsFile or destruction. A file that
// exists but cannot be read is never written over. Apartment model: one
// thread, no locks.
#pragma once

#include <string>
#include <vector>

#include "lingoport/interfaces.h"
#include "platform/component/object.h"
#include "platform/system/registry_api.h"
#include "qob/common/ini_file.h"
#include "qob/common/parse_vars.h"

namespace lingoport {

class CAppSettings final : public platform::component::Object<IAppSettings> {
 public:
  // The root of the option calls at construction (HKEY_LOCAL_MACHINE).
  static constexpr int32_t kDefaultRoot = static_cast<int32_t>(0x80000002u);
  // The registry value buffer: longer string values fail to read.
  static constexpr size_t kValueBuffer = 511;

  explicit CAppSettings(platform::component::ServerModule& module);

  // The class object that creates these objects.
  static platform::component::IClassFactory* ClassObject();

  HRESULT Init(int32_t hkey_root) override;
  HRESULT InitFindKeys(BSTR key1, BSTR key2, BSTR key3, BSTR key4) override;
  HRESULT ReadRegKeyStr(int32_t hkey, BSTR key_path, BSTR key_var, BSTR* data) override;
  HRESULT ReadRegKeyLong(int32_t hkey, BSTR key_path, BSTR key_var, int32_t* data) override;
  HRESULT SaveRegKeyStr(int32_t hkey, BSTR key_path, BSTR key_var, BSTR data) override;
  HRESULT SaveRegKeyLong(int32_t hkey, BSTR key_path, BSTR key_var, int32_t data) override;
  HRESULT ExistRegKey(int32_t hkey, BSTR key_path, int32_t* exist) override;
  HRESULT ExistRegVar(int32_t hkey, BSTR key_path, BSTR key_var, int32_t* exist) override;
  HRESULT DeleteRegKey(int32_t hkey, BSTR key_path) override;
  HRESULT DeleteRegVar(int32_t hkey, BSTR key_path, BSTR key_var) override;
  HRESULT GetRegistryOptionStr(BSTR var_name, BSTR* data) override;
  HRESULT GetRegistryOptionDw(BSTR var_name, int32_t* data) override;
  HRESULT SetRegistryOptionStr(BSTR var_name, BSTR data) override;
  HRESULT SetRegistryOptionDw(BSTR var_name, int32_t data) override;
  HRESULT ResetFindKeys() override;
  HRESULT AddFindKey(BSTR key, int32_t* was_added) override;
  HRESULT DelFindKey(int32_t num_key) override;
  HRESULT GetFindKeySize(int32_t* size) override;
  HRESULT FindRegistryVar(BSTR var_name, BSTR key_suffix, BSTR* found_key) override;
  HRESULT InitSettingsFile(BSTR settings_file_name) override;
  HRESULT SetAutoRefresh(int32_t auto_refresh) override;
  HRESULT ReadSettingsFileDataStr(BSTR section, BSTR var_name, BSTR* data) override;
  HRESULT SaveSettingsFileDataStr(BSTR section, BSTR var_name, BSTR data) override;
  HRESULT ReadSettingsFileDataBin(BSTR section, BSTR var_name, int32_t len, uint8_t* data,
                                  int32_t capacity) override;
  HRESULT SaveSettingsFileDataBin(BSTR section, BSTR var_name, int32_t len,
                                  const uint8_t* data) override;
  HRESULT ReadSettingsFileVarFirst(BSTR section, BSTR* var_name, BSTR* data) override;
  HRESULT ReadSettingsFileVarNext(BSTR* var_name, BSTR* data) override;
  HRESULT DeleteSettingsVariable(BSTR section, BSTR var_name) override;
  HRESULT ReloadSettingsFile() override;
  HRESULT SaveSettingsFile() override;

 private:
  // Saves unsaved modifications first.
  ~CAppSettings() override;

  // The registry root of a 32-bit root value; false for any other value.
  static bool RootOf(int32_t hkey, platform::system::HKEY& root);
  // A value read as text: the suite key's variable ("#1" / "*" as
  // "name=value"), or a registry string of at most kValueBuffer bytes.
  bool ReadText(int32_t hkey, const std::string& key_path, const std::string& var,
                std::string& text);
  bool SaveText(int32_t hkey, const std::string& key_path, const std::string& var,
                const std::string& text);
  bool VarExists(int32_t hkey, const std::string& key_path, const std::string& var);
  // The first find key joined with `suffix` under which `var` exists.
  std::string FindVar(const std::string& var, const std::string& suffix);
  // Algorithms of the option calls: the variable's text under its find key;
  // a write only where the variable exists.
  bool ReadOption(const std::string& var, std::string& text);
  bool SaveOption(const std::string& var, const std::string& text);
  bool AddKey(const std::string& key);
  // A settings-file variable written as given (no expansion).
  bool SaveFileValue(const std::string& section, const std::string& var, const std::string& value);

  int32_t root_ = kDefaultRoot;
  std::vector<std::string> find_keys_;
  std::string path_;
  qob::common::CParseVars pool_;
  qob::common::CIniFile file_;
};

}  // namespace lingoport
