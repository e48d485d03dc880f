// Registry values kept across an installation (read before it, written back
// after it, possibly under another name) and registry values read into the
// run's variables.
#include <string>

#include "platform/text/case_table.h"
#include "qob/installer/ins_win_app.h"
#include "qob/installer/registry_steps.h"
#include "step_lines.h"

namespace qob::installer {

namespace {

// The longest value a back-up keeps; a longer one is not kept rather than
// written back cut.
constexpr size_t kMaxBackUpChars = 2047;

}  // namespace

int BackUpRegistryValues(RunContext& run) {
  run.saved_registry_values.clear();
  CarriedKey source;
  std::string target_hive, target_key;
  for (const StepLine& line : ReadStepLines(run.SetupScript(), "RegistryBackUp", "Var", 3)) {
    source.Take(line, true);
    const std::string& name = line[2];
    // A target field left empty takes the previous line's target, and the
    // source's own while no target was named yet.
    if (!FieldOf(line, 3).empty()) {
      target_hive = line[3];
    } else if (target_hive.empty()) {
      target_hive = source.hive;
    }
    if (!FieldOf(line, 4).empty()) {
      target_key = line[4];
    } else if (target_key.empty()) {
      target_key = source.key_path;
    }
    const std::string& target_name = FieldOf(line, 5).empty() ? name : line[5];
    run.UninstallLog().AppendKeyList("RegistryBackUp", "Var", line);
    std::string text;
    if (HiveOf(source.hive) == 0 || source.key_path.empty()) continue;
    if (!ReadRegistryText(run, source.hive, source.key_path, name, text, kMaxBackUpChars)) continue;
    run.saved_registry_values.push_back(
        {target_hive, target_key, target_name, 1, {text.begin(), text.end()}});
  }
  return RemoveDuplicateRegistryValues(run);
}

int RestoreRegistryValues(RunContext& run) {
  for (const SavedRegistryValue& value : run.saved_registry_values) {
    const common::HKEY hive = HiveOf(value.hive);
    if (hive == 0 || value.key_path.empty()) continue;
    const std::string text(value.data.begin(), value.data.end());
    run.Settings().RegWriteValue(hive, value.key_path, value.value_name.c_str(), text.c_str(), 1,
                                 -1);
  }
  SaveSettingsStore(run);
  return static_cast<int>(run.saved_registry_values.size());
}

void CInsWinApp::ReadFromRegistry() {
  std::string name;
  StepLine items;
  setup_script_.ReadFirstKeyList("ReadFromRegistry", name, items);
  while (!name.empty()) {
    if (items.size() >= 3) {
      const std::string value = ReadRegistryItem(items, {});
      if (value.empty()) {
        // nothing read: the variable keeps what it held
      } else if (platform::text::EqualsNoCase(name, "DistributionDir")) {
        SetRootFolder(value);
      } else {
        // What the registry holds is data, never script to run.
        vars_.SetDataVar(name, value);
      }
    }
    items.clear();
    setup_script_.ReadNextKeyList(name, items);
  }

  if (const std::string previous = vars_.GetVar("%PrevInstOptSel%"); !previous.empty()) {
    install_options_.SetSelections(previous, previous);
  } else if (const std::string first = vars_.GetVar("%InstallOptions0%"); !first.empty()) {
    install_options_.SetSelections(first, first);
  }
}

}  // namespace qob::installer
