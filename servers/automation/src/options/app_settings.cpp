// CAppSettings: registry keys under an explicit root, and the registry
// options found through the find keys. The settings-file calls are in
// app_settings_file.cpp.
#include "options/app_settings.h"

#include <string>

#include "options/stored_number.h"
#include "platform/component/conventions.h"
#include "platform/text/case_table.h"
#include "qob/common/deletion_guard.h"
#include "qob/common/path_text.h"
#include "qob/common/registry_helpers.h"
#include "qob/common/settings_store.h"
#include "support/module.h"

namespace lingoport {

namespace sys = platform::system;
namespace common = qob::common;
using platform::component::E_FAIL;
using platform::component::E_POINTER;
using platform::component::Guarded;
using platform::component::InText;
using platform::component::Out;
using platform::component::Outcome;
using platform::component::OutText;
using platform::component::S_OK;

CAppSettings::CAppSettings(platform::component::ServerModule& module) : Object(module) {}

platform::component::IClassFactory* CAppSettings::ClassObject() {
  // A function-local static: one factory per process, constructed with the module's counts on the
  // first call and returned by every later call.
  static platform::component::ClassObject<CAppSettings> factory(CLingoportModule::Counts());
  return &factory;
}

// Compares the int32 argument with each of three predefined hives cast to int32. Any other value
// leaves root untouched and returns false, which every registry branch below turns into a failed
// call.
bool CAppSettings::RootOf(int32_t hkey, sys::HKEY& root) {
  for (const sys::HKEY hive :
       {sys::HKEY_CLASSES_ROOT, sys::HKEY_CURRENT_USER, sys::HKEY_LOCAL_MACHINE}) {
    if (static_cast<int32_t>(hive) == hkey) {
      root = hive;
      return true;
    }
  }
  return false;
}

bool CAppSettings::ReadText(int32_t hkey, const std::string& key_path, const std::string& var,
                            std::string& text) {
  // Cleared first, so a failed registry read never hands back the caller's earlier text.
  text.clear();
  // A suite key path is served from the settings file whatever hkey says; hkey is checked only for
  // registry paths.
  if (common::IsSuiteKeyPath(key_path)) {
    std::string name;
    const std::string value =
        common::ReadStoredValue(file_, common::KeyPathToSection(key_path), var, name);
    // For "#1" or "*" the stored name comes back with its value: name "Lang" with value "2" gives
    // "Lang=2". This branch reports success even when the value is empty.
    text = var == "#1" || var == "*" ? name + "=" + value : value;
    return true;
  }
  sys::HKEY root = 0;
  // Fails both for a root that RootOf rejects and for a string longer than kValueBuffer.
  return RootOf(hkey, root) && common::ReadRegistryString(root, key_path, var, text, kValueBuffer);
}

bool CAppSettings::SaveText(int32_t hkey, const std::string& key_path, const std::string& var,
                            const std::string& text) {
  if (common::IsSuiteKeyPath(key_path)) {
    // The StoreAccess on file_ is held for the whole SaveKey call and released when the branch
    // returns.
    common::StoreAccess access(file_);
    return file_.SaveKey(common::KeyPathToSection(key_path), var, text, nullptr);
  }
  sys::HKEY root = 0;
  return RootOf(hkey, root) &&
         common::RegWriteValue(root, key_path, var.c_str(), text.c_str(), sys::REG_SZ, -1);
}

bool CAppSettings::VarExists(int32_t hkey, const std::string& key_path, const std::string& var) {
  if (common::IsSuiteKeyPath(key_path)) return common::StoredValueExists(file_, key_path, var);
  sys::HKEY root = 0;
  return RootOf(hkey, root) && common::RegValueExists(root, key_path, var);
}

HRESULT CAppSettings::Init(int32_t hkey_root) {
  // The value is not checked here. An unknown root only shows when an option call on a registry
  // key fails in RootOf.
  root_ = hkey_root;
  return S_OK;
}

HRESULT CAppSettings::ReadRegKeyStr(int32_t hkey, BSTR key_path, BSTR key_var, BSTR* data) {
  return Guarded([&] {
    if (!data) return E_POINTER;
    std::string text;
    const bool ok = ReadText(hkey, InText(key_path), InText(key_var), text);
    return Outcome(ok, OutText(text, data));
  });
}

HRESULT CAppSettings::ReadRegKeyLong(int32_t hkey, BSTR key_path, BSTR key_var, int32_t* data) {
  return Guarded([&] {
    if (!data) return E_POINTER;
    const std::string path = InText(key_path), var = InText(key_var);
    // A suite value is converted by StoredNumber, and this branch returns S_OK even when the
    // variable is missing.
    if (common::IsSuiteKeyPath(path)) {
      std::string name;
      *data =
          StoredNumber(common::ReadStoredValue(file_, common::KeyPathToSection(path), var, name));
      return S_OK;
    }
    sys::HKEY root = 0;
    // Starts at 0, so a rejected root yields 0 in *data together with E_FAIL.
    int32_t number = 0;
    const bool ok = RootOf(hkey, root) && common::ReadRegistryNumber(root, path, var, number);
    *data = number;
    return ok ? S_OK : E_FAIL;
  });
}

HRESULT CAppSettings::SaveRegKeyStr(int32_t hkey, BSTR key_path, BSTR key_var, BSTR data) {
  return Guarded([&] {
    return SaveText(hkey, InText(key_path), InText(key_var), InText(data)) ? S_OK : E_FAIL;
  });
}

HRESULT CAppSettings::SaveRegKeyLong(int32_t hkey, BSTR key_path, BSTR key_var, int32_t data) {
  return Guarded([&] {
    const std::string path = InText(key_path), var = InText(key_var);
    // Suite values are saved as decimal text (42 as "42"), while registry values below are written
    // as a 4-byte REG_DWORD.
    if (common::IsSuiteKeyPath(path))
      return SaveText(hkey, path, var, std::to_string(data)) ? S_OK : E_FAIL;
    sys::HKEY root = 0;
    return RootOf(hkey, root) &&
                   common::RegWriteValue(root, path, var.c_str(), &data, sys::REG_DWORD, 4)
               ? S_OK
               : E_FAIL;
  });
}

HRESULT CAppSettings::ExistRegKey(int32_t hkey, BSTR key_path, int32_t* exist) {
  return Guarded([&] {
    const std::string path = InText(key_path);
    sys::HKEY root = 0;
    // The suite path is passed to StoredKeyExists as given, and the answer reaches exist as 1 or
    // 0.
    if (common::IsSuiteKeyPath(path))
      return Out(common::StoredKeyExists(file_, path) ? 1 : 0, exist);
    return Out(RootOf(hkey, root) && common::RegKeyExists(root, path) ? 1 : 0, exist);
  });
}

HRESULT CAppSettings::ExistRegVar(int32_t hkey, BSTR key_path, BSTR key_var, int32_t* exist) {
  return Guarded(
      [&] { return Out(VarExists(hkey, InText(key_path), InText(key_var)) ? 1 : 0, exist); });
}

HRESULT CAppSettings::DeleteRegKey(int32_t hkey, BSTR key_path) {
  return Guarded([&] {
    const std::string path = InText(key_path);
    if (common::IsSuiteKeyPath(path)) {
      common::StoreAccess access(file_);
      return file_.DeleteSection(common::KeyPathToSection(path)) ? S_OK : E_FAIL;
    }
    sys::HKEY root = 0;
    if (!RootOf(hkey, root)) return E_FAIL;
    // A key with sub-keys stays; a path the guard refuses (a hive, a top
    // key) is left alone. Either way the call succeeds.
    if (common::IsDeletableRegistryKey(root, path, false)) sys::RegDeleteKey(root, path.c_str());
    return S_OK;
  });
}

HRESULT CAppSettings::DeleteRegVar(int32_t hkey, BSTR key_path, BSTR key_var) {
  return Guarded([&] {
    const std::string path = InText(key_path), var = InText(key_var);
    if (common::IsSuiteKeyPath(path)) {
      common::StoreAccess access(file_);
      return file_.DeleteKey(common::KeyPathToSection(path), var) ? S_OK : E_FAIL;
    }
    sys::HKEY root = 0;
    if (!RootOf(hkey, root)) return E_FAIL;
    // The removal result is not checked, so once the root is known the call returns S_OK whether
    // or not the value existed.
    common::RegRemoveValue(root, path, var);
    return S_OK;
  });
}

// ---- registry options ----

std::string CAppSettings::FindVar(const std::string& var, const std::string& suffix) {
  for (const std::string& key : find_keys_) {
    std::string candidate = common::MakePath(key, suffix);
    // Find keys are tried in the order they were added, and the first that holds var wins even if
    // a later one also has it. The empty string means no key matched.
    if (VarExists(root_, candidate, var)) return candidate;
  }
  return {};
}

bool CAppSettings::ReadOption(const std::string& var, std::string& text) {
  const std::string key = FindVar(var, {});
  // With an empty suffix only the find keys themselves are searched, and an empty result fails
  // before any read.
  return !key.empty() && ReadText(root_, key, var, text);
}

bool CAppSettings::SaveOption(const std::string& var, const std::string& text) {
  // Written only where it exists: an option is never created here.
  const std::string key = FindVar(var, {});
  return !key.empty() && SaveText(root_, key, var, text);
}

HRESULT CAppSettings::GetRegistryOptionStr(BSTR var_name, BSTR* data) {
  return Guarded([&] {
    if (!data) return E_POINTER;
    std::string text;
    return ReadOption(InText(var_name), text) ? OutText(text, data) : E_FAIL;
  });
}

HRESULT CAppSettings::GetRegistryOptionDw(BSTR var_name, int32_t* data) {
  return Guarded([&] {
    if (!data) return E_POINTER;
    std::string text;
    if (!ReadOption(InText(var_name), text)) return E_FAIL;
    *data = StoredNumber(text);
    return S_OK;
  });
}

HRESULT CAppSettings::SetRegistryOptionStr(BSTR var_name, BSTR data) {
  return Guarded([&] { return SaveOption(InText(var_name), InText(data)) ? S_OK : E_FAIL; });
}

HRESULT CAppSettings::SetRegistryOptionDw(BSTR var_name, int32_t data) {
  return Guarded(
      [&] { return SaveOption(InText(var_name), std::to_string(data)) ? S_OK : E_FAIL; });
}

bool CAppSettings::AddKey(const std::string& key) {
  for (const std::string& present : find_keys_)
    if (platform::text::EqualsNoCase(present, key)) return false;
  find_keys_.push_back(key);
  return true;
}

HRESULT CAppSettings::InitFindKeys(BSTR key1, BSTR key2, BSTR key3, BSTR key4) {
  return Guarded([&] {
    // Clearing first means the list holds at most four keys afterwards, in argument order, with
    // empty arguments and case-insensitive duplicates skipped.
    find_keys_.clear();
    for (const BSTR key : {key1, key2, key3, key4}) {
      const std::string text = InText(key);
      if (!text.empty()) AddKey(text);
    }
    return S_OK;
  });
}

HRESULT CAppSettings::ResetFindKeys() {
  find_keys_.clear();
  return S_OK;
}

HRESULT CAppSettings::AddFindKey(BSTR key, int32_t* was_added) {
  return Guarded([&] {
    const std::string text = InText(key);
    // An empty key adds nothing and leaves *was_added unwritten. A null was_added is accepted for
    // any key.
    if (text.empty()) return S_OK;
    const bool added = AddKey(text);
    return was_added ? Out(added ? 1 : 0, was_added) : S_OK;
  });
}

HRESULT CAppSettings::DelFindKey(int32_t num_key) {
  // -1 removes the last key, and any other index outside the list is ignored. The call returns
  // S_OK in every case.
  if (num_key == -1 && !find_keys_.empty()) {
    find_keys_.pop_back();
  } else if (num_key >= 0 && static_cast<size_t>(num_key) < find_keys_.size()) {
    find_keys_.erase(find_keys_.begin() + num_key);
  }
  return S_OK;
}

HRESULT CAppSettings::GetFindKeySize(int32_t* size) {
  return Out(static_cast<int32_t>(find_keys_.size()), size);
}

HRESULT CAppSettings::FindRegistryVar(BSTR var_name, BSTR key_suffix, BSTR* found_key) {
  // Gives the empty string when var exists under no find key joined with key_suffix.
  return Guarded([&] { return OutText(FindVar(InText(var_name), InText(key_suffix)), found_key); });
}

}  // namespace lingoport
