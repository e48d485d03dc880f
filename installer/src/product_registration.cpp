// Registering the installed product: program paths, the Add/Remove entry,
// file types and the suite's shared list of installed products.
#include <cstdio>
#include <string>

#include "platform/system/registry_api.h"
#include "platform/text/case_table.h"
#include "qob/common/chg_auto_exec.h"
#include "qob/common/deletion_guard.h"
#include "qob/common/path_text.h"
#include "qob/common/registry_helpers.h"
#include "qob/common/shared_files.h"
#include "qob/common/shell_associations.h"
#include "qob/common/windows_values.h"
#include "qob/installer/machine_root.h"
#include "qob/installer/product_registration.h"
#include "qob/installer/registry_key_ops.h"
#include "step_lines.h"

namespace qob::installer {

namespace {

using StringArray = RunContext::StringArray;

constexpr int kInstall = 1;
constexpr int kUninstall = 0;

}  // namespace

void RegisterAppPaths(RunContext& run, int mode) {
  // One search-path editor for the whole call, so that start-up files are
  // read once and written once, with their ".vlm" backups.
  common::ChgAutoExec search_path;
  search_path.SetBackupExtension(".vlm");
  StringArray items;
  for (int n = run.SetupScript().FindKeyList("AppPaths", "Path", items); n >= 2;
       n = run.SetupScript().FindNextKeyList("Path", items)) {
    const StringArray line = items;
    if (mode == kInstall) run.UninstallLog().AppendKeyList("AppPaths", "Path", line);
    const std::string& program = line[0];
    const std::string& folder = line[1];
    // Recorded all the same, so that the uninstall removes the folder.
    const bool only_remove = line.size() > 2 && line[2].find("ONLYREMOVE") != std::string::npos;
    const bool search = platform::text::EqualsNoCase(program, "autoexec.bat");
    if (mode == kInstall && !only_remove) {
      if (search) {
        search_path.AddPath(folder, 2);
      } else {
        common::AddAppPathFolder(program, folder);
      }
    } else if (mode == kUninstall) {
      if (search) {
        search_path.RemovePath(folder);
      } else {
        common::RemoveAppPathFolder(program, folder);
      }
    }
  }
  if (search_path.changed || search_path.pathEdited) {
    search_path.SaveFiles(true);
    run.restart_needed = true;
  }
  for (int n = run.SetupScript().FindKeyList("AppPaths", "RemovePath", items); n >= 2;
       n = run.SetupScript().FindNextKeyList("RemovePath", items)) {
    common::RemoveAppPathFolder(items[0], items[1]);
  }
}

void RegisterAddRemove(RunContext& run, int mode) {
  std::string root, key_path, key;
  StringArray items;
  for (int n = run.SetupScript().ReadFirstKeyList("AddRemove", key, items); !key.empty();
       n = run.SetupScript().ReadNextKeyList(key, items)) {
    const bool named = key == "Var";
    // A "Var" line without its data item has nothing to write: passed over
    // like a short line, unrecorded.
    if (n < (named ? 4 : 3)) continue;
    if (mode == kInstall) run.UninstallLog().AppendKeyList("AddRemove", key, items);
    if (!items[0].empty()) root = items[0];
    if (!items[1].empty()) key_path = items[1];
    const auto hive = HiveOf(root);
    if (mode == kInstall) {
      const std::string& name = named ? items[2] : key;
      const std::string& data = named ? items[3] : items[2];
      common::RegWriteValue(hive, key_path, name.c_str(), data.c_str(), 1, -1);
    } else if (mode == kUninstall) {
      std::string reason;
      if (!common::IsDeletableRegistryKey(hive, key_path, false, &reason)) {
        std::fprintf(stderr, "Add/Remove entry: %s\n", reason.c_str());
        continue;
      }
      platform::system::RegDeleteKey(hive, key_path.c_str());
    }
  }
}

void RegisterExtensions(RunContext& run, int mode) {
  StringArray items;
  for (int n = run.SetupScript().FindKeyList("RegisterExtension", "Ext", items); n >= 4;
       n = run.SetupScript().FindNextKeyList("Ext", items)) {
    const StringArray line = items;
    if (mode == kInstall) run.UninstallLog().AppendKeyList("RegisterExtension", "Ext", line);
    const std::string command = common::QuotePath(line[3]) + " \"%1\"";
    if (mode == kInstall) {
      common::RegisterShellVerb(line[0], line[1], line[2], command);
    } else if (mode == kUninstall) {
      common::UnregisterShellVerb(line[0], line[2]);
    }
  }
}

void RegisterProducts(RunContext& run, int mode) {
  StringArray items;
  int n = run.SetupScript().FindKeyList("ProductInfo", "Item", items);
  if (n < 2) return;
  // Installers of several products share the list: the edits are kept
  // unsaved and the one save at the end applies them under the file's lock
  // onto whatever the others saved meanwhile.
  common::CIniFile list(&run.Vars());
  list.SetAutoRefresh(false);
  const std::string common_files = common::GetWindowsValue("CommonFilesDir");
  bool usable = false;
  if (common_files.empty()) {
    // Without the folder the path would be relative to wherever we run.
    std::fprintf(stderr, "product list: the common files folder is unknown\n");
  } else {
    const std::string path =
        common::MakePathN(common_files.c_str(), "Velmora Shared", "Products.lst");
    usable = MayChangePath(path, "product list");
    if (usable && !list.Load(path)) {
      // A missing list starts empty; one that cannot be read is left alone.
      list.SetFileName(path);
      usable = !list.IsUnreadable();
    }
  }
  for (; n >= 3; n = run.SetupScript().FindNextKeyList("Item", items)) {
    const StringArray line = items;
    if (mode == kInstall) run.UninstallLog().AppendKeyList("ProductInfo", "Item", line);
    if (!usable) continue;
    if (mode == kInstall) {
      list.SaveKeyList("Products", line[0], StringArray(line.begin() + 1, line.end()));
    } else if (mode == kUninstall) {
      list.DeleteKey("Products", line[0]);
    }
  }
  // A list left without products is deleted; a written one is read-only.
  if (usable) list.Save();
}

}  // namespace qob::installer
