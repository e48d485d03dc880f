// The file half of the deletion guard.
#include <limits.h>
#include <stdlib.h>

#include <cstdlib>
#include <mutex>
#include <set>
#include <string_view>
#include <vector>

#include "platform/system/paths.h"
#include "platform/system/special_folders.h"
#include "qob/common/deletion_guard.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "qob/common/shell_folders.h"
#include "qob/common/wildcard.h"
#include "qob/common/windows_values.h"

namespace qob::common {
namespace {

namespace sys = platform::system;

// The shell folders by their Explorer names; each also has a Common form.
constexpr const char* kShellFolderNames[] = {
    "Personal", "Desktop", "Start Menu", "Programs", "Startup", "AppData",
    "Local Settings", "Favorites", "Cookies", "Documents", "Local AppData",
};

// The system's own trees below "/": nothing inside them is the suite's to
// empty unless the suite owns the folder ("lib" stands for every /lib*).
constexpr std::string_view kSystemTrees[] = {"usr", "etc", "var", "boot", "opt", "srv", "bin",
                                             "sbin", "proc", "sys", "dev", "run"};

struct TestRoots {
  std::mutex mutex;
  std::vector<std::string> folders;
};

TestRoots& TheTestRoots() {
  static auto* roots = new TestRoots;  // never destroyed: usable at exit
  return *roots;
}

bool Refuse(std::string* reason, std::string_view path, const char* why) {
  if (reason) *reason = "refused to delete \"" + std::string(path) + "\": " + why;
  return false;
}

// "%Name%": a "%" and a later "%" with a name between them that holds no
// separator or blank.
bool HoldsVariable(std::string_view path) {
  for (size_t open = path.find('%'); open != std::string_view::npos; open = path.find('%', open + 1)) {
    const size_t close = path.find('%', open + 1);
    if (close == std::string_view::npos) return false;
    const std::string_view name = path.substr(open + 1, close - open - 1);
    if (!name.empty() && name.find_first_of("\\/ \t") == std::string_view::npos) return true;
  }
  return false;
}

bool HoldsParentPart(std::string_view path) {
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    std::string_view part = path.substr(start, end - start);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    if (part == "..") return true;
    start = end + 1;
  }
  return false;
}

// Whether a part of the path between two separators is empty or blanks
// alone ("Shared//*.*", "Shared/ /x"): what an empty variable leaves in the
// middle of a path. Only a leading separator, which starts an absolute
// path, and a trailing one, which marks a folder, stand alone.
bool HoldsEmptyPart(std::string_view path) {
  size_t start = 0;
  while (start < path.size()) {
    size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) ++end;
    if (end == path.size()) break;
    const std::string_view part = path.substr(start, end - start);
    if (start > 0 && part.find_first_not_of(" \t") == std::string_view::npos) return true;
    start = end + 1;
  }
  return false;
}

// The native path with "." parts and repeated or trailing "/" dropped, and
// links resolved when it exists.
std::string Resolved(const std::string& native) {
  char buf[PATH_MAX];
  if (realpath(native.c_str(), buf)) return buf;
  std::string out;
  size_t start = 0;
  while (start <= native.size()) {
    size_t end = native.find('/', start);
    if (end == std::string::npos) end = native.size();
    const std::string part = native.substr(start, end - start);
    if (!part.empty() && part != ".") out += "/" + part;
    start = end + 1;
  }
  return out.empty() ? "/" : out;
}

void AddFolder(std::set<std::string>& folders, std::string_view text) {
  std::string native;
  if (!text.empty() && NativePathOf(text, native) && sys::IsNativePath(native))
    folders.insert(Resolved(native));
}

// `folder` joined with `name`; empty when the folder is.
std::string JoinPath(const std::string& folder, std::string_view name) {
  return folder.empty() ? std::string() : sys::JoinPath(folder, name);
}

// Whether the resolved folder lies in one of the system's own trees.
bool InSystemTree(const std::string& resolved) {
  const size_t end = resolved.find('/', 1);
  const std::string_view top = std::string_view(resolved).substr(1, end == std::string::npos ? end : end - 1);
  if (top.starts_with("lib")) return true;
  for (std::string_view tree : kSystemTrees)
    if (top == tree) return true;
  return false;
}

