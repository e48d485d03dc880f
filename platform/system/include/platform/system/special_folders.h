// The special folders of the suite, as native paths.
//
// Each folder comes, in this order, from its environment variable, from
// SetSpecialFolder, else from its default:
//
//   id                 variable                    default
//   kAppData           QOB_FOLDER_APPDATA          $XDG_CONFIG_HOME, ~/.config
//   kLocalAppData      QOB_FOLDER_LOCAL_APPDATA    $XDG_DATA_HOME, ~/.local/share
//   kDocuments         QOB_FOLDER_DOCUMENTS        $XDG_DOCUMENTS_DIR, ~/Documents
//   kDesktop           QOB_FOLDER_DESKTOP          $XDG_DESKTOP_DIR, ~/Desktop
//   kProgramFiles      QOB_FOLDER_PROGRAM_FILES    /opt
//   kCommonFiles       QOB_FOLDER_COMMON_FILES     /usr/local/share
//   kCommonDocuments   QOB_FOLDER_COMMON_DOCUMENTS $XDG_DATA_HOME, ~/.local/share
//   kTemp              QOB_FOLDER_TEMP             $TMPDIR, /tmp
//
// Linux has no folder that every user may write by default, so the shared
// documents folder defaults to the user's own data folder; an installation
// shared by several users sets it. Only absolute values count (a relative
// value is ignored, as XDG asks). Paths are returned without a trailing "/".
// The folders are not created. Thread-safe.
#pragma once

#include <string>

#include "platform/api.h"

namespace platform::system {

// Numbered as the suite's special-folder ids; kTemp has no such id.
enum class SpecialFolder : int {
  kDocuments = 0x05,
  kDesktop = 0x10,
  kAppData = 0x1a,
  kLocalAppData = 0x1c,
  kProgramFiles = 0x26,
  kCommonFiles = 0x2b,
  kCommonDocuments = 0x2e,
  kTemp = 0x1000,
};

// The native path of the folder; empty only when no home folder is known.
PLATFORM_API std::string SpecialFolderPath(SpecialFolder id);

// Sets the folder (a native absolute path); empty restores the default. The
// environment variable, when set, still wins. False (nothing changes) for a
// relative path.
PLATFORM_API bool SetSpecialFolder(SpecialFolder id, std::string folder);

// The environment variable that overrides the folder.
PLATFORM_API const char* SpecialFolderVariable(SpecialFolder id);

}  // namespace platform::system
