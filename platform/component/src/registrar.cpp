/*
 * Applies registration scripts to the classes-root hive, in register or removal mode. Each script
 * key is first resolved into a tree of full paths and values with every %NAME% substituted, so a
 * bad substitution fails before anything is written. Register then creates keys top-down.
 * Unregister handles subkeys first and deletes a key only when nothing else is left in it.
 * EditClassesRoot runs the work as one hive edit that is discarded on any failure.
 */
#include "platform/component/registrar.h"

#include "platform/system/registry.h"

namespace platform::component {
namespace {

using platform::system::ERROR_FILE_NOT_FOUND;
using platform::system::ERROR_SUCCESS;
using platform::system::HiveEditor;
using platform::system::LSTATUS;
using platform::system::RegValue;

// A script with every text substituted, checked before anything is written.
struct ResolvedValue {
  std::string name;
  RegValue value;
};
struct ResolvedKey {
  std::string path;  // full path below HKEY_CLASSES_ROOT
  // kDeleteWhole wipes and rebuilds the tree on register and deletes it whole on removal.
  // kNeverRemove keeps the key and its own values.
  KeyRule rule;
  bool has_default;
  RegValue default_value;
  std::vector<ResolvedValue> values;
  std::vector<ResolvedKey> keys;
};

// Recurses with its own path as the parent. It fails on an unknown substitution, an empty key name
// or an empty value name. For example, "%APPID%" under "AppID" gives "AppID\{...}".
bool Resolve(const ScriptKey& key, const std::string& parent, const Substitutions& subs,
             ResolvedKey& out) {
  std::string name;
  if (!Substitute(key.name, subs, name) || name.empty()) return false;
  out.path = parent.empty() ? name : parent + "\\" + name;
  out.rule = key.rule;
  out.has_default = key.has_default;
  if (key.has_default) {
    std::string text;
    if (!Substitute(key.default_value, subs, text)) return false;
    out.default_value = RegValue::String(text);
  }
  for (const ScriptValue& v : key.values) {
    ResolvedValue rv;
    if (v.name.empty() || !Substitute(v.name, subs, rv.name)) return false;
    // DWORD values take the number without substitution; every other type becomes a string.
    if (v.type == platform::system::REG_DWORD) {
      rv.value = RegValue::Dword(v.number);
    } else {
      std::string text;
      if (!Substitute(v.text, subs, text)) return false;
      rv.value = RegValue::String(text);
    }
    out.values.push_back(std::move(rv));
  }
  for (const ScriptKey& sub : key.keys) {
    ResolvedKey child;
    if (!Resolve(sub, out.path, subs, child)) return false;
    out.keys.push_back(std::move(child));
  }
  return true;
}

LSTATUS Register(HiveEditor& hive, const ResolvedKey& key) {
  // A missing key counts as already deleted.
  if (key.rule == KeyRule::kDeleteWhole) {
    const LSTATUS rc = hive.DeleteTree(key.path);
    if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND) return rc;
  }
  LSTATUS rc = hive.CreateKey(key.path);
  // After the first failure, the remaining writes and subkeys are skipped and that failure is
  // returned.
  if (rc == ERROR_SUCCESS && key.has_default) rc = hive.WriteValue(key.path, "", key.default_value);
  for (const ResolvedValue& v : key.values) {
    if (rc == ERROR_SUCCESS) rc = hive.WriteValue(key.path, v.name, v.value);
  }
  for (const ResolvedKey& sub : key.keys) {
    if (rc == ERROR_SUCCESS) rc = Register(hive, sub);
  }
  return rc;
}

// A failed listing counts as not empty, so the key is kept.
bool IsEmptyKey(const HiveEditor& hive, const std::string& path) {
  std::vector<std::string> keys, values;
  return hive.ListSubKeys(path, keys) == ERROR_SUCCESS && keys.empty() &&
         hive.ListValueNames(path, values) == ERROR_SUCCESS && values.empty();
}

LSTATUS Unregister(HiveEditor& hive, const ResolvedKey& key) {
  LSTATUS rc = hive.KeyExists(key.path);
  // A key that is already gone counts as removed.
  if (rc == ERROR_FILE_NOT_FOUND) return ERROR_SUCCESS;
  if (rc != ERROR_SUCCESS) return rc;
  if (key.rule == KeyRule::kDeleteWhole) return hive.DeleteTree(key.path);
  // Subkeys go first so that the emptiness test below sees what they left behind.
  for (const ResolvedKey& sub : key.keys) {
    if ((rc = Unregister(hive, sub)) != ERROR_SUCCESS) return rc;
  }
  if (key.rule == KeyRule::kNeverRemove) return ERROR_SUCCESS;
  auto drop = [&](std::string_view name) {
    const LSTATUS r = hive.DeleteValue(key.path, name);
    return r == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : r;
  };
  if (key.has_default && (rc = drop("")) != ERROR_SUCCESS) return rc;
  for (const ResolvedValue& v : key.values) {
    if ((rc = drop(v.name)) != ERROR_SUCCESS) return rc;
  }
  if (!IsEmptyKey(hive, key.path)) return ERROR_SUCCESS;  // someone else's keys or values
  return hive.DeleteKey(key.path);
}

}  // namespace

