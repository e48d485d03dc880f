/*
 * Converts the program's path text to native paths and answers file-system questions with POSIX
 * calls. It checks existence (for wildcard names by listing the folder), creates and prunes folder
 * trees, probes writability, and reads free space and a volume number. It also locates a loaded
 * module or the running executable. FileExists pumps messages before each check, and
 * CreateFolderTree tests every level through it. IsFolderWritable creates any missing folders for
 * its probe and removes exactly those afterwards, innermost first.
 */
#include "qob/common/file_helpers.h"

#include <dirent.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstring>

#include "platform/modules/modules.h"
#include "platform/system/paths.h"
#include "platform/system/pump.h"
#include "platform/text/case_table.h"
#include "qob/common/path_text.h"
#include "qob/common/wildcard.h"

namespace qob::common {
namespace {

namespace sys = platform::system;

// The folder and last part of a native path ("a" gives "" and "a").
void SplitNative(const std::string& native, std::string& folder, std::string& name) {
  // "/a" gives "/" and "a"; "a/b/c" gives "a/b" and "c".
  const size_t slash = native.rfind('/');
  if (slash == std::string::npos) {
    folder.clear();
    name = native;
  } else {
    folder = slash == 0 ? "/" : native.substr(0, slash);
    name = native.substr(slash + 1);
  }
}

std::string ReadLink(const char* path) {
  std::string out(4096, '\0');
  const ssize_t n = readlink(path, out.data(), out.size());
  // A target that fills the whole buffer may have been cut off, so it counts as a failure, as does
  // an error.
  if (n <= 0 || static_cast<size_t>(n) >= out.size()) return {};
  out.resize(static_cast<size_t>(n));
  return out;
}

// The state handed to VisitObject through dl_iterate_phdr's void pointer.
struct ModuleSearch {
  std::string file_name;     // "libqob.so" or the name as given
  std::string given;         // the name as given
  std::string found;         // the native path of the first match
};

int VisitObject(dl_phdr_info* info, size_t, void* data) {
  auto* search = static_cast<ModuleSearch*>(data);
  if (!info->dlpi_name || !*info->dlpi_name) return 0;
  const std::string path = info->dlpi_name;
  // For a name with no slash, rfind gives npos and npos + 1 wraps to 0, so the whole name is the
  // base.
  const std::string base = path.substr(path.rfind('/') + 1);
  if (base == search->file_name || base == search->given) {
    search->found = path;
    // Returning nonzero stops dl_iterate_phdr at the first match.
    return 1;
  }
  return 0;
}

}  // namespace

bool NativePathOf(std::string_view path, std::string& native) {
  return sys::ToNativePath(path, native);
}

bool FileExists(std::string_view path) {
  sys::PumpMessages();
  std::string native;
  if (path.empty() || !NativePathOf(path, native)) return false;
  if (HasWildcards(path)) {
    std::string folder, pattern;
    SplitNative(native, folder, pattern);
    bool any = false;
    // The callback returns false, so listing stops at the first match. The pattern goes back to
    // system text form for ListMatching.
    ListMatching(folder, sys::FromNativePath(pattern), [&](const FolderEntry&) {
      any = true;
      return false;
    });
    return any;
  }
  struct stat st {};
  // lstat, so a symbolic link counts as existing even when its target is missing.
  return lstat(native.c_str(), &st) == 0;
}

namespace internal {

void CreateFolderTree(std::string_view path, std::vector<std::string>* created) {
  std::vector<std::string> missing;
  std::string current(path);
  // Walks up until a level exists. Texts of three characters or fewer are never tested or created.
  while (current.size() > 3 && !FileExists(current)) {
    missing.push_back(current);
    current = GetParentFolder(current);
  }
  // Creates outermost first, since mkdir makes one level at a time. A level that fails to convert
  // or be made is skipped, and the deeper levels then fail too.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    std::string native;
    if (!NativePathOf(*it, native)) continue;
    if (mkdir(native.c_str(), 0777) == 0 && created) created->push_back(native);
  }
}

}  // namespace internal

