// File operations deferred to the next start of the system.
//
// A program that cannot replace or delete a file in use registers the
// operation for the next start, where Windows programs register it: the
// multi-text value "PendingFileRenameOperations" of
// HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control\Session Manager, a
// list of pairs "\??\<source>" NUL "\??\<target>" NUL (an empty target:
// delete the source), closed by one more NUL. Paths are system path texts
// (Windows form through the drive map, or native).
//
// ApplyPendingFileOperations performs the pairs, as the system does at its
// start; a boot-time service runs it (tools/apply_pending). Thread-safe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/api.h"

namespace platform::system {

inline constexpr const char* kSessionManagerKey =
    "SYSTEM\\CurrentControlSet\\Control\\Session Manager";
inline constexpr const char* kPendingOperationsValue = "PendingFileRenameOperations";
// The prefix of every path in the list.
inline constexpr std::string_view kPendingPathPrefix = "\\??\\";

// One pair of the list, as stored (with its "\??\" prefixes).
struct PendingOperation {
  std::string source;
  std::string target;  // empty: delete the source
};

// The pairs of the value's data, in order. The walk stops at an empty
// source (the list's end) or at the end of the data; a source whose target
// string is missing (the data ends first) is left out, so it is never taken
// for a deletion. Linear in the data.
PLATFORM_API std::vector<PendingOperation> ParsePendingOperations(std::string_view data);

// Appends the pair (source, target; an empty target deletes) to the list,
// in one change under the hive's lock: the system's delayed move. False,
// with `error` set, when it could not be recorded.
PLATFORM_API bool ScheduleOperationAtRestart(std::string_view source, std::string_view target,
                                             std::string* error = nullptr);

// Takes the list out of the registry (the value is deleted in the same
// locked change) and performs its pairs in order: a move replaces an
// existing target; a deletion removes a file or an empty folder. Each
// failure adds a line to `failures`. True when every pair was performed
// (also for an empty or missing list).
PLATFORM_API bool ApplyPendingFileOperations(std::vector<std::string>* failures = nullptr);

}  // namespace platform::system
