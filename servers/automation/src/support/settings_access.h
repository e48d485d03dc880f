// SettingsAccess over the server's settings object: what product
// identification and the location look-ups ask of an application object's
// IAppSettings, as plain texts and results.
#pragma once

#include "application/app_context.h"
#include "lingoport/interfaces.h"
#include "platform/component/unknown.h"

namespace lingoport {

class AppSettingsAccess final : public SettingsAccess {
 public:
  // Holds one reference on `settings` (which may be null: every call then
  // finds nothing).
  explicit AppSettingsAccess(IAppSettings* settings);

  bool ExistRegKey(HKEY root, std::string_view key_path) override;
  bool ExistRegVar(HKEY root, std::string_view key_path, std::string_view name) override;
  std::string ReadRegKeyStr(HKEY root, std::string_view key_path, std::string_view name) override;
  bool GetRegistryOptionStr(std::string_view name, std::string& data) override;
  std::string FindRegistryVar(std::string_view name, std::string_view suffix) override;
  std::string ReadSettingsFileDataStr(std::string_view section, std::string_view name) override;

 private:
  platform::component::ComPtr<IAppSettings> settings_;
};

}  // namespace lingoport
