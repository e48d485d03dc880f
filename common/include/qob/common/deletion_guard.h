// The suite's one deletion guard: what a deletion that comes from a settings
// script, an uninstall log or any other outside text may never remove.
//
// Scripts are expanded before they run, so an undefined variable, an empty
// one or a typing error can turn a line that should remove one product key
// or folder into one that removes a hive, a home folder or a system folder.
// Every deletion of keys or files made on behalf of such a text asks the
// guard first; a refusal comes with a reason text for the log. Thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "qob/common/api.h"
#include "qob/common/registry_helpers.h"

namespace qob::common {

// Whether the key may be deleted. `recursive` is a deletion of the key's
// whole tree; a path ending in "\*" counts as one too. Refused: an empty key
// path (the hive itself); a path holding an empty (or blank) key name
// between two separators or after the last one, which an empty variable
// leaves ("...\Uninstall\\*"); a recursive deletion of a whole hive or of
// one top key ("\*", "Software\*", the tree of "CLSID"); and a recursive
// deletion of a key every product shares (the Uninstall and App Paths keys
// of Software\Microsoft\Windows\CurrentVersion, Software\Classes\CLSID)
// or of a key above one. On refusal `reason` (when not null) says why.
QOB_COMMON_API bool IsDeletableRegistryKey(HKEY hive, std::string_view key_path, bool recursive,
                                           std::string* reason = nullptr);

// Whether the path may be deleted. `whole_folder` is a deletion of a
// folder's contents or of the folder itself: a wildcard path (its folder is
// the one emptied) or a folder removal. Refused:
// - any path holding an unexpanded "%Name%", a ".." part or an empty (or
//   blank) part between two separators ("Shared//*.*", what an empty
//   variable leaves), or naming a root (empty, "/", "\", a drive root);
// - with `whole_folder`, a folder that is relative, directly below "/"
//   (/usr, /home, /tmp ...), or one of the system and shell folders
//   themselves: the system root and its System32 folder, the program-files
//   and common-files folders, the temporary folders, the home folder and
//   every shell folder with its Common form. Folders compare as resolved
//   native paths (links followed); folders inside them stay allowed;
// - with `whole_folder`, any folder inside the system's own trees (/usr,
//   /etc, /var, /boot, /opt, /srv, /bin, /sbin, /lib*, /proc, /sys, /dev,
//   /run), unless it lies inside a folder the suite owns: "Velmora" below the
//   program-files folder, "Velmora Shared" below the common-files folder,
//   "Velmora" below Common Documents, "velmora" below the application data
//   folders, the temporary folders, or the test root.
QOB_COMMON_API bool IsDeletablePath(std::string_view path, bool whole_folder,
                                    std::string* reason = nullptr);

// Sets the folder (a system path text) that tests lay suite folders out in;
// it counts as the suite's own. Empty clears it. Process-wide.
QOB_COMMON_API void SetDeletionTestRoot(std::string_view folder);

}  // namespace qob::common
