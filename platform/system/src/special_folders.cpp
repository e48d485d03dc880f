#include "platform/system/special_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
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
  const char* value = std::getenv(name);
  if (!value || value[0] != '/') return {};
  std::string out(value);
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

std::string Home() {
  if (std::string home = AbsoluteEnv("HOME"); !home.empty()) return home;
  passwd entry{};
  passwd* found = nullptr;
  char buf[4096];
  if (getpwuid_r(getuid(), &entry, buf, sizeof buf, &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/')
    return found->pw_dir;
  return {};
}

// The XDG variable's value, else the home folder plus `below`.
std::string XdgOr(const char* variable, const char* below) {
  if (std::string v = AbsoluteEnv(variable); !v.empty()) return v;
  const std::string home = Home();
  return home.empty() ? std::string() : home + below;
}

std::string Default(SpecialFolder id) {
  switch (id) {
    case SpecialFolder::kAppData: return XdgOr("XDG_CONFIG_HOME", "/.config");
    case SpecialFolder::kLocalAppData: return XdgOr("XDG_DATA_HOME", "/.local/share");
    case SpecialFolder::kDocuments: return XdgOr("XDG_DOCUMENTS_DIR", "/Documents");
    case SpecialFolder::kDesktop: return XdgOr("XDG_DESKTOP_DIR", "/Desktop");
    case SpecialFolder::kProgramFiles: return "/opt";
    case SpecialFolder::kCommonFiles: return "/usr/local/share";
    case SpecialFolder::kCommonDocuments: return XdgOr("XDG_DATA_HOME", "/.local/share");
    case SpecialFolder::kTemp: {
      std::string tmp = AbsoluteEnv("TMPDIR");
      return tmp.empty() ? "/tmp" : tmp;
    }
  }
  return {};
}

}  // namespace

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
  }
  return "";
}

std::string SpecialFolderPath(SpecialFolder id) {
  if (std::string v = AbsoluteEnv(SpecialFolderVariable(id)); !v.empty()) return v;
  {
    Settings& settings = TheSettings();
    std::lock_guard lock(settings.mutex);
    if (auto it = settings.folders.find(id); it != settings.folders.end()) return it->second;
  }
  return Default(id);
}

bool SetSpecialFolder(SpecialFolder id, std::string folder) {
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
