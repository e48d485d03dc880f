// The file and folder steps: the copy and move of the script's file lines
// with the write test of their target folders, the [CreateDir] folders, and
// the removal of installed and temporary files.
//
// Each step reads the script in hand of the run context, moves its progress
// window and keeps nothing between calls; what the copy step changes on disk
// goes into the context's copy journal, so that a failed install can undo
// it. Every path passes the deletion guard (for a removal) and the machine
// root first; a refusal is written to the error stream with its reason and
// the line passed over. UI thread only.
#pragma once

#include <cstdint>
#include <string>

#include "qob/installer/run_context.h"

namespace qob::installer {

// [CopyFiles], then [MoveFiles], each line recorded in the uninstall log
// before it is carried out; false only when the user chose Abort.
bool CopyFiles(RunContext& run);
// One source (a file or a pattern) copied to its target (a file, or the
// folder of a pattern's matches); flags as file_copy.h has them.
bool CopyFileEntry(RunContext& run, const std::string& source, const std::string& target,
                   uint32_t flags, bool fail_if_exists);
bool CopySingleFile(RunContext& run, const std::string& source, const std::string& target,
                    uint32_t flags, bool fail_if_exists);
bool CopyWildcardFiles(RunContext& run, const std::string& pattern,
                       const std::string& target_folder, uint32_t flags, bool fail_if_exists);
// The write test of every target folder of [CopyFiles] and [MoveFiles].
bool CanWriteTargetFolders(RunContext& run);
// The [CreateDir] folders and their parents, each through the root guard;
// the folders made go into the copy journal. Always true.
bool CreateDirs(RunContext& run);

// Deletes what the File lines of `section` name. A line is kept when its
// path holds the file name of an entry of `exclusions`; with `folder` the
// path becomes that folder joined with the line's file name. Flags: SHARED
// releases one shared reference, RESET drops them all first, NOUNINSTALL
// deletes nothing. A file that resists waits for the restart and sets
// restart_needed. The bar moves only when %IdsRemovingFiles% is shown.
// Always true.
bool RemoveFiles(RunContext& run, const std::string& section,
                 const RunContext::StringArray* exclusions = nullptr,
                 const std::string* folder = nullptr);
// Runs [RemoveFiles] in each existing folder that a File line of `section`
// names (trailing separators, "*", "?" and "." cut), with every line of
// both sections counted whatever its condition; `exclusions` are the
// sources whose copy waits for the restart.
void RemoveTemporal(RunContext& run, const std::string& section,
                    const RunContext::StringArray& exclusions);
// Whether the folder (a path text) and every sub-folder hold only the
// installer's own files; false when any of them cannot be listed. Links are
// judged by their names, never followed.
bool HoldsOnlyInstallerFiles(const std::string& folder);

}  // namespace qob::installer
