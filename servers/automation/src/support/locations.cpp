/*
 * Resolves the suite's files and folders to absolute paths. The helpers in the anonymous namespace
 * build a candidate only under an absolute folder and keep it only when the file exists.
 * RegistryOption reads a find-key option through the context's settings access.
 * LocateProductFolders fills the context's program_files_dir and common_files_dir, which
 * GetFileFormatPath then searches, so it has to run before that look-up. LocateFilePath and
 * GetFileFormatPath try their folders in a fixed order and return the first hit, while
 * GetInterfaceVar and GetProductPath read registry values.
 */
#include "support/locations.h"

#include <cstdlib>
#include <optional>

#include "application/product_tables.h"
#include "options/direction_format.h"
#include "options/direction_list.h"
#include "qob/common/file_helpers.h"
#include "qob/common/ini_file.h"
#include "qob/common/path_text.h"
#include "qob/common/settings_store.h"
#include "qob/common/shared_engine_folder.h"
#include "qob/common/shell_folders.h"
#include "qob/common/system_info.h"
#include "qob/common/windows_values.h"

namespace lingoport {

namespace {

using qob::common::FileExists;
using qob::common::MakePath;

// `folder` joined with `name` when the folder is absolute; nothing for an
// empty or relative folder, which would name a file of the current folder.
std::optional<std::string> CandidateIn(std::string_view folder, std::string_view name) {
  // IsAbsolutePathText also rejects an empty folder, so an unset option or Windows value yields no
  // candidate.
  if (!IsAbsolutePathText(folder)) return std::nullopt;
  return MakePath(folder, name);
}

// CandidateIn when that file exists.
std::optional<std::string> ExistingIn(std::string_view folder, std::string_view name) {
  auto candidate = CandidateIn(folder, name);
  // A missing file drops the candidate, so callers can chain look-ups with `if (!found)`.
  if (candidate && !FileExists(*candidate)) candidate.reset();
  return candidate;
}

// The option of the find keys, when one holds it.
std::optional<std::string> RegistryOption(const AppContext& context, std::string_view name) {
  std::string value;
  // A failed call, including one on a null settings object, counts as no option. A successful call
  // with empty text counts as found, with an empty value.
  if (!context.settings->GetRegistryOptionStr(name, value)) return std::nullopt;
  return value;
}

}  // namespace

std::string GetSettingsFilePath() {
  return qob::common::MakePathN(qob::common::GetShellFolderPath("Common Documents").c_str(),
                                "Velmora", "VlmSettings.ini");
}

int ReadCallUrlLanguage(const std::string& path) {
  // The shared settings file holds data, not script: its values are read as
  // they stand.
  qob::common::CIniFile settings;
  settings.SetLiteralValues(true);
  // A missing or unreadable file falls back to language 1, as an empty value does below.
  if (!settings.Load(path)) return 1;
  const std::string value = settings.ReadKey("Options", "User_Language");
  if (value.empty()) return 1;
  // strtol reads base 10 and stops at the first non-digit: "3x" gives 3, and text with no leading
  // digits, such as "abc", gives 0, not the default 1.
  return static_cast<int>(std::strtol(value.c_str(), nullptr, 10));
}

bool IsAbsolutePathText(std::string_view path) { return qob::common::IsAbsolutePathText(path); }

std::string LocateSharedEngineFolder() { return qob::common::FindSharedEngineFolder(); }

std::string LocateCommonFilesDir(const AppContext& context) {
  // The registry-based shared engine folder wins. The settings file's option is used only when no
  // such folder exists, and only when it is absolute.
  if (std::string folder = LocateSharedEngineFolder(); !folder.empty()) return folder;
  std::string option = context.settings->ReadSettingsFileDataStr("Options", "CommonFilesDir");
  return IsAbsolutePathText(option) ? option : std::string();
}

void LocateProductFolders(AppContext& context) {
  // An option that exists but is empty stays empty. Only a missing option falls back to the
  // program folder.
  context.program_files_dir =
      RegistryOption(context, "ProgramFilesDir").value_or(context.program_folder);
  context.common_files_dir = LocateCommonFilesDir(context);
  // With no CommonFilesDir found, both fields name the same folder.
  if (context.common_files_dir.empty()) context.common_files_dir = context.program_files_dir;
}

bool LocateFilePath(const AppContext& context, std::string_view name, std::string& path) {
  // `path` is set to `name` first, so a failed search still leaves the bare name for the caller.
  path = std::string(name);
  if (name.empty()) return false;
  std::optional<std::string> found = ExistingIn(context.server_folder, name);
  if (!found) found = ExistingIn(context.program_folder, name);
  // Each pass stops as soon as an earlier step found the file, so the first hit in search order is
  // kept.
  for (const char* option : {"ProgramFilesDir", "CommonFilesDir"}) {
    if (found) break;
    if (auto folder = RegistryOption(context, option)) found = ExistingIn(*folder, name);
  }
  if (!found) found = ExistingIn(LocateCommonFilesDir(context), name);
  // When SystemRoot is not absolute, neither System nor System32 is searched.
  const std::string system_root = qob::common::GetWindowsValue("SystemRoot");
  for (const char* system : {"System", "System32"}) {
    if (found) break;
    if (IsAbsolutePathText(system_root)) found = ExistingIn(MakePath(system_root, system), name);
  }
  if (!found) return false;
  path = std::move(*found);
  return true;
}

std::string GetFileFormatPath(const AppContext& context, std::string_view format, int32_t ifaz_lng,
                              std::string_view module_name, std::string_view reg_var_name,
                              std::string_view alt_path) {
  // Any negative language, not only -1, takes the context's interface language.
  if (ifaz_lng < 0) ifaz_lng = context.ifaz_lng;
  // The interface language as the source of a direction whose target is 0.
  const std::string name = FormatDirection(format, MakeTrdLang(ifaz_lng, 0));
  const std::string module_folder = qob::common::GetModuleFolder(module_name);
  // This path beside the module is returned when every search fails, whether or not that file
  // exists.
  const std::string first = MakePath(module_folder, name);
  if (auto found = ExistingIn(module_folder, name)) return *found;
  if (auto found = ExistingIn(context.program_files_dir, name)) return *found;
  if (auto found = ExistingIn(context.common_files_dir, name)) return *found;
  if (!reg_var_name.empty()) {
    const std::string named = GetInterfaceVar(context, reg_var_name);
    // The variable holds a full file path rather than a folder, so it is used as it is once it is
    // absolute and present.
    if (IsAbsolutePathText(named) && FileExists(named)) return named;
  }
  if (!alt_path.empty()) {
    // Only the folder of `alt_path` is used; its own file name gives way to the formatted name.
    if (auto found = ExistingIn(qob::common::GetParentFolder(alt_path), name)) return *found;
  }
  return first;
}

std::string GetInterfaceVar(const AppContext& context, std::string_view name) {
  // For interface language 3 the suffix is "Interface3".
  const std::string suffix = "Interface" + std::to_string(context.ifaz_lng);
  const std::string key = context.settings->FindRegistryVar(name, suffix);
  // An empty key means no find key holds the variable, and no registry read is made.
  if (key.empty()) return {};
  return context.settings->ReadRegKeyStr(context.hkey_root, key, name);
}

std::string GetProductPath(const AppContext& context, int32_t app_type) {
  qob::common::CReadFromSettings store;
  // A negative interface language uses the acronym of language 1.
  const std::string acronym =
      qob::common::GetLangAcronymString(context.ifaz_lng < 0 ? 1 : context.ifaz_lng);
  for (const ProductExeRow& row : ProductExeTable()) {
    if (row.app_type != app_type) continue;
    for (const std::string& sub_key : ProductSubKeys(store, row.registry_root)) {
      // Only sub-keys of the row's family count. The first one with an absolute ProgramFilesDir
      // decides the result, and later rows are not tried.
      if (!IsOfFamily(sub_key, row)) continue;
      std::string folder;
      store.RegReadText(HKEY_LOCAL_MACHINE, MakePath(row.registry_root, sub_key), "ProgramFilesDir",
                        folder);
      if (!IsAbsolutePathText(folder)) continue;
      std::string executable(row.executable);
      constexpr std::string_view kLanguage = "%IfazLng%";
      // Only the first "%IfazLng%" in the executable name is replaced by the acronym.
      if (const size_t at = executable.find(kLanguage); at != std::string::npos)
        executable.replace(at, kLanguage.size(), acronym);
      return ProgramPathIn(folder, executable);
    }
  }
  // No matching row, or no family key with an absolute folder, gives an empty path.
  return {};
}

}  // namespace lingoport
