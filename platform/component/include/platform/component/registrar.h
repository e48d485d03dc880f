// The registrar: key scripts applied to HKEY_CLASSES_ROOT of the registry
// store, in register or unregister mode.
//
// A script is compiled-in data: a list of keys under HKEY_CLASSES_ROOT,
// each with an optional default value, named values and sub-keys. In the
// texts (key names, value names, data) "%NAME%" is replaced from the
// substitution table (MODULE, APPID, ...) and "%%" by "%"; an unknown name
// fails the whole run with E_INVALIDARG before anything is written.
//
// Register mode: a kDeleteWhole key is deleted with all it holds first;
// then every key is created and its values written.
// Unregister mode, children first: a kDeleteWhole key is deleted whole; a
// kNeverRemove key stays (its sub-keys are still processed); a kNormal key
// loses the values the script names and is deleted when nothing else is
// left in it, so another server's keys beside ours survive. Keys that do
// not exist are skipped.
//
// A run is one group of changes to the store (platform::system::EditHive):
// it is saved in one write, or, when anything fails, nothing of it is. The
// failure comes back as HresultFromWin32 of the store's code (or the
// registrar's own). Thread-safe as the store is.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/api.h"
#include "platform/component/hresult.h"
#include "platform/system/registry.h"

namespace platform::component {

enum class KeyRule {
  kNormal,       // written; removed when the script's values were all it held
  kDeleteWhole,  // deleted whole before it is written, and when removed
  kNeverRemove,  // written, never removed
};

struct ScriptValue {
  std::string name;  // never empty: the default value is ScriptKey::default_value
  uint32_t type = 1; // REG_SZ, or REG_DWORD (4) with `number`
  std::string text;
  uint32_t number = 0;

  static ScriptValue String(std::string name, std::string text) {
    return {std::move(name), 1, std::move(text), 0};
  }
  static ScriptValue Dword(std::string name, uint32_t number) {
    return {std::move(name), 4, {}, number};
  }
};

struct ScriptKey {
  std::string name;  // one key name, or a path of names with "\"
  KeyRule rule = KeyRule::kNormal;
  bool has_default = false;
  std::string default_value;
  std::vector<ScriptValue> values;
  std::vector<ScriptKey> keys;

  // Builders, so scripts read as trees.
  static ScriptKey Key(std::string name, KeyRule rule = KeyRule::kNormal) {
    ScriptKey k;
    k.name = std::move(name);
    k.rule = rule;
    return k;
  }
  ScriptKey&& Default(std::string text) && {
    has_default = true;
    default_value = std::move(text);
    return std::move(*this);
  }
  ScriptKey&& Value(std::string value_name, std::string text) && {
    values.push_back(ScriptValue::String(std::move(value_name), std::move(text)));
    return std::move(*this);
  }
  ScriptKey&& Sub(ScriptKey key) && {
    keys.push_back(std::move(key));
    return std::move(*this);
  }
};

using Script = std::vector<ScriptKey>;

// Name -> replacement text, without the percent signs ("MODULE").
using Substitutions = std::vector<std::pair<std::string, std::string>>;

enum class RegistrarMode { kRegister, kUnregister };

// Applies the script to HKEY_CLASSES_ROOT, as one group.
PLATFORM_API HRESULT ApplyScript(const Script& script, const Substitutions& substitutions,
                                 RegistrarMode mode);

// Applies the script as part of a larger group (see EditClassesRoot).
PLATFORM_API HRESULT ApplyScript(platform::system::HiveEditor& hive, const Script& script,
                                 const Substitutions& substitutions, RegistrarMode mode);

// Runs `edit` as one group of changes to HKEY_CLASSES_ROOT: saved when it
// succeeds, discarded when it fails (its result is returned).
PLATFORM_API HRESULT EditClassesRoot(
    const std::function<HRESULT(platform::system::HiveEditor&)>& edit);

// The text with its "%NAME%" references replaced; false for an unknown name
// or an unclosed "%".
PLATFORM_API bool Substitute(std::string_view text, const Substitutions& substitutions,
                             std::string& out);

// What the usual class script registers for one class.
struct ClassRegistration {
  std::string clsid;            // "{...}"
  std::string description;      // "Translate Class"
  std::string prog_id;          // "Glosshub.Translate.1"
  std::string independent_prog_id;  // "Glosshub.Translate"
  std::string threading_model = "Apartment";
  std::string app_id;           // "{...}" or "%APPID%"; empty writes no AppID value
  std::string type_library;     // LIBID "{...}"; empty writes no TypeLib key
};

// The usual class script: the versioned ProgID with its CLSID; the
// version-independent ProgID with CLSID and CurVer; CLSID\{G} (never
// removing CLSID itself), deleted whole before it is written, with ProgID,
// VersionIndependentProgID, an empty "Programmable" (deleted whole too),
// InprocServer32 = %MODULE% with ThreadingModel, the AppID value and TypeLib.
PLATFORM_API Script ClassScript(const ClassRegistration& reg);

}  // namespace platform::component
