#include "platform/component/registrar.h"

#include "platform/system/registry.h"

namespace platform::component {
namespace {

namespace reg = platform::system::registry;
using platform::system::ERROR_FILE_NOT_FOUND;
using platform::system::ERROR_SUCCESS;
using platform::system::Hive;
using platform::system::LSTATUS;
using platform::system::RegValue;

constexpr Hive kHive = Hive::kClassesRoot;

// A script with every text substituted, checked before anything is written.
struct ResolvedValue {
  std::string name;
  RegValue value;
};
struct ResolvedKey {
  std::string path;  // full path below HKEY_CLASSES_ROOT
  KeyRule rule;
  bool has_default;
  RegValue default_value;
  std::vector<ResolvedValue> values;
  std::vector<ResolvedKey> keys;
};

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

LSTATUS Register(const ResolvedKey& key) {
  if (key.rule == KeyRule::kDeleteWhole) {
    const LSTATUS rc = reg::DeleteTree(kHive, key.path);
    if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND) return rc;
  }
  LSTATUS rc = reg::CreateKey(kHive, key.path);
  if (rc == ERROR_SUCCESS && key.has_default) rc = reg::WriteValue(kHive, key.path, "", key.default_value);
  for (const ResolvedValue& v : key.values) {
    if (rc == ERROR_SUCCESS) rc = reg::WriteValue(kHive, key.path, v.name, v.value);
  }
  for (const ResolvedKey& sub : key.keys) {
    if (rc == ERROR_SUCCESS) rc = Register(sub);
  }
  return rc;
}

bool IsEmptyKey(const std::string& path) {
  std::vector<std::string> keys, values;
  return reg::ListSubKeys(kHive, path, keys) == ERROR_SUCCESS && keys.empty() &&
         reg::ListValueNames(kHive, path, values) == ERROR_SUCCESS && values.empty();
}

LSTATUS Unregister(const ResolvedKey& key) {
  LSTATUS rc = reg::KeyExists(kHive, key.path);
  if (rc == ERROR_FILE_NOT_FOUND) return ERROR_SUCCESS;
  if (rc != ERROR_SUCCESS) return rc;
  if (key.rule == KeyRule::kDeleteWhole) {
    rc = reg::DeleteTree(kHive, key.path);
    return rc == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : rc;
  }
  for (const ResolvedKey& sub : key.keys) {
    if ((rc = Unregister(sub)) != ERROR_SUCCESS) return rc;
  }
  if (key.rule == KeyRule::kNeverRemove) return ERROR_SUCCESS;
  auto drop = [&](std::string_view name) {
    const LSTATUS r = reg::DeleteValue(kHive, key.path, name);
    return r == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : r;
  };
  if (key.has_default && (rc = drop("")) != ERROR_SUCCESS) return rc;
  for (const ResolvedValue& v : key.values) {
    if ((rc = drop(v.name)) != ERROR_SUCCESS) return rc;
  }
  if (!IsEmptyKey(key.path)) return ERROR_SUCCESS;  // someone else's keys or values
  rc = reg::DeleteKey(kHive, key.path);
  return rc == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : rc;
}

}  // namespace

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

HRESULT ApplyScript(const Script& script, const Substitutions& substitutions,
                    RegistrarMode mode) {
  try {
    std::vector<ResolvedKey> keys(script.size());
    for (size_t i = 0; i < script.size(); ++i) {
      if (!Resolve(script[i], "", substitutions, keys[i])) return E_INVALIDARG;
    }
    for (const ResolvedKey& key : keys) {
      const LSTATUS rc = mode == RegistrarMode::kRegister ? Register(key) : Unregister(key);
      if (rc != ERROR_SUCCESS) return HresultFromWin32(rc);
    }
    return S_OK;
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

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
