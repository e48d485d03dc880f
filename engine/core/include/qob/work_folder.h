// WorkFolder: the private folder that holds one engine user's files.
//
// Every user has a folder of its own for what it writes (its work
// dictionaries when they are flushed, and files its callers put there), so
// users in one process or in several never share or overwrite each other's
// files, and the process's current folder is never written. The folder is
// only made when something is to be written into it: a user that only
// translates touches no file system at all. Its path is fixed at once:
// "user-<pid>-<n>" inside one owner-only folder per process, made (with
// mkdtemp, mode 0700) under the system's temporary folder when the first
// user of the process is built and removed when the process ends. Only
// this process can make anything inside that folder, so a user's path can
// be handed out before its folder exists. The user's folder is made with
// owner-only access by EnsureExists (PathOf and NativePath call it), or by
// the storage library when a work dictionary is flushed into it. A folder
// made through this object is removed with everything in it when the object
// is destroyed (its owner destroys every dictionary on its files first);
// one that only the storage library made goes with the process folder.
//
// Not thread-safe; one owner. Making the process folder is thread-safe.
#pragma once

#include <string>
#include <string_view>

namespace qob {

class WorkFolder {
 public:
  // Fixes the folder's path (making the process folder on first use). When
  // no process folder can be made, Ok() is false and the paths are empty,
  // so the dictionaries on them stay empty.
  WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  // Removes the folder and its contents, when it was made.
  ~WorkFolder();

  bool Ok() const { return !native_path_.empty(); }
  // The folder as a native (UTF-8) path, made when missing; empty when
  // there is none.
  const std::string& NativePath() const;
  // The system text (Windows-1252) of the file `file_name` inside the
  // folder, as the dictionary object takes file names, the folder made
  // when missing; empty when there is no folder or its path has no
  // Windows-1252 form.
  std::string PathOf(std::string_view file_name) const;
  // The same, without making the folder: for files that are written only
  // by something that makes the folder first (a flushed work dictionary).
  std::string PlannedPathOf(std::string_view file_name) const;
  // Makes the folder (owner-only) when missing. True when it exists.
  bool EnsureExists() const;
  // The process-wide folder that holds every user's folder; empty when
  // none could be made.
  static const std::string& ProcessFolder();

 private:
  std::string native_path_;
  std::string system_path_;  // native_path_ in Windows-1252; empty when it has none
  mutable bool made_ = false;
};

}  // namespace qob
