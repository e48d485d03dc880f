// The flag word of the installer's file lines and the copy of one file with
// its times, the pieces the copy step and the removal of files share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qob::installer {

// The flag word: NORMAL or SHARED, NOOVERWRITE added to either; RESET is the
// removal's alone.
inline constexpr uint32_t kFileNormal = 0x1;
inline constexpr uint32_t kFileShared = 0x2;
inline constexpr uint32_t kFileReset = 0x20;
inline constexpr uint32_t kFileNoOverwrite = 0x80;

// The flag word of a line's flag item: words found anywhere in the text,
// case-sensitive; missing or empty is NORMAL.
uint32_t FileLineFlags(std::string_view flags_item);

// What the copy needs of a file: its last-write and last-access times in
// whole seconds, its permission bits and whether it is a regular file. This
// system keeps no birth time the copy could set, so the last-write time
// stands for the creation time wherever one is compared or given.
struct FileStatus {
  bool exists = false;
  bool regular = false;
  int64_t write_time = 0;
  int64_t access_time = 0;
  unsigned mode = 0;
};
FileStatus ReadFileStatus(const std::string& native_path);

// Copies the regular file `source` to `target` (native paths) and gives the
// target the source's last-write and last-access times and permission bits
// with the owner's write permission added ("archive alone": writable, no
// special bits). The bytes go to a temporary file beside the target that is
// renamed over it, so a copy cut short leaves the old target whole, and a
// link at the target's name is replaced, never written through. Sources
// that are no regular file (a FIFO, a device, a folder) fail at once
// without waiting. With `fail_if_exists`, an existing target fails.
bool CopyFileWithTimes(const std::string& source, const std::string& target, bool fail_if_exists);

// Whether the installer may remove the file or pattern `path` (a path text
// of the script or the log): the deletion guard's answer, then the machine
// root's. A refusal is written to the error stream, naming `step`, with its
// reason.
bool MayRemoveFile(const std::string& path, std::string_view step);

// Gives an existing file the owner's write permission; false when it cannot.
bool MakeOwnerWritable(const std::string& native_path);

// What one run's copy step changed on disk, oldest first, so that a failed
// install undoes exactly that and nothing the run did not do: the folders
// and files it made go, the files it replaced come back from their
// back-ups, the shared counts it raised and the restart entries it
// registered are withdrawn, and a moved source is put back from its copy.
// A back-up is a second link to the replaced file beside it (a copy where
// no link can be made) and lives until the journal is undone or forgotten;
// the destructor forgets, so none outlives the run. Paths are native except
// for the shared counts and restart entries, which take the path text the
// step used.
class CopyJournal {
 public:
  CopyJournal() = default;
  ~CopyJournal() { Forget(); }
  CopyJournal(const CopyJournal&) = delete;
  CopyJournal& operator=(const CopyJournal&) = delete;

  void FolderMade(std::string native);
  void FileMade(std::string native);
  // Keeps a back-up of the existing file that is about to be replaced;
  // false, and nothing recorded, when none can be made.
  bool KeepBackUp(const std::string& native);
  // The replacement did not happen after all: the last back-up goes.
  void DropLastBackUp();
  void CountRaised(std::string path);
  void Deferred(std::string target, std::string source);
  void SourceMoved(std::string source_native, std::string target_native);

  // Undoes every change, newest first, and forgets them.
  void Undo();
  // Deletes the back-ups and forgets every change.
  void Forget();

 private:
  enum Kind { kFolderMade, kFileMade, kFileReplaced, kCountRaised, kDeferred, kSourceMoved };
  struct Change {
    Kind kind;
    std::string path;
    std::string other;  // the back-up, the moved file's copy, the deferred source
    unsigned mode;      // a replaced file's permission bits
  };
  std::vector<Change> changes_;
};

}  // namespace qob::installer
