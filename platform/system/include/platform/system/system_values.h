// The Windows values of the registry that the suite's helpers read.
//
// Programs of the suite read folders and owner details where Windows keeps
// them: Explorer's "Shell Folders" key (per user and for all users) and the
// "CurrentVersion" keys of both Windows families. EnsureSystemRegistryValues
// writes them into the registry store from the special folders
// (special_folders.h) and the user's passwd entry, once per registry root in
// a process and only where a value is absent, so a value that a script, an
// installer or a test set beforehand wins; a folder whose QOB_FOLDER_
// variable is set is written whatever the store held. Thread-safe.
#pragma once

#include <string_view>

#include "platform/api.h"
#include "platform/system/special_folders.h"

namespace platform::system {

// Explorer's folder key, under HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE.
inline constexpr const char* kShellFoldersKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
// The version keys of the two families, under HKEY_LOCAL_MACHINE.
inline constexpr const char* kWindowsCurrentVersionKey =
    "Software\\Microsoft\\Windows\\CurrentVersion";
inline constexpr const char* kWindowsNtCurrentVersionKey =
    "Software\\Microsoft\\Windows NT\\CurrentVersion";

// The special folder that gives Explorer's folder `name` ("AppData",
// "Personal", "Common Documents" ...; case ignored); false for other names.
PLATFORM_API bool ShellFolderId(std::string_view name, SpecialFolder& id);

// Writes the absent values for the registry root now in effect; does
// nothing when this process did so for that root already. Failures (no
// root, a corrupt hive) leave the values absent; readers then find nothing.
PLATFORM_API void EnsureSystemRegistryValues();

}  // namespace platform::system
