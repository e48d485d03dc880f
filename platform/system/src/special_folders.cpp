/*
 * Resolves each special folder to an absolute path, or empty when none can be formed.
 * SpecialFolderPath tries three sources in order: the folder's own QOB_FOLDER_ variable, a folder
 * stored through SetSpecialFolder, then a default built from XDG variables, the home folder or
 * fixed system paths. The stored folders live in one never-destroyed Settings guarded by its
 * mutex. Environment values are read on every call and never cached, so a changed variable takes
 * effect on the next lookup.
 */
#include "platform/system/special_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>
#include <map>
#include <mutex>

namespace platform::system {
namespace {

struct Settings {
  std::mutex mutex;
  std::map<SpecialFolder, std::string> folders;
};

Settings& TheSettings() {
  static Settings* settings = new Settings;  // never destroyed: usable at exit
  return *settings;
}

// An absolute value of the variable without trailing "/", else empty.
std::string AbsoluteEnv(const char* name) {
  // Relative values are ignored as though unset. Trimming keeps a lone "/": "/data//" gives
  // "/data", while "/" stays "/".
  const char* value = std::getenv(name);
  if (!value || value[0] != '/') return {};
  std::string out(value);
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

std::string Home() {
  // HOME wins only when absolute. Otherwise the passwd entry of the real user id is used, again
  // only when its directory is absolute.
  if (std::string home = AbsoluteEnv("HOME"); !home.empty()) return home;
  passwd entry{};
  passwd* found = nullptr;
  char buf[4096];
  // If the entry does not fit in buf, getpwuid_r fails and Home returns empty instead of retrying
  // with a larger buffer.
  if (getpwuid_r(getuid(), &entry, buf, sizeof buf, &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/')
    return found->pw_dir;
  return {};
}

// The XDG variable's value, else the home folder plus `below`.
std::string XdgOr(const char* variable, const char* below) {
  if (std::string v = AbsoluteEnv(variable); !v.empty()) return v;
  const std::string home = Home();
  // With XDG_CONFIG_HOME unset and HOME=/home/u, XdgOr("XDG_CONFIG_HOME", "/.config") gives
  // /home/u/.config.
  return home.empty() ? std::string() : home + below;
}

// `base` + `below`, or empty when there is no base.
std::string Below(const std::string& base, const char* below) {
  // Keeps an empty base empty, so a missing home does not yield a bare suffix such as
  // "/autostart".
  return base.empty() ? std::string() : base + below;
}

// The list AllSpecialFolders hands out: 18 folders, each with a case in Default and in
// SpecialFolderVariable.
constexpr SpecialFolder kAll[] = {
    SpecialFolder::kDocuments,      SpecialFolder::kDesktop,        SpecialFolder::kAppData,
    SpecialFolder::kLocalAppData,   SpecialFolder::kProgramFiles,   SpecialFolder::kCommonFiles,
    SpecialFolder::kCommonDocuments, SpecialFolder::kTemp,          SpecialFolder::kStartup,
    SpecialFolder::kPrograms,       SpecialFolder::kStartMenu,      SpecialFolder::kLocalSettings,
    SpecialFolder::kFavorites,      SpecialFolder::kCookies,        SpecialFolder::kCommonStartup,
    SpecialFolder::kCommonPrograms, SpecialFolder::kCommonStartMenu, SpecialFolder::kSystemRoot,
};

std::string Default(SpecialFolder id) {
  switch (id) {
    case SpecialFolder::kAppData: return XdgOr("XDG_CONFIG_HOME", "/.config");
    case SpecialFolder::kLocalAppData: return XdgOr("XDG_DATA_HOME", "/.local/share");
    case SpecialFolder::kDocuments: return XdgOr("XDG_DOCUMENTS_DIR", "/Documents");
    case SpecialFolder::kDesktop: return XdgOr("XDG_DESKTOP_DIR", "/Desktop");
    case SpecialFolder::kProgramFiles: return "/opt";
    case SpecialFolder::kCommonFiles: return "/usr/local/share";
    case SpecialFolder::kCommonDocuments: return XdgOr("XDG_DATA_HOME", "/.local/share");
    // TMPDIR counts only when absolute; otherwise "/tmp" is used, so this case never returns
    // empty.
    case SpecialFolder::kTemp: {
      std::string tmp = AbsoluteEnv("TMPDIR");
      return tmp.empty() ? "/tmp" : tmp;
    }
    case SpecialFolder::kStartup: return Below(XdgOr("XDG_CONFIG_HOME", "/.config"), "/autostart");
    case SpecialFolder::kPrograms:
    case SpecialFolder::kStartMenu:
      return Below(XdgOr("XDG_DATA_HOME", "/.local/share"), "/applications");
    case SpecialFolder::kLocalSettings: return XdgOr("XDG_CACHE_HOME", "/.cache");
    case SpecialFolder::kFavorites:
      return Below(XdgOr("XDG_DATA_HOME", "/.local/share"), "/velmora/Favorites");
    case SpecialFolder::kCookies:
      return Below(XdgOr("XDG_DATA_HOME", "/.local/share"), "/velmora/Cookies");
    case SpecialFolder::kCommonStartup: return "/etc/xdg/autostart";
    case SpecialFolder::kCommonPrograms:
    case SpecialFolder::kCommonStartMenu: return "/usr/local/share/applications";
    case SpecialFolder::kSystemRoot:
      return Below(XdgOr("XDG_DATA_HOME", "/.local/share"), "/velmora/system");
  }
  // Reached only for a value outside the enumerators; the result is then empty, as for a folder
  // without a home.
  return {};
}

}  // namespace

const SpecialFolder* AllSpecialFolders(size_t& count) {
  count = std::size(kAll);
  return kAll;
}

const char* SpecialFolderVariable(SpecialFolder id) {
  switch (id) {
    case SpecialFolder::kAppData: return "QOB_FOLDER_APPDATA";
    case SpecialFolder::kLocalAppData: return "QOB_FOLDER_LOCAL_APPDATA";
    case SpecialFolder::kDocuments: return "QOB_FOLDER_DOCUMENTS";
    case SpecialFolder::kDesktop: return "QOB_FOLDER_DESKTOP";
    case SpecialFolder::kProgramFiles: return "QOB_FOLDER_PROGRAM_FILES";
    case SpecialFolder::kCommonFiles: return "QOB_FOLDER_COMMON_FILES";
    case SpecialFolder::kCommonDocuments: return "QOB_FOLDER_COMMON_DOCUMENTS";
    case SpecialFolder::kTemp: return "QOB_FOLDER_TEMP";
    case SpecialFolder::kStartup: return "QOB_FOLDER_STARTUP";
    case SpecialFolder::kPrograms: return "QOB_FOLDER_PROGRAMS";
    case SpecialFolder::kStartMenu: return "QOB_FOLDER_START_MENU";
    case SpecialFolder::kLocalSettings: return "QOB_FOLDER_LOCAL_SETTINGS";
    case SpecialFolder::kFavorites: return "QOB_FOLDER_FAVORITES";
    case SpecialFolder::kCookies: return "QOB_FOLDER_COOKIES";
    case SpecialFolder::kCommonStartup: return "QOB_FOLDER_COMMON_STARTUP";
    case SpecialFolder::kCommonPrograms: return "QOB_FOLDER_COMMON_PROGRAMS";
    case SpecialFolder::kCommonStartMenu: return "QOB_FOLDER_COMMON_START_MENU";
    case SpecialFolder::kSystemRoot: return "QOB_FOLDER_SYSTEM_ROOT";
  }
  return "";
}

std::string SpecialFolderPath(SpecialFolder id) {
  // A variable that is set but relative falls through to the stored setting and then the default.
  if (std::string v = AbsoluteEnv(SpecialFolderVariable(id)); !v.empty()) return v;
  {
    Settings& settings = TheSettings();
    std::lock_guard lock(settings.mutex);
    // The string is returned by value under the lock, so a concurrent SetSpecialFolder cannot
    // change it midway.
    if (auto it = settings.folders.find(id); it != settings.folders.end()) return it->second;
  }
  return Default(id);
}

bool SetSpecialFolder(SpecialFolder id, std::string folder) {
  // Returns false only for a relative path. An empty folder removes the setting so the default
  // applies again, and trailing "/" are trimmed as in AbsoluteEnv.
  if (!folder.empty() && folder[0] != '/') return false;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  Settings& settings = TheSettings();
  std::lock_guard lock(settings.mutex);
  if (folder.empty())
    settings.folders.erase(id);
  else
    settings.folders[id] = std::move(folder);
  return true;
}

}  // namespace platform::system
