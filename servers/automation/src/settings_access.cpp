/*
 * Wraps an IAppSettings object behind plain-string calls. Each method converts its arguments to
 * BSTRs, calls the object, and converts any returned BSTR back to ANSI text. A null settings
 * pointer or a failed call yields false or an empty string, so callers cannot tell an absent value
 * from an unreachable object.
 */
#include "settings_access.h"

#include "platform/component/bstr.h"

namespace lingoport {

namespace {

using platform::component::Bstr;
using platform::component::BstrToAnsi;
using platform::component::Succeeded;

// The BSTR is a temporary that lives until the end of the full expression, so its Get() pointer
// stays valid for the call it is passed to.
Bstr In(std::string_view text) { return Bstr::FromAnsi(text); }

// The settings object's 32-bit form of a registry root.
int32_t RootValue(HKEY root) { return static_cast<int32_t>(root); }

}  // namespace

AppSettingsAccess::AppSettingsAccess(IAppSettings* settings) : settings_(settings) {}

bool AppSettingsAccess::ExistRegKey(HKEY root, std::string_view key_path) {
  int32_t exist = 0;
  return settings_ &&
         Succeeded(settings_->ExistRegKey(RootValue(root), In(key_path).Get(), &exist)) &&
         exist != 0;
}

bool AppSettingsAccess::ExistRegVar(HKEY root, std::string_view key_path, std::string_view name) {
  int32_t exist = 0;
  return settings_ &&
         Succeeded(
             settings_->ExistRegVar(RootValue(root), In(key_path).Get(), In(name).Get(), &exist)) &&
         exist != 0;
}

std::string AppSettingsAccess::ReadRegKeyStr(HKEY root, std::string_view key_path,
                                             std::string_view name) {
  Bstr data;
  if (!settings_ || !Succeeded(settings_->ReadRegKeyStr(RootValue(root), In(key_path).Get(),
                                                        In(name).Get(), data.Put())))
    return {};
  return BstrToAnsi(data.Get());
}

bool AppSettingsAccess::GetRegistryOptionStr(std::string_view name, std::string& text) {
  Bstr data;
  // On failure `text` is left untouched; only a successful call overwrites it.
  if (!settings_ || !Succeeded(settings_->GetRegistryOptionStr(In(name).Get(), data.Put())))
    return false;
  text = BstrToAnsi(data.Get());
  return true;
}

std::string AppSettingsAccess::FindRegistryVar(std::string_view name, std::string_view suffix) {
  Bstr key;
  if (!settings_ ||
      !Succeeded(settings_->FindRegistryVar(In(name).Get(), In(suffix).Get(), key.Put())))
    return {};
  return BstrToAnsi(key.Get());
}

std::string AppSettingsAccess::ReadSettingsFileDataStr(std::string_view section,
                                                       std::string_view name) {
  // An empty value is reported as a failure, with the empty text.
  Bstr data;
  if (!settings_) return {};
  settings_->ReadSettingsFileDataStr(In(section).Get(), In(name).Get(), data.Put());
  return BstrToAnsi(data.Get());
}

}  // namespace lingoport