// The folders the suite owns, resolved: its installation and shared engine
// folders, its settings and data folders, the temporary folders and the
// test roots.
std::set<std::string> SuiteFolders() {
  std::set<std::string> folders;
  AddFolder(folders, JoinPath(GetWindowsValue("ProgramFilesDir"), "Velmora"));
  AddFolder(folders, JoinPath(GetWindowsValue("CommonFilesDir"), "Velmora Shared"));
  AddFolder(folders, JoinPath(GetShellFolderPath("Common Documents"), "Velmora"));
  for (sys::SpecialFolder id : {sys::SpecialFolder::kAppData, sys::SpecialFolder::kLocalAppData}) {
    const std::string base = sys::SpecialFolderPath(id);
    if (!base.empty()) AddFolder(folders, sys::FromNativePath(base + "/velmora"));
  }
  AddFolder(folders, sys::FromNativePath(sys::SpecialFolderPath(sys::SpecialFolder::kTemp)));
  for (const char* variable : {"TEMP", "Temp", "TMP", "TMPDIR"}) {
    if (const char* value = std::getenv(variable)) AddFolder(folders, sys::FromNativePath(value));
  }
  AddFolder(folders, "/tmp");
  AddFolder(folders, "/var/tmp");
  TestRoots& roots = TheTestRoots();
  std::lock_guard lock(roots.mutex);
  for (const std::string& root : roots.folders) AddFolder(folders, root);
  return folders;
}

bool InsideAny(const std::string& resolved, const std::set<std::string>& folders) {
  for (const std::string& folder : folders) {
    if (folder == "/" || folder.empty()) continue;
    if (resolved == folder || (resolved.size() > folder.size() && resolved.starts_with(folder) &&
                               resolved[folder.size()] == '/'))
      return true;
  }
  return false;
}


// The folders whose contents no outside text may wipe.
std::set<std::string> ProtectedFolders() {
  std::set<std::string> folders;
  const std::string system_root = GetWindowsValue("SystemRoot");
  AddFolder(folders, system_root);
  if (!system_root.empty()) AddFolder(folders, MakePath(system_root, "System32"));
  AddFolder(folders, GetWindowsValue("ProgramFilesDir"));
  AddFolder(folders, GetWindowsValue("CommonFilesDir"));
  for (const char* variable : {"TEMP", "Temp", "TMP", "TMPDIR", "HOME"}) {
    if (const char* value = std::getenv(variable)) AddFolder(folders, sys::FromNativePath(value));
  }
  AddFolder(folders, "/tmp");
  AddFolder(folders, "/var/tmp");
  size_t count = 0;
  const sys::SpecialFolder* all = sys::AllSpecialFolders(count);
  for (size_t i = 0; i < count; ++i) AddFolder(folders, sys::FromNativePath(sys::SpecialFolderPath(all[i])));
  for (const char* name : kShellFolderNames) {
    AddFolder(folders, GetShellFolderPath(name));
    AddFolder(folders, GetShellFolderPath(std::string("Common ") + name));
  }
  return folders;
}

bool IsRoot(std::string_view path) {
  const std::string trimmed = RemoveTrailingSlash(path);
  if (trimmed.empty() || trimmed == "/") return true;
  return trimmed.size() == 2 && trimmed[1] == ':';
}

}  // namespace

bool IsDeletablePath(std::string_view path, bool whole_folder, std::string* reason) {
  if (HoldsVariable(path)) return Refuse(reason, path, "it holds an unexpanded variable");
  if (HoldsParentPart(path)) return Refuse(reason, path, "it holds a \"..\" part");
  if (HoldsEmptyPart(path))
    return Refuse(reason, path, "it holds an empty part (an empty variable?)");
  if (IsRoot(path)) return Refuse(reason, path, "it names a root");
  const bool wildcard = HasWildcards(GetFileName(path));
  if (!whole_folder && !wildcard) return true;
  const std::string folder = wildcard ? GetParentFolder(path) : std::string(path);
  if (IsRoot(folder)) return Refuse(reason, path, "its folder is a root");
  std::string native;
  if (!NativePathOf(folder, native) || !sys::IsNativePath(native))
    return Refuse(reason, path, "its folder is not an absolute path");
  const std::string resolved = Resolved(native);
  if (resolved == "/") return Refuse(reason, path, "its folder is a root");
  if (resolved.find('/', 1) == std::string::npos)
    return Refuse(reason, path, "its folder lies directly below the root");
  if (ProtectedFolders().count(resolved))
    return Refuse(reason, path, "its folder is a system or shell folder");
  if (InSystemTree(resolved) && !InsideAny(resolved, SuiteFolders()))
    return Refuse(reason, path, "its folder lies in the system's own folders");
  return true;
}

void SetDeletionTestRoot(std::string_view folder) {
  TestRoots& roots = TheTestRoots();
  std::lock_guard lock(roots.mutex);
  roots.folders.clear();
  if (!folder.empty()) roots.folders.emplace_back(folder);
}

}  // namespace qob::common
