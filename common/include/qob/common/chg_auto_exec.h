// ChgAutoExec: puts a folder on the system search path or takes it off.
//
// Two roads, chosen by GetPlatformId() (system_info.h):
// - NT family (2, the road taken here): the expandable value "Path" of the
//   key "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"
//   of HKEY_LOCAL_MACHINE in the registry store, edited at once, each edit in one
//   locked group so that another process's edit made meanwhile is kept. An
//   empty list deletes the value. Nothing carries the value into the
//   environment of login sessions: it is the suite's record of the list.
// - 9x family (any other identifier; tests switch through
//   platform::system::OverridePlatformId): the PATH lines of
//   "C:\Config.sys" and "C:\Autoexec.bat", read whole by the constructor
//   through the drive map, edited in memory and written once by SaveFiles
//   or the destructor, each after moving the old file to its backup name.
//
// A value or file that exists but cannot be read as text (a number in the
// registry, a start-up file that is too large or not a regular file) is
// never edited: the operations change nothing and set `readFailed`, so a
// failed read never shortens, replaces or deletes the search path.
//
// One object per batch of operations, on one thread. On the 9x road nothing
// is locked against other programs editing the files meanwhile.
#pragma once

#include <string>
#include <string_view>

#include "qob/common/api.h"

namespace qob::common {

class QOB_COMMON_API ChgAutoExec {
 public:
  // Sets the paths and the backup extension ".bak", and loads the files.
  ChgAutoExec();
  // SaveFiles(true) when `changed` is set.
  virtual ~ChgAutoExec();
  ChgAutoExec(const ChgAutoExec&) = delete;
  ChgAutoExec& operator=(const ChgAutoExec&) = delete;

  // The extension of the backup copies, with or without its dot.
  void SetBackupExtension(std::string_view extension);

  // Adds the folder (in its short form) unless the path names it in either
  // form. `flags` 1 puts it in front (NT) or a new line at the top of its
  // file (9x); 4 a new line at the top (9x only); any other value appends.
  // Nothing for an empty folder.
  void AddPath(std::string_view folder, int flags);

  // Removes every entry naming the folder in its short or given form.
  // Nothing for an empty folder.
  void RemovePath(std::string_view folder);

  // Writes Config.sys and then Autoexec.bat when `changed` is set (9x),
  // with backups when asked. True when both were written or nothing had to
  // be; a file that cannot be written is restored from its backup.
  bool SaveFiles(bool make_backups);

  // Reads both files whole (9x; on NT nothing); clears `changed`. False
  // when either cannot be read (a missing file gives an empty text).
  bool LoadFiles();

  // The texts differ from the files on disk: a restart is needed.
  bool changed = false;
  // The search path itself was edited on either road since construction
  // (on NT `changed` stays false, the registry holding the edit at once);
  // programs already running see the edit only after a restart.
  bool pathEdited = false;
  // A value or file could not be read as text; nothing was changed.
  bool readFailed = false;
  std::string configPath;    // "C:\Config.sys"
  std::string autoexecPath;  // "C:\Autoexec.bat"
  std::string configText;    // whole Config.sys (9x)
  std::string autoexecText;  // whole Autoexec.bat (9x)
  std::string lastName;      // the variable of the last operation
  std::string backupExt;     // extension of backups, ".bak" by default
  bool isNT = false;         // GetPlatformId() gave 2

 private:
  void AddPathNt(const std::string& folder, int flags);
  void RemovePathNt(std::string_view folder);
  void AddPath9x(const std::string& folder, int flags);
  void RemovePath9x(std::string_view folder);
  bool WriteStartupFile(const std::string& path, const std::string& text, bool make_backup);
};

}  // namespace qob::common
