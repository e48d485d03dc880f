// A SettingsAccess for tests: the settings object's rules over the settings
// store (suite keys are sections of the shared settings file, other keys
// the registry store), with its own find keys. A fresh store is read for
// every call, so a test may rewrite the file between calls.
#pragma once

#include <string>
#include <vector>

#include "app_context.h"
#include "qob/common/path_text.h"
#include "qob/common/settings_store.h"

namespace lingoport::testing {

class StoreSettings : public SettingsAccess {
 public:
  std::vector<std::string> find_keys;

  bool ExistRegKey(HKEY root, std::string_view key_path) override {
    qob::common::CReadFromSettings store;
    return store.RegKeyExists(root, key_path);
  }
  bool ExistRegVar(HKEY root, std::string_view key_path, std::string_view name) override {
    qob::common::CReadFromSettings store;
    return store.RegValueExists(root, key_path, name);
  }
  std::string ReadRegKeyStr(HKEY root, std::string_view key_path, std::string_view name) override {
    qob::common::CReadFromSettings store;
    std::string text;
    store.RegReadText(root, key_path, name, text);
    return text;
  }
  bool GetRegistryOptionStr(std::string_view name, std::string& data) override {
    const std::string key = FindRegistryVar(name, "");
    if (key.empty()) return false;
    data = ReadRegKeyStr(HKEY_LOCAL_MACHINE, key, name);
    return true;
  }
  std::string FindRegistryVar(std::string_view name, std::string_view suffix) override {
    for (const std::string& key : find_keys) {
      const std::string candidate = qob::common::MakePath(key, suffix);
      if (ExistRegVar(HKEY_LOCAL_MACHINE, candidate, name)) return candidate;
    }
    return {};
  }
  std::string ReadSettingsFileDataStr(std::string_view section, std::string_view name) override {
    qob::common::CReadFromSettings store;
    return store.File().ReadKey(section, name);
  }
};

}  // namespace lingoport::testing
