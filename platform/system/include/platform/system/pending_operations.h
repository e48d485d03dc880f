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
// in one change under the hive's lock: the system's delayed move. A path
// given with its "\??\" prefix keeps that one prefix. Refused (false, with
// `error` set): an empty source, a path holding NUL (it would shift every
// later string of the list), a path that is empty after its prefix, or a
// list that could not be recorded.
PLATFORM_API bool ScheduleOperationAtRestart(std::string_view source, std::string_view target,
                                             std::string* error = nullptr);

// Appends the pair to the value's data as ScheduleOperationAtRestart does
// (the list is cut to its pairs first, then closed again), for callers that
// edit the list inside a group of their own (EditHive). Same refusals; false
// leaves `data` unchanged.
PLATFORM_API bool AppendPendingOperation(std::string& data, std::string_view source,
                                         std::string_view target, std::string* error = nullptr);

// Performs the listed pairs in order, as the system does at its start: a
// move replaces an existing target; a deletion removes a file or an empty
// folder (one already gone counts as done). Each pair leaves the list only
// once it was performed; a pair that fails stays listed for the next run and
// adds a line to `failures`. True when every pair was performed (also for
// an empty or missing list).
//
// Killed part-way, the next run performs the rest and nothing twice: the
// run keeps a journal beside the hives (<registry root>/
// PendingFileRenameOperations.journal, under its own lock, so one run at a
// time) that marks each pair before and after it is performed; a pair
// marked only as started counts as done when its effect is there (the
// source gone and, for a move, the target present). Pairs scheduled while
// a run goes on stay listed for the next one.
PLATFORM_API bool ApplyPendingFileOperations(std::vector<std::string>* failures = nullptr);

}  // namespace platform::system
