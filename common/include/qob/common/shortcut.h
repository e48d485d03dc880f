// Shortcuts: links to programs (".lnk"), Internet shortcuts (".url"), the
// program groups that hold them, and finding an installed program.
//
// A link file is a Desktop Entry of platform/system's links.h that keeps the
// name "<path>.lnk"; desktops list only "*.desktop" files, so whoever wants a
// link to show in a menu, on the desktop or at autostart writes its copy
// too (platform::system::SaveDesktopCopy); removing a link removes that copy
// with it. The Programs and Start Menu shell folders are the XDG
// applications folders, Startup the autostart folder. An Internet shortcut
// is the small text file of the system's own format.
//
// Flags texts hold option words found anywhere, in any case: "SHARED" (the
// file is counted in the shared-file counts of shared_files.h, so that it
// goes only with its last user) and "RESET" (on removal, every count is
// dropped at once).
//
// Removals made on behalf of a script ask the suite's deletion guard
// (deletion_guard.h): RemoveFolder refuses a folder the guard refuses for a
// whole-folder removal and never follows a link into another folder, and
// RemoveEmptyFolders never climbs past a folder the guard refuses (every
// shell folder among them), so a user's empty Programs or Desktop folder,
// or a system folder, stays.
//
// One object per batch of shortcut work, on one thread; it keeps no state
// per link. Paths are system path texts (path_text.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qob/common/api.h"

namespace qob::common {

class QOB_COMMON_API CShortCut {
 public:
  // `name` (callers pass "Temp") names nothing the operations use. The link
  // format needs no component runtime: `comResult` is success (0).
  explicit CShortCut(std::string_view name = "Temp");
  // Waits one second while pumping messages (WaitWithMessages), as callers
  // that remove a link and then its folder at once expect.
  virtual ~CShortCut();
  CShortCut(const CShortCut&) = delete;
  CShortCut& operator=(const CShortCut&) = delete;

  // Writes "<link_path>.lnk", creating its folder. A target that carries
  // arguments behind its program ("C:\x\p.exe -a") is split, its arguments
  // going before `arguments`. Defaults: working folder the target's folder,
  // icon the target, description (when none is given) "Shortcut to " and
  // the target; an empty description stays empty. "SHARED" in `flags`
  // counts the link file once more. False when the file cannot be written
  // or the target is empty.
  bool CreateLnk(std::string_view link_path, std::string_view target, std::string_view arguments,
                 std::string_view working_folder, std::string_view icon_file, int icon_index,
                 std::optional<std::string_view> description, std::string_view flags);

  // Reads the link "<link_path without extension>.lnk". False, with every
  // text empty and the index 0, when it is missing or no link.
  bool GetLinkInfo(std::string_view link_path, std::string& target, std::string& arguments,
                   std::string& working_folder, std::string& icon_file, int& icon_index,
                   std::string& description);

  // Writes "<path>.url": "[InternetShortcut]", "URL=" + address, and with an
  // icon file "IconIndex=" and "IconFile=", each line ending in CR LF.
  // "SHARED" counts the file once more. False when it cannot be written.
  bool CreateUrl(std::string_view path, std::string_view address, std::string_view icon_file,
                 int icon_index, std::string_view flags);

  // Removes a link (".lnk" appended unless the path ends in ".lnk", ".LNK"
  // or ".*") and its ".desktop" copy; with "SHARED" only once no other user
  // counts it. True when it is gone or still counted.
  bool RemoveLnk(std::string_view path, std::string_view flags);
  // The same for ".url" / ".URL".
  bool RemoveUrl(std::string_view path, std::string_view flags);

  // Removes every entry matching `pattern` (or, without one, the last part
  // of `folder`, which then names the folder's parent) in the folder and in
  // its matching sub-folders, as with "RESET", then each folder searched
  // that is left empty. Links are removed themselves, never entered. False
  // (nothing removed) for a folder the deletion guard refuses; else true.
  bool RemoveFolder(std::string_view folder, std::optional<std::string_view> pattern = std::nullopt);

  // Removes the folder when nothing but empty folders lies below it, then
  // its parent the same way, and so on. Stops with false at a folder that
  // holds a file; with true at a path shorter than four characters or
  // without a separator, and at a folder the deletion guard refuses (a
  // shell folder, the home folder, a system folder), which stays.
  bool RemoveEmptyFolders(std::string_view folder);

  // Success (0) of the component initialisation the link format does not need.
  int32_t comResult = 0;

 private:
  bool RemoveShortcutFile(const std::string& path, std::string_view flags);
};

// Fills `list` with the names of the sub-folders of the shell folders
// "Programs" and then "Common Programs", each name once (case ignored).
// Returns the number of names.
QOB_COMMON_API int GetProgramGroups(std::vector<std::string>& list);

// Removes every double quote.
QOB_COMMON_API void StripQuotes(std::string& text);

// Ends the text right behind its first ".exe", or, only when there is none,
// its first ".EXE"; other spellings are not found.
QOB_COMMON_API void CutAfterExe(std::string& text);

// The full path of the installed program `name`: the App Paths entry's
// default value when it names an existing file; else the program of the
// first Run value (HKEY_LOCAL_MACHINE, then HKEY_CURRENT_USER) whose
// program path holds the name (case ignored) and exists; else the target
// of the first link in the start-up folder ("Common Startup" on the NT
// family or with a profile list, else "Startup") that holds the name and
// exists; else the name itself.
QOB_COMMON_API std::string FindProgramPath(std::string_view name);

}  // namespace qob::common
