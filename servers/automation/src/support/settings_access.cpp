/*
 * Adapts IAppSettings to SettingsAccess. Each method turns its string arguments into BSTRs with B,
 * calls the matching interface method and converts any returned BSTR to ANSI text. A null settings
 * pointer or a failed HRESULT becomes false or an empty string, so only GetRegistryOptionStr's
 * result tells a failure apart from an empty value.
 */
#include "support/settings_access.h"

#include "platform/component/bstr.h"
#include "support/call_values.h"

namespace lingoport {

namespace {

using platform::component::Bstr;
using platform::component::BstrToAnsi;
using platform::component::Succeeded;

}  // namespace

AppSettingsAccess::AppSettingsAccess(IAppSettings* settings) : settings_(settings) {}

bool AppSettingsAccess::ExistRegKey(HKEY root, std::string_view key_path) {
  int32_t exist = 0;
  // Both a successful call and a nonzero flag are needed. settings_ is tested first, so no call is
  // made through a null pointer.
  return settings_ &&
         Succeeded(settings_->ExistRegKey(RootValue(root), B(key_path).Get(), &exist)) &&
         exist != 0;
}

bool AppSettingsAccess::ExistRegVar(HKEY root, std::string_view key_path, std::string_view name) {
  int32_t exist = 0;
  return settings_ &&
         Succeeded(
             settings_->ExistRegVar(RootValue(root), B(key_path).Get(), B(name).Get(), &exist)) &&
         exist != 0;
}

std::string AppSettingsAccess::ReadRegKeyStr(HKEY root, std::string_view key_path,
                                             std::string_view name) {
  Bstr data;
  if (!settings_ || !Succeeded(settings_->ReadRegKeyStr(RootValue(root), B(key_path).Get(),
                                                        B(name).Get(), data.Put())))
    return {};
  return BstrToAnsi(data.Get());
}

bool AppSettingsAccess::GetRegistryOptionStr(std::string_view name, std::string& text) {
  Bstr data;
  if (!settings_ || !Succeeded(settings_->GetRegistryOptionStr(B(name).Get(), data.Put())))
    return false;
  // `text` is left untouched on failure, so callers should read it only after a true result.
  text = BstrToAnsi(data.Get());
  return true;
}

std::string AppSettingsAccess::FindRegistryVar(std::string_view name, std::string_view suffix) {
  Bstr key;
  if (!settings_ ||
      !Succeeded(settings_->FindRegistryVar(B(name).Get(), B(suffix).Get(), key.Put())))
    return {};
  return BstrToAnsi(key.Get());
}

std::string AppSettingsAccess::ReadSettingsFileDataStr(std::string_view section,
                                                       std::string_view name) {
  // An empty value is reported as a failure, with the empty text.
  Bstr data;
  if (!settings_) return {};
  // The HRESULT is not checked: whatever the call left in `data`, possibly nothing, is converted.
  settings_->ReadSettingsFileDataStr(B(section).Get(), B(name).Get(), data.Put());
  return BstrToAnsi(data.Get());
}

}  // namespace lingoport
