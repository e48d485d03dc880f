// CParseVars: the predefined variables of the machine and the moment. Every
// value comes from the system, so every one is data.
#include <cstdio>

#include "platform/system/clock.h"
#include "platform/system/registry_api.h"
#include "qob/common/parse_vars.h"
#include "qob/common/path_text.h"
#include "qob/common/processes.h"
#include "qob/common/registry_helpers.h"
#include "qob/common/shell_folders.h"
#include "qob/common/system_info.h"
#include "qob/common/windows_values.h"

namespace qob::common {

namespace sys = platform::system;

namespace {

// The registry key whose subkeys HasCommonFolders counts.
constexpr const char* kProfileList = "Software\\Microsoft\\Windows\\CurrentVersion\\Profile List";

// The shell folder's path with any trailing slash removed.
std::string Folder(const char* name) { return RemoveTrailingSlash(GetShellFolderPath(name)); }

// The "Common" shell folders exist on the NT family, or where profiles are
// listed.
bool HasCommonFolders() {
  if (GetPlatformId() == 2) return true;
  // Otherwise the key must exist and have at least one subkey.
  return RegKeyExists(sys::HKEY_LOCAL_MACHINE, kProfileList) &&
         RegCountSubKeys(sys::HKEY_LOCAL_MACHINE, kProfileList) > 0;
}

}  // namespace

// Runs from the constructor, so every value, the time included, is the one at construction, not at
// reading. Because each value goes through SetDataVar, GetVar returns it unparsed.
void CParseVars::InitPredefined() {
  auto data = [this](const char* name, const std::string& value) { SetDataVar(name, value); };
  // The hive handles are stored as signed 32-bit decimal text.
  data("%HKEY_CLASSES_ROOT%", std::to_string(static_cast<int32_t>(sys::HKEY_CLASSES_ROOT)));
  data("%HKEY_CURRENT_USER%", std::to_string(static_cast<int32_t>(sys::HKEY_CURRENT_USER)));
  data("%HKEY_LOCAL_MACHINE%", std::to_string(static_cast<int32_t>(sys::HKEY_LOCAL_MACHINE)));
  data("%CurrentUser%", GetLogonUserName());
  data("%RegisteredOwner%", GetWindowsValue("RegisteredOwner"));
  data("%RegisteredOrganization%", GetWindowsValue("RegisteredOrganization"));
  data("%StartupDir%", Folder("Startup"));
  data("%StartMenuDir%", Folder("Start Menu"));
  data("%MenuProgramsDir%", Folder("Programs"));
  data("%DeskTopDir%", Folder("DeskTop"));
  data("%MyDocumentsDir%", Folder("Personal"));
  data("%FavoritesDir%", Folder("Favorites"));
  data("%CookiesDir%", Folder("Cookies"));
  const bool common = HasCommonFolders();
  // Without common folders, each Common variable holds the per-user folder.
  data("%CommonStartupDir%", Folder(common ? "Common Startup" : "Startup"));
  data("%CommonStartMenuDir%", Folder(common ? "Common Start Menu" : "Start Menu"));
  data("%CommonMenuProgramsDir%", Folder(common ? "Common Programs" : "Programs"));
  data("%CommonDeskTopDir%", Folder(common ? "Common DeskTop" : "DeskTop"));
  data("%CommonDocumentsDir%", Folder(common ? "Common Documents" : "Personal"));
  data("%CommonFavoritesDir%", Folder(common ? "Common Favorites" : "Favorites"));
  // Always the per-user Cookies folder, whatever HasCommonFolders says.
  data("%CommonCookiesDir%", Folder("Cookies"));
  const std::string system_root = GetWindowsValue("SystemRoot");
  data("%WinRootDir%", RemoveTrailingSlash(system_root));
  // SystemRoot is joined as read, while WinRootDir is stored with its trailing slash removed.
  data("%WinSystemDir%", MakePath(system_root, "System"));
  data("%WinProgramFiles%", RemoveTrailingSlash(GetWindowsValue("ProgramFilesDir")));
  data("%WinCommonFiles%", RemoveTrailingSlash(GetWindowsValue("CommonFilesDir")));
  data("%QuickLaunchDir%", RemoveTrailingSlash(GetQuickLaunchFolder("Quick Launch")));
  data("%TaskSchedulerDir%", RemoveTrailingSlash(GetTaskSchedulerFolder()));
  const std::string program = GetModuleFilePath({});
  data("%ProcessPathName%", program);
  data("%ProcessPath%", GetParentFolder(program));
  data("%ProcessName%", GetFileName(program));
  // The Exec variables hold the same folder and name as ProcessPath and ProcessName.
  data("%ExecPath%", GetParentFolder(program));
  data("%ExecName%", GetFileName(program));
  const sys::LocalTime now = sys::GetLocalTime();
  char time[64];
  // No field is zero-padded, so single-digit fields take one character.
  std::snprintf(time, sizeof time, "%d/%d/%d-%d:%d:%d", now.year, now.month, now.day, now.hour,
                now.minute, now.second);
  data("%CurrentTime%", time);
  data("%CurrentYear%", std::to_string(now.year));
  data("%CurrentMonth%", std::to_string(now.month));
  data("%CurrentDay%", std::to_string(now.day));
  // Stored as one more than the clock's day_of_week.
  data("%CurrentDayOfWeek%", std::to_string(now.day_of_week + 1));
  data("%WindowsLanguage%", std::to_string(GetWindowsLanguage()));
  // NextCounterText therefore starts at "0".
  counter_ = 0;
}

}  // namespace qob::common
