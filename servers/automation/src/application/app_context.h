// The state that product identification and the location look-ups read:
// what one application object knows about its client once identified.
//
// The application object holds one AppContext and passes it to the
// operations of product_identification.h and locations.h, so those rules are
// tested without the object itself. The context does not own the settings
// object; the caller keeps it alive while the context is used.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system/registry_api.h"

namespace lingoport {

using platform::system::HKEY;
using platform::system::HKEY_LOCAL_MACHINE;

// What these operations need of the settings object: registry reads under a
// root key (suite keys come from the shared settings file), the option
// look-up through the find keys, and the settings file's variables. The
// settings object of the server implements it; tests give their own.
class SettingsAccess {
 public:
  virtual ~SettingsAccess() = default;

  // The key exists (a suite key: its section's first variable has a name and
  // a value).
  virtual bool ExistRegKey(HKEY root, std::string_view key_path) = 0;
  // The value exists (a suite key: the variable is not empty).
  virtual bool ExistRegVar(HKEY root, std::string_view key_path, std::string_view name) = 0;
  // The text of a value; empty when missing.
  virtual std::string ReadRegKeyStr(HKEY root, std::string_view key_path,
                                    std::string_view name) = 0;
  // The option `name` of the first find key that holds it; false (and
  // `data` untouched) when none does or the read fails. An empty value that
  // exists is a success.
  virtual bool GetRegistryOptionStr(std::string_view name, std::string& data) = 0;
  // The first find key, joined with `suffix`, that holds `name`; empty when
  // none does.
  virtual std::string FindRegistryVar(std::string_view name, std::string_view suffix) = 0;
  // A variable of a plain section of the settings file; empty when missing.
  virtual std::string ReadSettingsFileDataStr(std::string_view section, std::string_view name) = 0;
};

// One application object's identification state.
struct AppContext {
  // Root under which product keys are looked up.
  HKEY hkey_root = HKEY_LOCAL_MACHINE;
  // The settings object; not owned, never null while the context is used.
  SettingsAccess* settings = nullptr;
  // The interface language loaded, 0 to 4; -1 when none could be loaded.
  int32_t ifaz_lng = 1;
  // Folder of the server library.
  std::string server_folder;
  // Folder of the calling program.
  std::string program_folder;
  // The product's program folder and the shared engine folder
  // (LocateProductFolders).
  std::string program_files_dir;
  std::string common_files_dir;
};

}  // namespace lingoport
