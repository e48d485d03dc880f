// The run's variables: program and folders, the disk id, the user fields,
// the [InitVars] lines, the custom-variables refresh and the write-back of
// the wizard's entries.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/installer/ins_win_app.h"
#include "step_lines.h"

namespace qob::installer {

namespace {

// Each user field the wizard may edit adds its weight to %UserEdit%.
constexpr long kUserNameEditable = 1;
constexpr long kUserCompanyEditable = 16;

// A field of two characters or more that begins with "@" is fixed: the text
// after the sign, and false. Any other field stays as it is, editable.
bool TakeUserField(std::string& field) {
  if (field.size() < 2 || field[0] != '@') return true;
  field.erase(0, 1);
  return false;
}

// The volume serial of the folder, or of its nearest existing parent: the
// install folder usually does not exist yet. A path none of whose parents
// exists falls back to the drive its text names.
uint32_t FolderSerial(const std::string& folder) {
  std::string path = common::RemoveTrailingSlash(folder);
  while (!path.empty() && !common::FileExists(path)) {
    std::string parent = common::GetParentFolder(path);
    if (parent.size() >= path.size()) break;
    path = std::move(parent);
  }
  return common::GetVolumeSerial(path.empty() ? folder : path);
}

// Reads lines as written and decides their conditions through the pool:
// the first item of an [InitVars] line names a variable, and expanding it
// would name the variable's value instead once it is defined.
class UnexpandedItems : public common::IniPool {
 public:
  explicit UnexpandedItems(common::CParseVars& vars) : vars_(vars) {}
  std::string ExpandText(std::string_view text) override { return std::string(text); }
  std::string EvaluateConditionLine(std::string_view line) override {
    return vars_.EvaluateConditionLine(line);
  }

