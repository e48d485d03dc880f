// The settings step: the keys [Settings] lists written into settings files,
// each file loaded once when its first line comes and saved once when the
// next file or the end comes.
#include "qob/common/ini_file.h"
#include "qob/installer/machine_root.h"
#include "qob/installer/registry_steps.h"

namespace qob::installer {

namespace {

using StringArray = RunContext::StringArray;

// The settings file in hand; `usable` is false for a file the root guard
// refused, whose lines are then passed over.
struct HeldFile {
  explicit HeldFile(common::IniPool* pool) : file(pool) { file.SetAutoRefresh(false); }
  common::CIniFile file;
  std::string name;
  bool held = false;
  bool usable = false;

  void Save() {
    if (held && usable && file.IsModified()) file.Save();
  }
  void Take(const std::string& path) {
    Save();
    file.Free();
    name = path;
    held = true;
    usable = MayChangePath(path, "settings file");
    if (usable && !file.Load(path)) {
      // A missing file starts empty; one that exists and cannot be read is
      // passed over rather than replaced.
      file.SetFileName(path);
      usable = !file.IsUnreadable();
    }
  }
};

}  // namespace

bool WriteSettings(RunContext& run) {
  SaveSettingsStore(run);
  HeldFile held(&run.Vars());
  std::string file, section, key;
  StringArray items;
  for (int n = run.SetupScript().FindKeyList("Settings", "Item", items); n >= 4;
       n = run.SetupScript().FindNextKeyList("Item", items)) {
    const StringArray line = items;
    run.UninstallLog().AppendKeyList("Settings", "Item", line);
    if (!line[0].empty()) file = line[0];
    if (!line[1].empty()) section = line[1];
    if (!line[2].empty()) key = line[2];
    const std::string& value = line[3];
    const bool keep_existing = line.size() > 4 && line[4].find("NOOVERWRITE") != std::string::npos;
    if (file.empty()) continue;
    if (!held.held || file != held.name) held.Take(file);
    if (!held.usable) continue;
    if (keep_existing) {
      const auto body = held.file.FindSection(section);
      if (body != common::kNoPosition && held.file.FindKey(body, key) != common::kNoPosition) continue;
    }
    held.file.SaveKey(section, key, value);
  }
  held.Save();
  return run.Settings().File().Load();
}

}  // namespace qob::installer
