// The shortcut steps: program and Internet links of the six shortcut
// sections made at install, and removed again from the uninstall log.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/system/links.h"
#include "platform/text/case_table.h"
#include "qob/common/command_line.h"
#include "qob/common/file_helpers.h"
#include "qob/common/parse_vars.h"
#include "qob/common/path_text.h"
#include "qob/common/shell_folders.h"
#include "qob/common/shortcut.h"
#include "qob/installer/machine_root.h"
#include "qob/installer/shortcut_steps.h"

namespace qob::installer {

namespace {

namespace sys = platform::system;

// Sections and keys in the order they are handled.
constexpr const char* kShortcutSections[] = {"StartMenu",   "DeskTop",   "StartUp",
                                             "QuickLaunch", "Favorites", "OtherLinks"};
constexpr const char* kShortcutKeys[] = {"Lnk", "Url", "RemoveLnk", "RemoveUrl"};

// The shell folders whose links desktop menus, the desktop and autostart
// show; they list only ".desktop" files.
constexpr const char* kMenuFolders[] = {"Programs",       "Start Menu",      "Startup",
                                        "DeskTop",        "Common Programs", "Common Start Menu",
                                        "Common Startup", "Common DeskTop"};

long long CountShortcutLines(common::CIniFile& script) {
  long long total = 0;
  for (const char* section : kShortcutSections) {
    for (const char* key : kShortcutKeys) total += script.CountKeys(section, key);
  }
  return total;
}

int IconIndexOf(const std::string& text) {
  const long index = std::strtol(text.c_str(), nullptr, 10);
  return index < -65535 || index > 65535 ? 0 : static_cast<int>(index);
}

bool InMenuFolder(const std::string& folder) {
  for (const char* name : kMenuFolders) {
    const std::string shell = common::GetShellFolderPath(name);
    if (!shell.empty() && IsPathWithin(folder, shell)) return true;
  }
  return false;
}

// Whether a shortcut step may act on `path` in `folder`: the folder must be
// absolute (an empty or undefined folder variable would otherwise put links
// in, or take them from, whatever folder the installer runs in) and the
// path inside the machine root. A refusal is written to the error stream.
bool MayUseShortcutPath(const std::string& folder, const std::string& path, const char* step) {
  std::string native;
  if (!common::NativePathOf(folder, native) || native.empty() || native[0] != '/') {
    std::fprintf(stderr, "%s: refused %s: the folder is not an absolute path\n", step, path.c_str());
    return false;
  }
  return MayChangePath(path, step);
}

// Writes the ".desktop" copy of the link just made at "<path>.lnk", from
// what the link holds, so that both always say the same.
void SaveMenuCopy(common::CShortCut& shortcut, const std::string& path) {
  sys::LinkData data;
  std::string native;
  if (!shortcut.GetLinkInfo(path, data.target, data.arguments, data.working_folder, data.icon_file,
                            data.icon_index, data.description) ||
      !common::NativePathOf(path + ".lnk", native))
    return;
  sys::SaveDesktopCopy(native, data, common::SplitArguments(data.arguments));
}

}  // namespace

void ParseShortcutOptions(const common::CIniFile::StringArray& items, std::string& icon_index,
                          std::string& flags) {
  icon_index = "0";
  flags = "NORMAL";
  if (items.size() == 7) {
    const std::string& last = items[6];
    if (last.find_first_of("0123456789") != std::string::npos) {
      icon_index = last;
    } else if (!last.empty()) {
      flags = last;
    }
  } else if (items.size() > 7) {
    if (!items[6].empty()) icon_index = items[6];
    if (!items[7].empty()) flags = items[7];
  }
}

void CreateShortcuts(RunContext& run) {
  common::CIniFile& script = run.SetupScript();
  CDlgShowMsg& progress = run.Progress();
  const long long total = CountShortcutLines(script);
  progress.StartProgress();
  long long carried = 0;
  common::CIniFile::StringArray items;
  for (const char* section : kShortcutSections) {
    for (const char* key : kShortcutKeys) {
      for (int n = script.FindKeyList(section, key, items); n >= 3;
           n = script.FindNextKeyList(key, items)) {
        common::CIniFile::StringArray line = items;
        line.resize(std::max<size_t>(line.size(), 6));
        const std::string& target = line[2];
        // A target no step defined would make a link to nowhere.
        if (target.empty() || common::IsVarName(target)) continue;
        std::string icon_index, flags;
        ParseShortcutOptions(items, icon_index, flags);
        run.UninstallLog().AppendKeyList(section, key, items);
        progress.StepProgress(++carried, total);
        run.PumpMessages();

        common::CShortCut shortcut("Temp");
        const std::string path = common::MakePath(line[0], line[1]);
        if (!MayUseShortcutPath(line[0], path, "shortcut")) continue;
        const int icon = IconIndexOf(icon_index);
        const std::string_view kind = key;
        if (kind == "Lnk") {
          if (shortcut.CreateLnk(path, target, line[3], line[4], line[5], icon, std::string_view(),
                                 flags) &&
              InMenuFolder(line[0]))
            SaveMenuCopy(shortcut, path);
        } else if (kind == "Url") {
          shortcut.CreateUrl(path, target, line[5], icon, flags);
        } else if (kind == "RemoveLnk") {
          shortcut.RemoveLnk(path, flags);
        } else {
          shortcut.RemoveUrl(path, flags);
        }
        run.PumpMessages();
      }
    }
  }
  progress.StepProgress(total, total);
  run.PumpMessages();
  progress.HideProgress();
}

void RemoveShortcuts(RunContext& run) {
  common::CIniFile& script = run.SetupScript();
  CDlgShowMsg& progress = run.Progress();
  const long long total = CountShortcutLines(script);
  progress.StartProgress();
  long long handled = 0;
  // The start-menu folders met, in order, each once (compared exactly).
  std::vector<std::string> start_menu_folders;
  std::unordered_set<std::string> seen_folders;
  common::CIniFile::StringArray items;
  for (const char* section : kShortcutSections) {
    const bool start_menu = std::string_view(section) == "StartMenu";
    for (const char* key : kShortcutKeys) {
      for (int n = script.FindKeyList(section, key, items); n >= 2;
           n = script.FindNextKeyList(key, items)) {
        const std::string folder = items[0];
        std::string name = items[1];
        std::string icon_index, flags;
        ParseShortcutOptions(items, icon_index, flags);
        const bool every = name.find('*') != std::string::npos;
        if (every) name = "*.*";
        progress.StepProgress(++handled, total);
        run.PumpMessages();
        const std::string path = common::MakePath(folder, name);

        if (flags.find("NOUNINSTALL") == std::string::npos) {
          const std::string_view kind = key;
          if ((every || kind == "Lnk" || kind == "Url") &&
              MayUseShortcutPath(folder, path, "shortcut removal")) {
            common::CShortCut shortcut("Temp");
            // RemoveFolder asks the deletion guard, which refuses the shell
            // folders themselves.
            if (every) {
              if (!shortcut.RemoveFolder(path))
                std::fprintf(stderr, "shortcut removal: refused to empty the folder of %s\n",
                             path.c_str());
            } else if (kind == "Lnk") {
              shortcut.RemoveLnk(path, flags);
            } else {
              shortcut.RemoveUrl(path, flags);
            }
          }
        }
        if (start_menu && !folder.empty() && seen_folders.insert(folder).second)
          start_menu_folders.push_back(folder);
      }
    }
  }
  if (!start_menu_folders.empty()) {
    common::CShortCut shortcut("Temp");
    for (const std::string& folder : start_menu_folders) {
      // Climbing stops at the guarded shell folders, which stay.
      if (MayUseShortcutPath(folder, folder, "start menu folder")) shortcut.RemoveEmptyFolders(folder);
    }
  }
  progress.StepProgress(total, total);
  run.PumpMessages();
  progress.HideProgress();
}

}  // namespace qob::installer