// %% gives a single %. An unmatched % or an unknown name gives false. When a name appears twice,
// the last entry wins. For example, "%MODULEFOLDER%x" with MODULEFOLDER set to "/lib/" gives
// "/lib/x".
bool Substitute(std::string_view text, const Substitutions& substitutions, std::string& out) {
  out.clear();
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t open = text.find('%', pos);
    if (open == std::string_view::npos) {
      out.append(text.substr(pos));
      break;
    }
    out.append(text.substr(pos, open - pos));
    const size_t close = text.find('%', open + 1);
    if (close == std::string_view::npos) return false;
    const std::string_view name = text.substr(open + 1, close - open - 1);
    if (name.empty()) {
      out += '%';
    } else {
      const std::string* found = nullptr;
      for (const auto& [key, value] : substitutions) {
        if (key == name) found = &value;
      }
      if (!found) return false;
      out += *found;
    }
    pos = close + 1;
  }
  return true;
}

HRESULT ApplyScript(HiveEditor& hive, const Script& script, const Substitutions& substitutions,
                    RegistrarMode mode) {
  try {
    // Every key is resolved before any is applied, so a substitution failure writes nothing.
    std::vector<ResolvedKey> keys(script.size());
    for (size_t i = 0; i < script.size(); ++i) {
      if (!Resolve(script[i], "", substitutions, keys[i])) return E_INVALIDARG;
    }
    for (const ResolvedKey& key : keys) {
      const LSTATUS rc =
          mode == RegistrarMode::kRegister ? Register(hive, key) : Unregister(hive, key);
      if (rc != ERROR_SUCCESS) return HresultFromWin32(rc);
    }
    return S_OK;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

// Returning an error to EditHive discards the whole group, and edit's own HRESULT takes precedence
// over EditHive's code.
HRESULT EditClassesRoot(const std::function<HRESULT(HiveEditor&)>& edit) {
  HRESULT hr = S_OK;
  const LSTATUS rc = platform::system::EditHive(
      platform::system::Hive::kClassesRoot, [&](HiveEditor& hive) -> LSTATUS {
        hr = edit(hive);
        // Any failure discards the group; its own code is what the caller sees.
        return Failed(hr) ? platform::system::ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
      });
  if (Failed(hr)) return hr;
  return rc == ERROR_SUCCESS ? S_OK : HresultFromWin32(rc);
}

HRESULT ApplyScript(const Script& script, const Substitutions& substitutions,
                    RegistrarMode mode) {
  return EditClassesRoot(
      [&](HiveEditor& hive) { return ApplyScript(hive, script, substitutions, mode); });
}

// Builds the versioned prog ID, the version-independent prog ID with CurVer pointing to it, and
// the class key under CLSID. The class key and its Programmable subkey are replaced whole; CLSID
// itself is never removed.
Script ClassScript(const ClassRegistration& r) {
  using K = ScriptKey;
  K clsid_key = K::Key(r.clsid, KeyRule::kDeleteWhole)
                    .Default(r.description)
                    .Sub(K::Key("ProgID").Default(r.prog_id))
                    .Sub(K::Key("VersionIndependentProgID").Default(r.independent_prog_id))
                    .Sub(K::Key("Programmable", KeyRule::kDeleteWhole))
                    .Sub(K::Key("InprocServer32")
                             .Default("%MODULE%")
                             .Value("ThreadingModel", r.threading_model));
  // AppID and TypeLib are added only when they are given.
  if (!r.app_id.empty()) clsid_key.values.push_back(ScriptValue::String("AppID", r.app_id));
  if (!r.type_library.empty()) clsid_key.keys.push_back(K::Key("TypeLib").Default(r.type_library));
  Script script;
  script.push_back(K::Key(r.prog_id)
                       .Default(r.description)
                       .Sub(K::Key("CLSID").Default(r.clsid)));
  script.push_back(K::Key(r.independent_prog_id)
                       .Default(r.description)
                       .Sub(K::Key("CLSID").Default(r.clsid))
                       .Sub(K::Key("CurVer").Default(r.prog_id)));
  script.push_back(K::Key("CLSID", KeyRule::kNeverRemove).Sub(std::move(clsid_key)));
  return script;
}

}  // namespace platform::component
