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
//   kStartup           QOB_FOLDER_STARTUP          $XDG_CONFIG_HOME/autostart
//   kPrograms          QOB_FOLDER_PROGRAMS         $XDG_DATA_HOME/applications
//   kStartMenu         QOB_FOLDER_START_MENU       $XDG_DATA_HOME/applications
//   kLocalSettings     QOB_FOLDER_LOCAL_SETTINGS   $XDG_CACHE_HOME, ~/.cache
//   kFavorites         QOB_FOLDER_FAVORITES        $XDG_DATA_HOME/velmora/Favorites
//   kCookies           QOB_FOLDER_COOKIES          $XDG_DATA_HOME/velmora/Cookies
//   kCommonStartup     QOB_FOLDER_COMMON_STARTUP   /etc/xdg/autostart
//   kCommonPrograms    QOB_FOLDER_COMMON_PROGRAMS  /usr/local/share/applications
//   kCommonStartMenu   QOB_FOLDER_COMMON_START_MENU /usr/local/share/applications
//   kSystemRoot        QOB_FOLDER_SYSTEM_ROOT      $XDG_DATA_HOME/velmora/system
//
// The system root stands for the folder Windows was installed in: the
// suite keeps its system-wide files there (WININIT.INI among them).
// ($XDG_CONFIG_HOME and $XDG_DATA_HOME default to ~/.config and
// ~/.local/share.)
//
// Linux has no folder that every user may write by default, so the shared
// documents folder defaults to the user's own data folder; an installation
// shared by several users sets it. Only absolute values count (a relative
// value is ignored, as XDG asks). Paths are returned without a trailing "/".
// The folders are not created. Thread-safe.
#pragma once

#include <cstddef>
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
  kStartup = 0x07,
  kPrograms = 0x02,
  kStartMenu = 0x0b,
  kLocalSettings = 0x1001,  // the shell's "Local Settings" folder; no id of its own
  kFavorites = 0x06,
  kCookies = 0x21,
  kCommonStartup = 0x18,
  kCommonPrograms = 0x17,
  kCommonStartMenu = 0x16,
  kSystemRoot = 0x24,
};

// Every folder above, for callers that walk them all.
PLATFORM_API const SpecialFolder* AllSpecialFolders(size_t& count);

// The native path of the folder; empty only when no home folder is known.
PLATFORM_API std::string SpecialFolderPath(SpecialFolder id);

// Sets the folder (a native absolute path); empty restores the default. The
// environment variable, when set, still wins. False (nothing changes) for a
// relative path.
PLATFORM_API bool SetSpecialFolder(SpecialFolder id, std::string folder);

// The environment variable that overrides the folder.
PLATFORM_API const char* SpecialFolderVariable(SpecialFolder id);

}  // namespace platform::system
