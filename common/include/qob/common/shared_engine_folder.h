// The shared engine folder: "<CommonFilesDir>\Velmora Shared\Qob M.m", the
// folder every installed product of the suite shares (the engine, the
// component servers, their data). Several versions may sit side by side;
// the newest that exists is the one used.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "qob/common/api.h"

namespace qob::common {

// True for "X:\..." and for a native absolute path ("/...").
QOB_COMMON_API bool IsAbsolutePathText(std::string_view path);

// The fifty candidate folders, newest first: versions 10.9, 10.8 ... 10.0,
// 9.9 ... 6.0 below "<CommonFilesDir>\Velmora Shared", CommonFilesDir being
// the registry's Windows value (empty when missing).
QOB_COMMON_API std::vector<std::string> SharedEngineFolderCandidates();

// The first candidate that exists; empty when none does, or when
// CommonFilesDir is not absolute (a relative folder would name a folder of
// whatever the current directory happens to be).
QOB_COMMON_API std::string FindSharedEngineFolder();

// Gives the module locator (platform/modules/locator.h) the installation's
// folders when the process has none yet: the automation server's folder,
// the calling program's folder and the shared engine folder, in that order
// (entries that are empty or not absolute are dropped). Every program of
// the suite calls it at start with its application object's folders, and
// the server again before it loads anything by name, so whatever a program
// loads (the spell checker, the engine, the editor) is found in its own
// installation. A folder named by the settings file is data, never a place
// to load code from, so none is taken. Folders a host set stay.
QOB_COMMON_API void EnsureInstallationFolders(const std::string& server_folder,
                                              const std::string& program_folder);

}  // namespace qob::common
