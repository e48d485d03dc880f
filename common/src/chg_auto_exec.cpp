/*
 * Adds folders to, and removes them from, the system search path "Path". On the NT family each
 * change goes straight into the machine's environment value through EditEnvironmentPath, so
 * nothing is left to save. Otherwise the constructor reads C:\Config.sys and C:\Autoexec.bat into
 * configText and autoexecText, AddPath and RemovePath edit those texts and set `changed`, and
 * SaveFiles (the destructor calls it with backups) writes them back. Once a file or the registry
 * value could not be read, readFailed stops the 9x texts from being edited or rewritten until
 * LoadFiles runs again.
 */
#include "qob/common/chg_auto_exec.h"

#include <errno.h>
#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/files.h"
#include "platform/system/registry.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_list.h"
#include "qob/common/path_text.h"
#include "qob/common/system_info.h"
#include "startup_text.h"

namespace qob::common {
namespace {

namespace sys = platform::system;

// The key whose "Path" value is the machine-wide search path that the NT road edits.
constexpr const char* kEnvironmentKey =
    "SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";
constexpr const char* kVariable = "Path";

// The log line of a refusal (standard error: the installer's log collects it).
void LogLine(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

// Reads one start-up file whole, up to its first zero byte. A file that is
// not there (or a drive that is not mapped) is an empty text; false for one
// that is there but cannot be read.
bool ReadStartupFile(const std::string& path, std::string& text, bool& unreadable) {
  text.clear();
  std::string native, error;
  if (!NativePathOf(path, native)) return false;
  sys::FileStamp stamp;
  int err = 0;
  const sys::ReadStatus status =
      sys::ReadWholeFileStamped(native, text, stamp, startup::kMaxTextBytes, &error, &err);
  if (status == sys::ReadStatus::kOk) {
    const size_t zero = text.find('\0');
    if (zero != std::string::npos) text.resize(zero);
    return true;
  }
  text.clear();
  // A missing file or folder leaves `unreadable` alone, so an absent start-up file is just an
  // empty text; any other read failure marks it.
  if (status == sys::ReadStatus::kCannotOpen && (err == ENOENT || err == ENOTDIR)) return false;
  unreadable = true;
  return false;
}

// The NT road: the value is read, edited and written (or deleted) in one
// group under the hive's lock. A value that is there but is no text, or a
// hive that cannot be read, is left as it is.
bool EditEnvironmentPath(const std::function<bool(std::string& list)>& edit, bool& read_failed) {
  bool edited = false, unreadable = false;
  const sys::LSTATUS status = sys::EditHive(sys::Hive::kLocalMachine, [&](sys::HiveEditor& hive) {
    sys::RegValue value;
    std::string list;
    const sys::LSTATUS read = hive.ReadValue(kEnvironmentKey, kVariable, value);
    if (read == sys::ERROR_SUCCESS) {
      if (!value.AsString(list)) {
        unreadable = true;
        return sys::ERROR_INVALID_DATATYPE;
      }
    } else if (read != sys::ERROR_FILE_NOT_FOUND) {
      unreadable = true;
      return read;
    }
    // A missing value reaches `edit` as an empty list; when `edit` reports no change, the group
    // ends without writing.
    edited = edit(list);
    if (!edited) return sys::ERROR_SUCCESS;
    // An edit that empties the list deletes the value rather than writing an empty text.
    if (list.empty()) return hive.DeleteValue(kEnvironmentKey, kVariable);
    return hive.WriteValue(kEnvironmentKey, kVariable, sys::RegValue::ExpandString(list));
  });
  if (unreadable) {
    read_failed = true;
    LogLine("search path: HKEY_LOCAL_MACHINE\\" + std::string(kEnvironmentKey) +
            "\\Path cannot be read as text; left unchanged");
  }
  // True only when the list changed and the whole group, write or delete included, succeeded.
  return status == sys::ERROR_SUCCESS && edited;
}

}  // namespace

ChgAutoExec::ChgAutoExec()
    : configPath("C:\\Config.sys"), autoexecPath("C:\\Autoexec.bat"), lastName(kVariable),
      backupExt(".bak"), isNT(GetPlatformId() == 2) {
  LoadFiles();
}

ChgAutoExec::~ChgAutoExec() {
  if (changed) SaveFiles(true);
}

void ChgAutoExec::SetBackupExtension(std::string_view extension) { backupExt = std::string(extension); }

void ChgAutoExec::AddPath(std::string_view folder, int flags) {
  if (CleanFolder(folder).empty()) return;
  lastName = kVariable;
  const std::string given(folder);
  if (isNT)
    AddPathNt(given, flags);
  else
    AddPath9x(given, flags);
  // The NT road always leaves `changed` false, so there pathEdited comes only from
  // EditEnvironmentPath; on the 9x road any unsaved change sets it.
  if (changed) pathEdited = true;
}

void ChgAutoExec::RemovePath(std::string_view folder) {
  if (CleanFolder(folder).empty()) return;
  lastName = kVariable;
  if (isNT)
    RemovePathNt(folder);
  else
    RemovePath9x(folder);
  if (changed) pathEdited = true;
}

void ChgAutoExec::AddPathNt(const std::string& folder, int flags) {
  const std::string short_form = GetShortPath(folder);
  if (EditEnvironmentPath(
          [&](std::string& list) {
            // Nothing changes when the list holds either the given or the short form; only the
            // short form is added, with the flag bit 4 cleared.
            if (FindInList(list, folder) >= 0 || FindInList(list, short_form) >= 0) return false;
            return AddToList(list, short_form, flags & ~4);
          },
          readFailed))
    pathEdited = true;
  changed = false;  // the registry holds the change already
}

void ChgAutoExec::RemovePathNt(std::string_view folder) {
  const std::string short_form = GetShortPath(folder);
  if (EditEnvironmentPath(
          [&](std::string& list) {
            const bool given = RemoveFromList(list, folder);
            const bool shortened = RemoveFromList(list, short_form);
            return given || shortened;
          },
          readFailed))
    pathEdited = true;
  changed = false;
}

void ChgAutoExec::AddPath9x(const std::string& folder, int flags) {
  if (readFailed) return;  // a file that could not be read is never rewritten
  const std::string s = GetShortPath(folder);
  std::string config_value, autoexec_value;
  if (!startup::GetCombinedValue(configText, kVariable, config_value) ||
      !startup::GetCombinedValue(autoexecText, kVariable, autoexec_value)) {
    readFailed = true;
    return;
  }
  // The Path values of both files are joined and deduplicated, so the folder counts as present
  // when either file holds it.
  std::string combined = DedupList(config_value + ";" + autoexec_value);
  if (FindInList(combined, s) >= 0) return;
  if (startup::RemoveNoteLine(autoexecText)) changed = true;
  const bool has_line = FindVariable(configText, kVariable, 0) >= 0 ||
                        FindVariable(autoexecText, kVariable, 0) >= 0;
  if (has_line) {
    // With an existing Path line, the whole combined list goes into one file: Autoexec.bat while
    // it fits in 128 characters, else Config.sys with the note line at the top of Autoexec.bat;
    // the other file's Path lines are removed.
    AddToList(combined, s, 2);
    if (combined.size() <= 128) {
      startup::SetVariable(autoexecText, kVariable, combined, false);
      startup::RemoveVariableLines(configText, kVariable);
    } else {
      startup::SetVariable(configText, kVariable, combined, true);
      startup::RemoveVariableLines(autoexecText, kVariable);
      autoexecText.insert(0, startup::kNoteLine);
    }
  } else if (s.size() <= 128) {
    startup::AddVariableLine(autoexecText, kVariable, s, flags, false);
  } else {
    startup::AddVariableLine(configText, kVariable, s, flags, true);
    autoexecText.insert(0, startup::kNoteLine);
  }
  changed = true;
}

void ChgAutoExec::RemovePath9x(std::string_view folder) {
  if (readFailed) return;
  const std::string s = GetShortPath(folder);
  // The short form and the given form are each removed from both files.
  for (const std::string_view form : {std::string_view(s), folder}) {
    if (startup::RemoveFromLines(configText, kVariable, form)) changed = true;
    if (startup::RemoveFromLines(autoexecText, kVariable, form)) changed = true;
  }
  if (startup::RemoveNoteLine(autoexecText)) changed = true;
}

bool ChgAutoExec::LoadFiles() {
  configText.clear();
  autoexecText.clear();
  changed = false;
  readFailed = false;
  if (isNT) return true;
  bool unreadable = false;
  const bool config = ReadStartupFile(configPath, configText, unreadable);
  const bool autoexec = ReadStartupFile(autoexecPath, autoexecText, unreadable);
  if (unreadable) {
    readFailed = true;
    LogLine("search path: a start-up file could not be read; it is left unchanged");
  }
  // False when either file is missing or could not be read; only a failed read of an existing file
  // sets readFailed.
  return config && autoexec;
}

bool ChgAutoExec::SaveFiles(bool make_backups) {
  if (!changed || isNT) return true;
  const bool config = WriteStartupFile(configPath, configText, make_backups);
  const bool autoexec = WriteStartupFile(autoexecPath, autoexecText, make_backups);
  // `changed` is cleared even after a failed write, so the destructor does not try again.
  changed = false;
  return config && autoexec;
}

bool ChgAutoExec::WriteStartupFile(const std::string& path, const std::string& text,
                                   bool make_backup) {
  std::string native, backup;
  if (!NativePathOf(path, native) || !NativePathOf(ChangeExtension(path, backupExt), backup))
    return false;
  bool backed_up = false;
  struct stat st {};
  // An existing file is moved to the path with backupExt, after any earlier backup is deleted.
  if (make_backup && lstat(native.c_str(), &st) == 0) {
    unlink(backup.c_str());
    backed_up = rename(native.c_str(), backup.c_str()) == 0;
  }
  // Written whole or not at all: a failed write never leaves half a file.
  if (sys::WriteFileAtomic(native, text, 0644)) return true;
  // After a failed write the backup is moved back, so the old file is there again under its own
  // name.
  if (backed_up) rename(backup.c_str(), native.c_str());
  return false;
}

}  // namespace qob::common
