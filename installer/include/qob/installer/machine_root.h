// The machine root: a folder that stands for a whole machine, so that an
// installer run (a test's, or a trial run) writes nothing outside it.
//
// ApplyMachineRoot points the registry store, drive C:, every special
// folder and the temporary folder below the root (C/Windows, C/Program
// Files, C/Users/<user>/..., C/Temp, registry/) and sets QOB_MACHINE_ROOT,
// which the programs the installer starts inherit; a restart request then
// only leaves the marker file "restart-requested" in the root. Without a
// root everything is the machine's own. Process-wide; call before any pool
// or settings store is made, on the main thread.
#pragma once

#include <string>
#include <string_view>

namespace qob::installer {

inline constexpr const char* kMachineRootVariable = "QOB_MACHINE_ROOT";
inline constexpr const char* kRestartMarker = "restart-requested";

// Lays the root out and points the process at it; `root` must be a native
// absolute path. False (nothing changed) for a relative or empty path or a
// root that cannot be created.
bool ApplyMachineRoot(const std::string& root);

// The root in force (QOB_MACHINE_ROOT), native, without a trailing "/";
// empty when none.
std::string MachineRoot();

// Whether a step may create, write or delete `path` (a path text): always
// without a root; with one, only when the path's final target lies inside
// the root: its native form is followed link by link, a link whose target
// does not exist yet included (a writer would create that target), so a
// link that leads outside refuses the path; links that loop refuse it too.
// A refusal is written to the error stream naming `step` and the path.
bool MayChangePath(std::string_view path, std::string_view step);

// Whether `path` is `folder` or lies below it (both path texts, each judged
// by its final target as MayChangePath says, ".." resolved after the links
// before it). False when either is empty, has no native form or holds links
// that loop.
bool IsPathWithin(std::string_view path, std::string_view folder);

}  // namespace qob::installer
