// What Windows programs share through the registry about files: the
// reference counts of shared files (SharedDLLs) and the search folders of a
// program (App Paths), both under HKEY_LOCAL_MACHINE.
//
// A shared file's count is a REG_DWORD value of
// "SOFTWARE\Microsoft\Windows\CurrentVersion\SharedDLLs" named by the
// file's path as given (there are no short names here, so a file has one
// value). A program's App Paths entry is the key
// "SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths\<file name>" with the
// program's path as its default value and a ";"-separated folder list in
// "Path". Values are read whole. Each call that reads and then changes a
// count or a list does so in one group under the hive's lock (EditHive), so
// processes calling at once never lose each other's changes. Thread-safe;
// separate calls are not atomic together.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "qob/common/api.h"

namespace qob::common {

inline constexpr const char* kSharedDllsKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs";
inline constexpr const char* kAppPathsKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths";

// Raises the file's count by one (to 1 when the file does not exist yet or
// has no count) and returns the new count.
QOB_COMMON_API uint32_t AddSharedDllRef(std::string_view path);

// The stored count, 0 when none.
QOB_COMMON_API uint32_t GetSharedDllRef(std::string_view path);

// Lowers the count by one and returns what remains; the value is deleted
// when nothing remains. A stored count of 0 or below (as a signed number)
// is the last reference. For a file that no longer exists the value is
// deleted whatever it held, and the result is 0; 0 also without a value.
QOB_COMMON_API uint32_t ReleaseSharedDllRef(std::string_view path);

// Drops every reference of the file: its value is deleted.
QOB_COMMON_API void DropSharedDllRefs(std::string_view path);

// Adds `folder` to the program's App Paths list unless the list holds it
// (compared normalised); a program without an entry gets one. A list that
// exists but cannot be read as text is left alone.
QOB_COMMON_API void AddAppPathFolder(std::string_view program, std::string_view folder);

// Removes `folder` from the list ("*.*" empties it); an entry whose list
// becomes empty is deleted.
QOB_COMMON_API void RemoveAppPathFolder(std::string_view program, std::string_view folder);

// Deletes the program's entry when its default value begins with `program`
// (case ignored); an entry of another program of the same name stays.
QOB_COMMON_API void RemoveAppPathEntry(std::string_view program);

// True when the ";"-separated list holds the folder, both normalised:
// upper-cased, leading quotes, dots, commas, semicolons and blanks removed,
// trailing separators, quotes, dots, commas, semicolons and blanks removed.
QOB_COMMON_API bool PathListContains(std::string_view list, std::string_view folder);

}  // namespace qob::common