void CreateFolderTree(std::string_view path) { internal::CreateFolderTree(path, nullptr); }

namespace {

bool RemoveEmptyNativeTree(const std::string& folder) {
  bool empty = true;
  const bool listed = ListMatching(folder, "*", [&](const FolderEntry& entry) {
    if (entry.name == "." || entry.name == "..") return true;
    // Stops at the first entry that is a file or a folder that could not be emptied. Subfolders
    // removed before that point stay removed.
    if (!entry.is_folder || !RemoveEmptyNativeTree(entry.native_path)) {
      empty = false;
      return false;
    }
    return true;
  });
  // A folder that cannot be listed reports true and is left in place.
  if (!listed) return true;
  if (empty) rmdir(folder.c_str());
  return empty;
}

}  // namespace

bool RemoveEmptyFolderTree(std::string_view folder) {
  std::string native;
  if (!NativePathOf(folder, native)) return true;
  return RemoveEmptyNativeTree(native);
}

bool IsFolderWritable(std::string_view folder) {
  std::string native;
  if (folder.empty() || !NativePathOf(folder, native)) return false;
  std::vector<std::string> created;
  if (!FileExists(folder)) internal::CreateFolderTree(folder, &created);
  // For the root the probe is "/qobXXXXXX", not "//qobXXXXXX". mkostemp fills in the Xs.
  std::string name = (native == "/" ? std::string() : native) + "/qobXXXXXX";
  const int fd = mkostemp(name.data(), O_CLOEXEC);
  const bool writable = fd >= 0;
  if (writable) {
    close(fd);
    unlink(name.c_str());
  }
  for (auto it = created.rbegin(); it != created.rend(); ++it) rmdir(it->c_str());
  return writable;
}

bool GetDiskFreeBytes(std::string_view folder, uint64_t& free_bytes) {
  free_bytes = 0;
  std::string native;
  struct statvfs st {};
  if (!NativePathOf(folder, native) || statvfs(native.c_str(), &st) != 0) return false;
  // f_bavail is the blocks available to unprivileged users, counted in f_frsize units.
  free_bytes = static_cast<uint64_t>(st.f_bavail) * st.f_frsize;
  return true;
}

uint32_t GetVolumeSerial(std::string_view path) {
  std::string native;
  // A text with a drive letter followed by ":" takes the drive's folder from DriveFolder instead
  // of a converted path.
  if (path.size() >= 2 && path[1] == ':') {
    native = sys::DriveFolder(path[0]);
  } else if (!NativePathOf(path, native)) {
    return 0;
  }
  struct statvfs st {};
  if (native.empty() || statvfs(native.c_str(), &st) != 0) return 0;
  const uint64_t id = st.f_fsid;
  // Folds the 64-bit id into 32 bits by XOR-ing its high half into its low half.
  return static_cast<uint32_t>(id ^ (id >> 32));
}

std::string GetModulePath(std::string_view name) {
  std::string native;
  if (!name.empty()) {
    ModuleSearch search;
    search.given = std::string(name);
    std::string stem(name);
    // A ".dll" ending, in any case, is stripped before ModuleFileName builds the platform file
    // name. Both that name and the given name are matched against loaded objects.
    if (stem.size() > 4 && platform::text::EqualsNoCase(std::string_view(stem).substr(stem.size() - 4), ".dll"))
      stem.resize(stem.size() - 4);
    search.file_name = platform::modules::ModuleFileName(stem);
    dl_iterate_phdr(VisitObject, &search);
    native = search.found;
  }
  // With no name, or no match, falls back to the running executable's path.
  if (native.empty()) native = ReadLink("/proc/self/exe");
  return native.empty() ? std::string() : GetLongPath(sys::FromNativePath(native));
}

std::string GetModuleFolder(std::string_view name) { return GetParentFolder(GetModulePath(name)); }

}  // namespace qob::common
