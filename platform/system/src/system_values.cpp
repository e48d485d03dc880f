#include "platform/system/system_values.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/system/paths.h"
#include "platform/system/registry.h"
#include "platform/system/special_folders.h"
#include "platform/text/case_table.h"
#include "registry_store.h"

namespace platform::system {
namespace {

struct Seed {
  Hive hive;
  const char* key;
  const char* name;
  std::string text;  // Windows-1252
  bool overridden = false;  // set by its override variable for this run
};

// The user's full name from the passwd entry (its first comma-separated
// field), else the login name; empty without an entry.
std::string OwnerName() {
  passwd entry{};
  passwd* found = nullptr;
  char buf[4096];
  if (getpwuid_r(geteuid(), &entry, buf, sizeof buf, &found) != 0 || !found) return {};
  std::string gecos = found->pw_gecos ? found->pw_gecos : "";
  gecos = gecos.substr(0, gecos.find(','));
  return FromNativePath(gecos.empty() ? std::string(found->pw_name ? found->pw_name : "") : gecos);
}

struct Folder {
  Hive hive;
  const char* name;
  SpecialFolder id;
};

// Explorer's folder names and the special folders that give them.
constexpr Folder kFolders[] = {
    {Hive::kCurrentUser, "AppData", SpecialFolder::kAppData},
    {Hive::kCurrentUser, "Local AppData", SpecialFolder::kLocalAppData},
    {Hive::kCurrentUser, "Local Settings", SpecialFolder::kLocalSettings},
    {Hive::kCurrentUser, "Personal", SpecialFolder::kDocuments},
    {Hive::kCurrentUser, "Desktop", SpecialFolder::kDesktop},
    {Hive::kCurrentUser, "Startup", SpecialFolder::kStartup},
    {Hive::kCurrentUser, "Programs", SpecialFolder::kPrograms},
    {Hive::kCurrentUser, "Start Menu", SpecialFolder::kStartMenu},
    {Hive::kCurrentUser, "Favorites", SpecialFolder::kFavorites},
    {Hive::kCurrentUser, "Cookies", SpecialFolder::kCookies},
    {Hive::kLocalMachine, "Common Startup", SpecialFolder::kCommonStartup},
    {Hive::kLocalMachine, "Common Programs", SpecialFolder::kCommonPrograms},
    {Hive::kLocalMachine, "Common Start Menu", SpecialFolder::kCommonStartMenu},
    {Hive::kLocalMachine, "Common Documents", SpecialFolder::kCommonDocuments},
};

std::vector<Seed> Seeds() {
  std::vector<Seed> seeds;
  for (const Folder& f : kFolders) {
    const std::string path = SpecialFolderPath(f.id);
    const char* variable = std::getenv(SpecialFolderVariable(f.id));
    if (!path.empty())
      seeds.push_back({f.hive, kShellFoldersKey, f.name, FromNativePath(path), variable && *variable == '/'});
  }
  const std::string system_root = FromNativePath(SpecialFolderPath(SpecialFolder::kSystemRoot));
  const std::string owner = OwnerName();
  // Windows 9x kept the owner and the system root under its own key; the NT
  // family under the NT key. Both are written, so either road finds them.
  for (const char* key : {kWindowsCurrentVersionKey, kWindowsNtCurrentVersionKey}) {
    if (!system_root.empty()) seeds.push_back({Hive::kLocalMachine, key, "SystemRoot", system_root});
    seeds.push_back({Hive::kLocalMachine, key, "RegisteredOwner", owner});
    seeds.push_back({Hive::kLocalMachine, key, "RegisteredOrganization", ""});
  }
  seeds.push_back({Hive::kLocalMachine, kWindowsCurrentVersionKey, "ProgramFilesDir",
                   FromNativePath(SpecialFolderPath(SpecialFolder::kProgramFiles))});
  seeds.push_back({Hive::kLocalMachine, kWindowsCurrentVersionKey, "CommonFilesDir",
                   FromNativePath(SpecialFolderPath(SpecialFolder::kCommonFiles))});
  return seeds;
}

// Writes the absent seeds of one hive in one locked change.
// A folder whose override variable is set is written even when present, so
// the override wins at every start, not only at the first.
void SeedHive(Hive hive, const std::vector<Seed>& seeds) {
  internal::WriteHive(hive, [&](internal::KeyNode& root, bool& changed) {
    for (const Seed& seed : seeds) {
      if (seed.hive != hive) continue;
      std::vector<std::string> names;
      if (internal::SplitKeyPath(hive, seed.key, names) != ERROR_SUCCESS) continue;
      bool created = false;
      internal::KeyNode& key = internal::MakeKey(root, names, created);
      changed = changed || created;
      if (key.values.find(seed.name) != key.values.end() && !seed.overridden) continue;
      changed = internal::PutValue(key, seed.name, RegValue::String(seed.text)) || changed;
    }
    return ERROR_SUCCESS;
  });
}

}  // namespace

bool ShellFolderId(std::string_view name, SpecialFolder& id) {
  for (const Folder& f : kFolders) {
    if (text::EqualsNoCase(name, f.name)) {
      id = f.id;
      return true;
    }
  }
  return false;
}

void EnsureSystemRegistryValues() {
  static std::mutex mutex;
  static std::set<std::string>* seeded = new std::set<std::string>;  // never destroyed
  const std::string root = RegistryRoot();
  if (root.empty()) return;
  std::lock_guard lock(mutex);
  if (!seeded->insert(root).second) return;
  const std::vector<Seed> seeds = Seeds();
  SeedHive(Hive::kCurrentUser, seeds);
  SeedHive(Hive::kLocalMachine, seeds);
}

}  // namespace platform::system
