// Windows values of the registry, and whether a hive can be written.
// Thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "qob/common/api.h"
#include "qob/common/registry_helpers.h"

namespace qob::common {

// True when a key can be created under the hive, a text written into it and
// read back, and the key deleted again. Leaves no trace whatever the
// result, unless deleting the test key fails.
QOB_COMMON_API bool CanWriteRegistry(HKEY hive);

// A text value of HKEY_LOCAL_MACHINE's version keys:
// "Software\Microsoft\Windows NT\CurrentVersion" for names holding "RegisteredOwner",
// "RegisteredOrganization" or "SystemRoot" on the NT family,
// "Software\Microsoft\Windows\CurrentVersion" otherwise ("ProgramFilesDir",
// "CommonFilesDir" ...); empty when missing. The registry store is given
// these values once per root (platform/system/system_values.h).
QOB_COMMON_API std::string GetWindowsValue(std::string_view name);

// The scheduled-tasks folder ("TasksFolder" of SchedulingAgent) with its
// %VARIABLE% references expanded from the environment; empty when missing.
QOB_COMMON_API std::string GetTaskSchedulerFolder();

// `text` with each %NAME% of a set environment variable replaced by its
// value (Windows-1252); unknown references and a lone "%" stay as written.
QOB_COMMON_API std::string ExpandEnvironmentText(std::string_view text);

}  // namespace qob::common
