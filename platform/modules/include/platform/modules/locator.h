// The module locator: where the suite finds every deliverable and program
// it loads or starts by name, so that nothing is ever loaded from the
// current folder or through the dynamic loader's own search.
//
// The installation's folders are one process-wide list that the host sets
// (the automation server sets its own folder, the calling program's folder
// and the shared engine folder). A deliverable already loaded in the
// process resolves to the file that was loaded, so objects that share its
// handles (engine handles made by another library) see the same copy.
// Otherwise the first folder of the list holding the file wins, as an
// absolute path. Thread-safe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/api.h"
#include "platform/modules/modules.h"

namespace platform::modules {

// Replaces the installation's folders (relative entries are dropped).
PLATFORM_API void SetInstallationFolders(std::vector<std::string> folders);
PLATFORM_API std::vector<std::string> InstallationFolders();

// The absolute path of the deliverable `name` ("Qob" -> .../libqob.so):
// the loaded copy, else the first installation folder holding it; empty
// when neither.
PLATFORM_API std::string LocateModule(std::string_view name);

// The absolute path of the deliverable `name` when it is already loaded in
// the process; empty otherwise (nothing is ever loaded to find out).
PLATFORM_API std::string LoadedModulePath(std::string_view name);

// The absolute path of the program file `file_name` in the first
// installation folder holding it; empty when none does.
PLATFORM_API std::string LocateProgram(std::string_view file_name);

// Loads the deliverable that LocateModule finds; unloaded when none.
PLATFORM_API Module LoadLocatedModule(std::string_view name);

// LocateModule, then the absolute folder `beside` (a deliverable's own
// folder: the engine finds the word reduction library beside the engine
// library that is loaded, whoever loaded it). Empty when none holds it.
PLATFORM_API std::string LocateModuleBeside(std::string_view name, const std::string& beside);

// The absolute folder of the loaded file (shared library or program) whose
// code or data holds `address`; empty when unknown.
PLATFORM_API std::string FolderOfLoadedFile(const void* address);

// The folder of the running program's file; empty when unknown.
PLATFORM_API std::string ProgramFolder();

}  // namespace platform::modules
