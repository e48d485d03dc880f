// The reinstall check of the distribution folder: before the copy step runs
// again, the sources it names must be reachable, found below the
// distribution folder's name or asked for on the wizard's distribution
// page.
#include <string>

#include "qob/common/file_helpers.h"
#include "qob/common/ini_file.h"
#include "qob/common/path_text.h"
#include "qob/installer/ins_win_app.h"

namespace qob::installer {

namespace {

// The first lines of [CopyFiles] stand for the whole disk: a source missing
// further down raises no question.
constexpr int kCheckedCopyLines = 10;

constexpr unsigned kExclamationOk = 0x30;

}  // namespace

int CInsWinApp::ReinstallFiles() {
  if (!language_library_) return kReinstallNone;
  if (!common::CIniFile::IsTrueValue(setup_script_.ReadKey("General", "ReinstallFiles"))) {
    return kReinstallNone;
  }
  const std::string distribution = vars_.GetVar("%DistributionDir%");
  if (distribution.empty()) return kReinstallNone;

  setup_script_.ReadKeyList("General", "ExcludeReinstall", reinstall_exclusions);
  const std::string distribution_name =
      common::GetFileName(common::RemoveTrailingSlash(distribution));

  int questions = 0;
  StringArray items;
  for (bool walk = true; walk;) {
    walk = false;
    int checked = 0;
    // The lines are expanded as they are read, so a root folder set on the
    // way already counts for the lines after it. Nothing below reads the
    // script before the next line is looked for.
    for (int n = setup_script_.FindKeyList("CopyFiles", "File", items);
         n >= 2 && checked < kCheckedCopyLines;
         n = setup_script_.FindNextKeyList("File", items), ++checked) {
      const std::string& source = items[0];
      if (common::FileExists(source)) continue;
      // A disk copied into a folder of its own name below where the files
      // were expected.
      const std::string moved =
          common::MakePath(common::MakePath(common::GetParentFolder(source), distribution_name),
                           common::GetFileName(source));
      if (common::FileExists(moved)) {
        SetRootFolder(common::GetParentFolder(moved));
        continue;
      }
      if (distribution_dialog_template == 0 || !distribution_page) continue;
      if (++questions > 1) ShowMessage("%IdsNoDistribution%", kExclamationOk);
      std::string chosen = vars_.GetVar("%DistributionDir%");
      if (!distribution_page(chosen)) return kReinstallCancelled;
      if (!chosen.empty()) SetRootFolder(chosen);
      walk = true;
      break;
    }
  }
  return kReinstallCopyAgain;
}

}  // namespace qob::installer
