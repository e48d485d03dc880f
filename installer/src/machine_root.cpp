/*
 * Builds a Windows-style folder tree under a chosen root and points the process at it.
 * ApplyMachineRoot resolves the root, creates drive C's special folders and a registry folder, and
 * exports their paths in environment variables. It also maps drive C and installs a restart hook
 * that writes a marker file. MachineRoot reads the root back from the environment, so it is empty
 * until ApplyMachineRoot succeeds or a parent process set the variable. MayChangePath refuses
 * paths whose link-resolved target lies outside that root, using ResolveLinks and the
 * component-wise IsWithin.
 */
#include "qob/installer/machine_root.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <deque>
#include <fstream>
#include <optional>
#include <system_error>

#include "platform/system/paths.h"
#include "platform/system/process.h"
#include "platform/system/special_folders.h"
#include "qob/common/processes.h"

namespace qob::installer {

namespace fs = std::filesystem;
namespace sys = platform::system;

namespace {

// A user name that cannot leave its folder.
std::string SafeUserName() {
  // Separators and NUL become "_", so "a/b" gives "a_b"; an empty name, "." or ".." becomes
  // "user", keeping the folder one level under Users.
  std::string name = common::GetLogonUserName();
  for (char& c : name) {
    if (c == '/' || c == '\\' || c == '\0') c = '_';
  }
  if (name.empty() || name == "." || name == "..") name = "user";
  return name;
}

// Links followed in one path before it counts as a loop, as the system
// counts them.
constexpr int kMaxLinks = 40;

// The path's final target (`path` absolute): each part in turn, link by
// link, so that a link whose target does not exist yet (which a writer would
// create) is judged by that target and not by its own name. The parts past
// the first one that does not exist are taken as text; ".." steps back from
// what the parts before it resolved to. Empty when links loop or cannot be
// read.
std::optional<fs::path> ResolveLinks(const fs::path& path) {
  const fs::path parts = path.relative_path();
  std::deque<fs::path> pending(parts.begin(), parts.end());
  fs::path resolved = "/";
  bool missing = false;
  int links = 0;
  // Parts are consumed from the front, and a link's target parts are pushed onto the front, so
  // they are resolved before the rest of the original path.
  while (!pending.empty()) {
    const fs::path part = std::move(pending.front());
    pending.pop_front();
    if (part.empty() || part == ".") continue;
    // ".." takes the parent of what is resolved so far, not of the text, and stays at "/" at the
    // top.
    if (part == "..") {
      resolved = resolved.parent_path();
      continue;
    }
    fs::path next = resolved / part;
    struct stat info {};
    // Once a part is missing, every later part is appended without lstat.
    if (missing || ::lstat(next.c_str(), &info) != 0) {
      missing = true;
      resolved = std::move(next);
      continue;
    }
    if (!S_ISLNK(info.st_mode)) {
      resolved = std::move(next);
      continue;
    }
    // Example: a link /r/a pointing to "b" puts "b" ahead of the remaining parts and resolves from
    // /r, while an absolute target restarts from "/".
    if (++links > kMaxLinks) return std::nullopt;
    std::error_code error;
    const fs::path target = fs::read_symlink(next, error);
    if (error || target.empty()) return std::nullopt;
    if (target.is_absolute()) resolved = "/";
    const fs::path target_parts = target.relative_path();
    pending.insert(pending.begin(), target_parts.begin(), target_parts.end());
  }
  return resolved;
}

// Whole components are compared, so /a/bc is not within /a/b, and a path equal to the root counts
// as within.
bool IsWithin(const fs::path& path, const fs::path& root) {
  auto p = path.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++p) {
    if (r->empty()) continue;  // a trailing "/" of the root
    if (p == path.end() || *p != *r) return false;
  }
  return true;
}

}  // namespace

