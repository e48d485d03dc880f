// Finding and loading the setup script, the error file, and the requirement
// checks that precede every run.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/system/paths.h"
#include "qob/common/command_line.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/processes.h"
#include "qob/common/windows_values.h"
#include "qob/installer/command_text.h"
#include "qob/installer/ins_win_app.h"
#include "qob/installer/machine_root.h"

namespace qob::installer {

namespace fs = std::filesystem;

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// A file to load: it exists and is no folder.
bool IsLoadableFile(const std::string& path) {
  if (path.empty() || !common::FileExists(path)) return false;
  std::string native;
  std::error_code error;
  return common::NativePathOf(path, native) && !fs::is_directory(native, error);
}

// The first "*.ini" of the folder that is not a folder, in the order the
// file system lists them; empty when there is none. `any` tells whether
// anything matched at all.
std::string FirstIniFile(const std::string& folder, bool& any) {
  any = false;
  std::string native;
  if (!common::NativePathOf(folder, native)) return {};
  std::error_code error;
  fs::directory_iterator it(native, error), end;
  std::string first;
  for (; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() < 4 || !EqualsNoCase(std::string_view(name).substr(name.size() - 4), ".ini")) continue;
    any = true;
    std::error_code kind_error;
    if (first.empty() && !it->is_directory(kind_error)) {
      first = common::MakePath(folder, platform::system::FromNativePath(name));
    }
  }
  return first;
}

}  // namespace

// An uninstall log names programs to run and files and keys to delete, and
// the installer may run with more rights than whoever can edit the log: only
// a log that the running user (or root) owns and nobody else may write is
// taken.
bool CInsWinApp::IsTrustedLog(const std::string& path) const {
  std::string native;
  if (!common::NativePathOf(path, native)) return false;
  struct stat info {};
  if (::stat(native.c_str(), &info) != 0) return true;  // missing: the load fails anyway
  if (info.st_uid != ::geteuid() && info.st_uid != 0) return false;
  return (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool CInsWinApp::LoadSetupScript(const std::string& command_line) {
  std::string path = command_line;
  bool from_log_switch = false;
  if (HasSwitch(command_line, "/LOG", false) || HasSwitch(command_line, "/log", false)) {
    path = common::GetSwitchValue(command_line, "LOG");
    from_log_switch = true;
  }
  if (EqualsNoCase(path, "NONE")) return true;
  if (path.empty() || EqualsNoCase(path, "/INSTALL") || !IsLoadableFile(path)) {
    from_log_switch = false;
    path = common::MakePath(installer_folder_, common::ChangeExtension(installer_name_, ".ini"));
    if (!IsLoadableFile(path)) {
      bool any = false;
      const std::string pattern = common::MakePath(installer_folder_, "*.ini");
      const std::string first = FirstIniFile(installer_folder_, any);
      if (!any) {
        setup_script_path_ = "Can not find [" + pattern + "]";
        WriteErrorFile();
        return false;
      }
      if (!first.empty()) path = first;
    }
  }
  setup_script_path_ = path;
  if (from_log_switch && !IsTrustedLog(path)) {
    std::fprintf(stderr, "%s: refused: it may be changed by another user\n", path.c_str());
    WriteErrorFile();
    return false;
  }
  const bool loaded = setup_script_.Load(path);
  setup_script_.SetReadOnly(true);
  setup_script_.SetAutoRefresh(false);
  if (loaded) return true;
  WriteErrorFile();
  return false;
}

void CInsWinApp::WriteErrorFile() {
  const std::string path =
      common::MakePath(installer_folder_, common::ChangeExtension(installer_name_, ".err"));
  if (!MayChangePath(path, "error file")) return;
  std::string native;
  if (!common::NativePathOf(path, native)) return;
  // Made anew, never written through a link or into a FIFO left there.
  std::error_code error;
  fs::remove(native, error);
  const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return;
  std::string out;
  const auto line = [&out](const std::string& text) { out += text + "\r\n"; };
  line("Install name: " + installer_name_);
  line("Install root dir: " + installer_folder_);
  line("Command line: " + command_line_);
  line("Initialization file: " + setup_script_path_);
  line("Current user name: " + common::GetLogonUserName());
  static const char* const kFolders[19] = {
      "%StartupDir%",         "%StartMenuDir%",          "%MenuProgramsDir%",   "%DeskTopDir%",
      "%MyDocumentsDir%",     "%FavoritesDir%",          "%CookiesDir%",        "%CommonStartupDir%",
      "%CommonStartMenuDir%", "%CommonMenuProgramsDir%", "%CommonDeskTopDir%",  "%CommonDocumentsDir%",
      "%CommonFavoritesDir%", "%CommonCookiesDir%",      "%WinRootDir%",        "%WinSystemDir%",
      "%WinProgramFiles%",    "%WinCommonFiles%",        "%QuickLaunchDir%"};
  for (const char* name : kFolders) line(std::string(name) + ": " + vars_.GetVar(name));
  line("LoadIni LastError: " + std::to_string(setup_script_.GetLastError()));
  for (size_t done = 0; done < out.size();) {
    const ssize_t written = ::write(fd, out.data() + done, out.size() - done);
    if (written <= 0) break;
    done += static_cast<size_t>(written);
  }
  ::close(fd);
}

bool CInsWinApp::CheckRequirements() {
  InitInstallVars();
  if (std::atol(vars_.GetVar("%ExitInstall%").c_str()) != 0) {
    ShowMessage(vars_.GetVar("%IdsNoReqInstalled%"), 16);
    return false;
  }
  InitInstallOptions();
  ClearClosedPrograms();
  if (!CloseOpenApp("App")) return false;
  if (CanWriteRegistryRoots() && CanWriteTargetFolders()) return true;
  const std::string text =
      vars_.GetVar(common::IsAdministrator() ? "%IdsRunAsAdmin%" : "%IdsNoAdminRights%");
  if (!text.empty()) ShowMessage(text, 16);
  return false;
}

bool CInsWinApp::CanWriteRegistryRoot(common::HKEY root) { return common::CanWriteRegistry(root); }

bool CInsWinApp::CanWriteRegistryRoots() {
  // Every branch's roots are tested: which branch holds depends on choices
  // made later in the run.
  const bool evaluate = setup_script_.SetEvalConditions(false);
  std::set<long long> tested;
  bool ok = true;
  StringArray items;
  const auto test_line = [&](long long& root) {
    if (!items[0].empty()) root = std::atoll(items[0].c_str());
    if (root == 0 || tested.count(root)) return true;
    tested.insert(root);
    return CanWriteRegistryRoot(static_cast<common::HKEY>(root));
  };
  long long root = 0;
  for (int count = setup_script_.FindKeyList("RegistryKeys", "Key", items); ok && count >= 2;
       count = setup_script_.FindNextKeyList("Key", items)) {
    ok = test_line(root);
  }
  root = 0;
  for (int n = 1; ok; ++n) {
    if (setup_script_.FindKeyList("RegistryKeys", "Key" + std::to_string(n), items) < 2) break;
    ok = test_line(root);
  }
  setup_script_.SetEvalConditions(evaluate);
  return ok;
}

}  // namespace qob::installer
