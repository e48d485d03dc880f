/*
 * Resolves deliverable and program names to absolute paths. The installation folders sit in one
 * function-local vector guarded by g_mutex. SetInstallationFolders replaces that vector and
 * InFolders scans it in order. LocateModule first asks the dynamic loader, without loading
 * anything, for a copy already in the process, then falls back to the folders. LocateModuleBeside
 * tries one more folder after that, and LoadLocatedModule loads whatever LocateModule found.
 * FolderOfLoadedFile and ProgramFolder cut a loaded file's path, or /proc/self/exe, down to its
 * folder.
 */
#include "platform/modules/locator.h"

#include <dlfcn.h>
#include <link.h>

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>

#include "platform/system/files.h"

namespace platform::modules {
namespace {

std::mutex g_mutex;
std::vector<std::string>& Folders() {
  static std::vector<std::string> folders;
  return folders;
}

// The first installation folder holding `file_name`.
std::string InFolders(std::string_view file_name) {
  // Empty names and names with a slash are refused, so "../x" cannot reach outside the listed
  // folders.
  if (file_name.empty() || file_name.find('/') != std::string_view::npos) return {};
  std::lock_guard lock(g_mutex);
  for (const std::string& folder : Folders()) {
    std::string path = folder;
    // Folders are never empty (SetInstallationFolders drops those), so back() is defined. "/opt/q"
    // plus "libqob.so" gives "/opt/q/libqob.so".
    if (path.back() != '/') path.push_back('/');
    path += file_name;
    if (system::IsRegularFile(path)) return path;
  }
  return {};
}

// The file of a library of that name already loaded in the process.
std::string LoadedFile(const std::string& file_name) {
  // RTLD_NOLOAD never loads: it only finds a library already in the process.
  void* handle = ::dlopen(file_name.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (!handle) return {};
  std::string path;
  struct link_map* map = nullptr;
  // Only an absolute l_name is taken; otherwise the result is empty and LocateModule falls back to
  // the folders.
  if (::dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name && map->l_name[0] == '/')
    path = map->l_name;
  ::dlclose(handle);
  return path;
}

std::string ProgramFile() {
  std::string buf(4096, '\0');
  // readlink writes no terminator and returns the byte count, so the buffer is cut to n.
  const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return {};
  buf.resize(static_cast<size_t>(n));
  return buf;
}

}  // namespace

void SetInstallationFolders(std::vector<std::string> folders) {
  // Entries are filtered before the lock is taken, so the lock covers only the swap.
  std::erase_if(folders, [](const std::string& f) { return f.empty() || f.front() != '/'; });
  std::lock_guard lock(g_mutex);
  Folders() = std::move(folders);
}

std::vector<std::string> InstallationFolders() {
  std::lock_guard lock(g_mutex);
  // Returns a copy, so callers iterate without holding the lock.
  return Folders();
}

std::string LocateModule(std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos) return {};
  const std::string file_name = ModuleFileName(name);
  if (std::string loaded = LoadedFile(file_name); !loaded.empty()) return loaded;
  return InFolders(file_name);
}

std::string LoadedModulePath(std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos) return {};
  return LoadedFile(ModuleFileName(name));
}

std::string LocateProgram(std::string_view file_name) { return InFolders(file_name); }

std::string LocateModuleBeside(std::string_view name, const std::string& beside) {
  if (std::string found = LocateModule(name); !found.empty()) return found;
  // Reached only when LocateModule found nothing; `beside` must be absolute, like the installation
  // folders.
  if (name.empty() || name.find('/') != std::string_view::npos || beside.empty() || beside.front() != '/')
    return {};
  std::string path = beside;
  if (path.back() != '/') path.push_back('/');
  path += ModuleFileName(name);
  return system::IsRegularFile(path) ? path : std::string();
}

std::string FolderOfLoadedFile(const void* address) {
  Dl_info info{};
  if (!address || ::dladdr(address, &info) == 0 || !info.dli_fname) return {};
  std::string file = info.dli_fname;
  if (file.empty()) {
    file = ProgramFile();  // the main program is reported without a name
  } else if (file.front() != '/') {
    char resolved[PATH_MAX];
    if (!::realpath(file.c_str(), resolved)) return {};
    file = resolved;
  }
  const size_t slash = file.rfind('/');
  // max(slash, 1) keeps the root: "/prog" gives "/", and "/opt/q/libx.so" gives "/opt/q".
  return slash == std::string::npos || file.empty() ? std::string() : file.substr(0, std::max<size_t>(slash, 1));
}

std::string ProgramFolder() {
  const std::string file = ProgramFile();
  const size_t slash = file.rfind('/');
  return slash == std::string::npos ? std::string() : file.substr(0, std::max<size_t>(slash, 1));
}

Module LoadLocatedModule(std::string_view name) {
  const std::string path = LocateModule(name);
  // An empty path gives a default, unloaded Module; LoadFile's error text is not collected.
  return path.empty() ? Module() : Module::LoadFile(path);
}

}  // namespace platform::modules