bool ApplyMachineRoot(const std::string& root_text) {
  // Only an absolute root is accepted; the error from create_directories is checked after link
  // resolution, along with resolution's own failures.
  if (root_text.empty() || root_text[0] != '/') return false;
  std::error_code error;
  fs::create_directories(root_text, error);
  // The stored root is the resolved folder, the same form ResolveLinks gives the paths later
  // compared against it.
  const std::optional<fs::path> resolved_root = ResolveLinks(fs::path(root_text).lexically_normal());
  if (error || !resolved_root || !fs::is_directory(*resolved_root)) return false;
  const fs::path& root = *resolved_root;

  const fs::path c = root / "C";
  const fs::path user = c / "Users" / SafeUserName();
  const fs::path common = c / "Users" / "All Users";
  const struct {
    sys::SpecialFolder id;
    fs::path folder;
  } folders[] = {
      {sys::SpecialFolder::kSystemRoot, c / "Windows"},
      {sys::SpecialFolder::kProgramFiles, c / "Program Files"},
      {sys::SpecialFolder::kCommonFiles, c / "Program Files" / "Common Files"},
      {sys::SpecialFolder::kTemp, c / "Temp"},
      {sys::SpecialFolder::kAppData, user / "AppData" / "Roaming"},
      {sys::SpecialFolder::kLocalAppData, user / "AppData" / "Local"},
      {sys::SpecialFolder::kLocalSettings, user / "Local Settings"},
      {sys::SpecialFolder::kDocuments, user / "Documents"},
      {sys::SpecialFolder::kDesktop, user / "Desktop"},
      {sys::SpecialFolder::kStartMenu, user / "Start Menu"},
      {sys::SpecialFolder::kPrograms, user / "Start Menu" / "Programs"},
      {sys::SpecialFolder::kStartup, user / "Start Menu" / "Programs" / "Startup"},
      {sys::SpecialFolder::kFavorites, user / "Favorites"},
      {sys::SpecialFolder::kCookies, user / "Cookies"},
      {sys::SpecialFolder::kCommonDocuments, common / "Documents"},
      {sys::SpecialFolder::kCommonStartMenu, common / "Start Menu"},
      {sys::SpecialFolder::kCommonPrograms, common / "Start Menu" / "Programs"},
      {sys::SpecialFolder::kCommonStartup, common / "Start Menu" / "Programs" / "Startup"},
  };
  // Each folder is created before its variable is exported, and overwrite is requested so any
  // inherited value is replaced.
  for (const auto& [id, folder] : folders) {
    fs::create_directories(folder, error);
    if (error) return false;
    // The variables win over everything and reach the programs started
    // from here.
    setenv(sys::SpecialFolderVariable(id), folder.c_str(), 1);
  }
  fs::create_directories(root / "registry", error);
  if (error) return false;
  setenv("QOB_REGISTRY_ROOT", (root / "registry").c_str(), 1);
  setenv("TMPDIR", (c / "Temp").c_str(), 1);
  setenv("TEMP", (c / "Temp").c_str(), 1);
  setenv(kMachineRootVariable, root.c_str(), 1);
  sys::SetDriveFolder('C', c.string());

  const std::string marker = (root / kRestartMarker).string();
  // The hook truncates the marker file and writes one line, returning true only if the stream is
  // still good afterwards.
  sys::SetRestartHook([marker] {
    std::ofstream out(marker, std::ios::binary | std::ios::trunc);
    out << "restart\n";
    return static_cast<bool>(out);
  });
  return true;
}

std::string MachineRoot() {
  const char* root = std::getenv(kMachineRootVariable);
  // An unset or relative value means no root; trailing slashes are dropped but "/" alone is kept,
  // so "/m//" gives "/m".
  if (!root || root[0] != '/') return {};
  std::string text = root;
  while (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

bool IsPathWithin(std::string_view path, std::string_view folder) {
  std::string native_path, native_folder;
  if (path.empty() || folder.empty()) return false;
  if (!sys::ToNativePath(path, native_path) || !sys::ToNativePath(folder, native_folder)) return false;
  std::error_code error;
  // Relative inputs are made absolute against the current directory before both sides are
  // resolved; any conversion or resolution failure answers false.
  const fs::path absolute = fs::absolute(fs::path(native_path), error);
  if (error) return false;
  const fs::path container = fs::absolute(fs::path(native_folder), error);
  if (error) return false;
  const std::optional<fs::path> target = ResolveLinks(absolute);
  const std::optional<fs::path> resolved_folder = ResolveLinks(container);
  return target && resolved_folder && IsWithin(*target, *resolved_folder);
}

bool MayChangePath(std::string_view path, std::string_view step) {
  const std::string root = MachineRoot();
  // Without a machine root every path may change; otherwise a refusal names the step on stderr.
  if (root.empty()) return true;
  const bool inside = IsPathWithin(path, root);
  if (!inside) {
    std::fprintf(stderr, "%.*s: refused to change %.*s outside the machine root %s\n",
                 static_cast<int>(step.size()), step.data(), static_cast<int>(path.size()),
                 path.data(), root.c_str());
  }
  return inside;
}

}  // namespace qob::installer
