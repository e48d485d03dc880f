// Files and folders by path text.
//
// Paths are Windows-1252 texts as in path_text.h; every file access maps
// them to native paths through platform/system's ToNativePath, so
// "C:\..." goes through the drive map and native paths pass unchanged. A
// path that cannot be mapped (an unmapped drive, a network path) is one that
// does not exist. Nothing here throws or shows a message.
//
// FileExists, and through it CreateFolderTree and IsFolderWritable, runs the
// message pump (platform/system/pump.h) before each test, so a GUI's
// handlers may run inside them; callers tolerate that re-entry.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "qob/common/api.h"

namespace qob::common {

// True when the path exists (a folder too; a link counts itself). A path
// with "*" or "?" exists when any entry of its folder matches its last part
// ("." and ".." included, as the system lists them). Pumps messages first,
// also for an empty path, which gives false.
QOB_COMMON_API bool FileExists(std::string_view path);

// Creates every missing folder of the path, outermost first. Failures are
// not reported.
QOB_COMMON_API void CreateFolderTree(std::string_view path);

// Removes the folder and its sub-folders when no file lies anywhere below
// it, and then gives true; a folder that cannot be listed (a missing one)
// gives true. A file (or a link) below gives false, and the folder stays
// with those sub-folders that were listed before it and held nothing.
QOB_COMMON_API bool RemoveEmptyFolderTree(std::string_view folder);

// True when a new file can be created in the folder (it is created for the
// test when missing). The test file is removed, and so are the folders the
// test created; a folder that existed before stays, empty or not.
QOB_COMMON_API bool IsFolderWritable(std::string_view folder);

// The free bytes available to the caller on the folder's file system;
// false, with 0, when it cannot be asked.
QOB_COMMON_API bool GetDiskFreeBytes(std::string_view folder, uint64_t& free_bytes);

// A 32-bit number identifying the file system of the path (of the drive's
// mapped folder for "X:..." paths); 0 when unreadable.
QOB_COMMON_API uint32_t GetVolumeSerial(std::string_view path);

// The path of a loaded module's file: of the running program for an empty
// name; else of the loaded object whose file name is `name` or, for a
// deliverable name such as "Qob" or "Qob.dll", its library file name
// (libqob.so). A name that is not loaded gives the program's file. Empty
// when the system tells nothing.
QOB_COMMON_API std::string GetModulePath(std::string_view name);

// GetParentFolder of GetModulePath.
QOB_COMMON_API std::string GetModuleFolder(std::string_view name);

// The native path of a path text; false when it cannot be mapped.
QOB_COMMON_API bool NativePathOf(std::string_view path, std::string& native);

namespace internal {
// CreateFolderTree that reports the native paths of the folders it created,
// outermost first.
void CreateFolderTree(std::string_view path, std::vector<std::string>* created);
}  // namespace internal

}  // namespace qob::common
