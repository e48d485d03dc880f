// The temporary folder, deleting files and folder trees with the installer's
// shared-file counts, and replacement or deletion at the next start.
//
// Paths are system path texts as in path_text.h. Every deletion asks the
// deletion guard (deletion_guard.h) first. Deleting waits between attempts
// on the process-wide clock and pumps messages meanwhile (see
// processes.h), so callers tolerate re-entry. Nothing here throws.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "qob/common/api.h"

namespace qob::common {

// DeleteFiles flags.
inline constexpr uint32_t kDeleteNormal = 0x1;       // plain deletion
inline constexpr uint32_t kDeleteShared = 0x2;       // release one shared reference first
inline constexpr uint32_t kDeleteSharedAlso = 0x4;   // as kDeleteShared
inline constexpr uint32_t kDeleteForce = 0x10;       // with 2 or 4: release nothing, delete
inline constexpr uint32_t kDeleteReset = 0x20;       // drop every shared reference first
inline constexpr uint32_t kDeleteKeepFolder = 0x100; // wildcard: keep the emptied folder

// Deletes a file, or with "*" / "?" in its last part every matching file of
// the folder and of its sub-folders whose names match, then the folder when
// it became empty (unless kDeleteKeepFolder). A shared file (2 or 4) stays
// while references remain. A file that resists three attempts a second
// apart is registered for deletion at the next start, and
// `*restart_needed` (when not null) becomes 1 unless it is the running
// program's own file. Links are deleted themselves, never followed.
// Folders are walked by their native names, so a name without a
// Windows-1252 form is deleted too (a file of such a name that resists is
// left and reported; no restart can name it).
// True when nothing is left to do now (deleted, still referenced, or not
// there); false for a file left (until restart or for good), and for a
// path the deletion guard refuses (nothing is deleted then).
QOB_COMMON_API bool DeleteFiles(std::string_view path, uint32_t flags, int* restart_needed = nullptr);

// Registers the replacement of `source` by `target` ("NUL": its deletion)
// at the next start, in the section "[rename]" (CWinInit). True when it was
// recorded.
QOB_COMMON_API bool RenameAtReboot(std::string_view target, std::string_view source);

// A writable folder for temporary files, which exists when returned: the
// first set of TEMP, Temp and TMPDIR; else "Temp" below the "Local
// Settings" shell folder (NT family, or a profile list); else "Temp" below
// the system root; else "/tmp", untested.
QOB_COMMON_API std::string GetTempFolder();

// Test seam: the function that removes one file (native path; true when
// removed). Empty restores unlink. Process-wide.
using RemoveFileFunction = std::function<bool(const std::string& native_path)>;
QOB_COMMON_API void SetRemoveFileFunction(RemoveFileFunction remove);

}  // namespace qob::common