 private:
  common::CParseVars& vars_;
};

}  // namespace

void CInsWinApp::InitInstallVars() {
  vars_.SetVarLong("%InterfaceLanguage%", interface_language_);
  vars_.SetDataVar("%InstallPrgPath%", installer_folder_);
  vars_.SetDataVar("%InstallPrgName%", installer_name_);
  vars_.SetDataVar("%InstallFileName%", common::RemoveExtension(installer_name_));

  // The installer's folder comes from the system: it is taken as data, so a
  // folder whose name looks like a call is never evaluated.
  const std::string distribution = common::RemoveTrailingSlash(installer_folder_);
  std::string install = common::RemoveTrailingSlash(setup_script_.ReadKey("General", "InstallDir"));
  if (install.empty() || install == "%InstallDir%") install = distribution;
  const std::string common_files =
      common::RemoveTrailingSlash(setup_script_.ReadKey("General", "CommonFilesDir"));
  SetRootFolder(distribution, &install, &common_files);
  SetHardDiskId(install);

  std::string user = setup_script_.ReadKey("General", "UserName");
  std::string company = setup_script_.ReadKey("General", "UserCompany");
  long editable = 0;
  if (TakeUserField(user)) editable += kUserNameEditable;
  if (TakeUserField(company)) editable += kUserCompanyEditable;
  // The registered owner and organisation are the system's: data.
  if (user.empty()) {
    vars_.SetDataVar("%UserName%", vars_.GetVar("%RegisteredOwner%"));
  } else {
    vars_.SetVar("%UserName%", user);
  }
  if (company.empty()) {
    vars_.SetDataVar("%UserCompany%", vars_.GetVar("%RegisteredOrganization%"));
  } else {
    vars_.SetVar("%UserCompany%", company);
  }
  vars_.SetVar("%ProductId%", setup_script_.ReadKey("General", "ProductId"));
  vars_.SetVarLong("%UserEdit%", editable);

  RefreshCustomVars();
  InitTextFileVars(interface_language_);

  std::string log = setup_script_.ReadKey("General", "UninstalLogPath");
  if (log.empty()) log = common::MakePath(vars_.GetVar("%InstallDir%"), "Uninstal.log");
  vars_.SetDataVar("%UninstalLogPath%", log);
  vars_.SetDataVar("%UninstalLog%", common::GetFileName(log));
}

void CInsWinApp::SetRootFolder(const std::string& distribution, const std::string* install,
                               const std::string* common) {
  const std::string folder = common::RemoveTrailingSlash(distribution);
  for (const char* name : {"%ProgramDir%", "%AppRootDir%", "%DistributionDir%"}) {
    vars_.SetDataVar(name, folder);
  }
  installer_folder_ = folder;
  if (install) vars_.SetDataVar("%InstallDir%", common::RemoveTrailingSlash(*install));
  if (common) vars_.SetDataVar("%CommonFilesDir%", common::RemoveTrailingSlash(*common));
}

void CInsWinApp::SetHardDiskId(const std::string& folder) {
  vars_.SetVarLong("%HarDiskID%", static_cast<int32_t>(~FolderSerial(folder)));
}

void CInsWinApp::InitInstallOptions() {
  install_options_.Load("InstallOptionsInfo" + std::to_string(interface_language_));
  if (install_options_.IsEmpty()) return;
  LoadSectionVars("InstallDefaults");
  install_options_.SetSelections(vars_.GetVar("%InstallOptions0%"), vars_.GetVar("%PrevInstOptSel%"));
  install_options_.ApplyToVariables();
  InitVarsFromOptions();
}

std::vector<CInsWinApp::StringArray> CInsWinApp::ReadInitLines(const char* key, size_t needed) {
  // Every line is read before any is carried out: expanding an item may read
  // the setup script and so move its cursor.
  std::vector<StringArray> lines;
  UnexpandedItems raw(vars_);
  common::IniPool* const pool = setup_script_.GetParseVars();
  setup_script_.SetParseVars(&raw);
  StringArray items;
  for (int count = setup_script_.FindKeyList("InitVars", key, items);
       count >= 0 && static_cast<size_t>(count) >= needed;
       count = setup_script_.FindNextKeyList(key, items)) {
    lines.push_back(std::move(items));
    items.clear();
  }
  setup_script_.SetParseVars(pool);
  for (StringArray& line : lines) {
    for (size_t i = 1; i < line.size(); ++i) line[i] = vars_.ParseString(line[i]);
  }
  return lines;
}

void CInsWinApp::InitVarsFromOptions() {
  for (const StringArray& line : ReadInitLines("InitFromOption", 5)) {
    const long position = std::strtol(line[1].c_str(), nullptr, 10);
    const int32_t state =
        position < 1 || position > INT32_MAX ? 0 : install_options_.GetTopState(static_cast<int>(position));
    // The values begin at the third item; the one for state 0 is never taken.
    const size_t values = line.size() - 2;
    if (state >= 1 && static_cast<size_t>(state) < values) vars_.SetVar(line[0], line[2 + state]);
  }
}

void CInsWinApp::InitVarsFromRegistry() {
  std::string root, key_path, text;
  for (const StringArray& line : ReadInitLines("InitFromReg", 4)) {
    if (!line[1].empty()) root = line[1];
    if (!line[2].empty()) key_path = line[2];
    // What the registry holds is data: a call written in it stays text.
    if (ReadRegistryText(*this, root, key_path, line[3], text)) vars_.SetDataVar(line[0], text);
  }
}

std::string CInsWinApp::ReadRegistryItem(const StringArray& items, const std::string& default_text) {
  if (items.size() <= 2) return default_text;
  std::string text;
  if (ReadRegistryText(*this, items[0], items[1], items[2], text)) return text;
  return default_text.empty() ? text : default_text;
}

void CInsWinApp::SaveUserVars() {
  // The setup script is read-only with automatic refresh off, so these
  // edits stay in memory; the uninstall log copies them from there.
  const std::string folder_name = vars_.GetVar("%FolderName%");
  setup_script_.WriteKey("General", "UserName", vars_.GetVar("%UserName%"));
  setup_script_.WriteKey("General", "UserCompany", vars_.GetVar("%UserCompany%"));
  setup_script_.WriteKey("General", "InstallDir", vars_.GetVar("%InstallDir%"));
  setup_script_.WriteKey(GetMessageSection(interface_language_), "FolderName", folder_name);
  setup_script_.WriteKey("CustomVars", "FolderName", folder_name);
  SetHardDiskId(vars_.GetVar("%InstallDir%"));
}

bool CInsWinApp::RefreshCustomVars() {
  LoadSectionVars("CustomVars");
  // The current language stays: its catalogue is loaded again and
  // %InterfaceLanguage% put back, so that the variable and the loaded
  // catalogue name one language for every step after this.
  if (vars_.GetVarLong("%InterfaceLanguage%") != interface_language_) {
    const int language = FindMessageLanguage(interface_language_);
    FreeLanguageLibrary();
    LoadLanguageLibrary(language);
    vars_.SetVarLong("%InterfaceLanguage%", interface_language_);
  }
  LoadMessageVars(interface_language_);
  if (!vars_.GetVar("%ProductName%").empty()) SetAppTitle("%ProductName%");
  InitVarsFromRegistry();
  return SetOfficeProgramVariables();
}

}  // namespace qob::installer
