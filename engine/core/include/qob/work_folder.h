// WorkFolder: the private folder that holds one engine user's work
// dictionaries.
//
// Every user keeps its work-dictionary files (fixed names such as
// "SCAN$$$$.DCC") in a folder of its own, created with owner-only access
// under the system's temporary folder, so users in one process or in
// several never share or overwrite each other's files, and the process's
// current folder is never written. The folder and everything in it are
// removed when the object is destroyed; its owner destroys every dictionary
// on those files first, since a dictionary writes its file when it closes.
//
// Not thread-safe; one owner.
#pragma once

#include <string>
#include <string_view>

namespace qob {

class WorkFolder {
 public:
  // Creates the folder. When that fails, Ok() is false and PathOf gives
  // empty texts, so the dictionaries on them stay empty.
  WorkFolder();
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  // Removes the folder and its contents.
  ~WorkFolder();

  bool Ok() const { return !native_path_.empty(); }
  // The folder as a native (UTF-8) path; empty when there is none.
  const std::string& NativePath() const { return native_path_; }
  // The system text (Windows-1252) of the file `file_name` inside the
  // folder, as the dictionary object takes file names; empty when there is
  // no folder or when its path has no Windows-1252 form.
  std::string PathOf(std::string_view file_name) const;

 private:
  std::string native_path_;
  std::string system_path_;  // native_path_ in Windows-1252; empty when it has none
};

}  // namespace qob
