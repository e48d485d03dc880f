// Small file helpers on native paths (UTF-8, "/" separators; see paths.h for
// turning a system path text into one).
//
// Errors are values: each function returns false on failure and, when
// `error` is not null, a text naming the path and the system's reason.
// Thread-safe (no shared state). Descriptors are opened close-on-exec.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/api.h"

namespace platform::system {

// Files larger than this are refused by ReadWholeFile unless the caller
// passes its own limit.
inline constexpr size_t kDefaultMaxFileBytes = size_t{1} << 30;

// Every reader below opens without waiting (a FIFO or a device under the
// name must not hang the caller) and reads only a regular file: anything
// else fails at once, as a folder does.

// Reads the whole file into `data`. Fails for a file larger than `max_bytes`.
PLATFORM_API bool ReadWholeFile(const std::string& path, std::string& data,
                                std::string* error = nullptr,
                                size_t max_bytes = kDefaultMaxFileBytes);

// What identifies one version of a file, so that a reader can tell cheaply
// whether the file changed since it read it: a save that renames a new file
// into place changes the inode, a write in place its size or times.
// `exists` is false when nothing is at the path.
struct FileStamp {
  bool exists = false;
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modified_ns = 0;  // modification time, nanoseconds since the epoch
  int64_t changed_ns = 0;   // status-change time, nanoseconds since the epoch
  bool operator==(const FileStamp&) const = default;
};

// The stamp of what is at the path now (links followed).
PLATFORM_API FileStamp StampOfFile(const std::string& path);

// Why a stamped read failed.
enum class ReadStatus { kOk, kCannotOpen, kTooLarge, kReadFailed };

// ReadWholeFile that also gives the stamp of the version read, taken from the
// open file (so it matches the bytes even when another process replaces the
// file meanwhile), and tells an open failure (a missing file, a folder, a
// FIFO or device, no permission) from a file over `max_bytes` and from a
// failed read. `errno_out` receives the failing call's errno (EFBIG over
// the limit, EISDIR for a folder, EINVAL for any other file that is not a
// regular one).
PLATFORM_API ReadStatus ReadWholeFileStamped(const std::string& path, std::string& data,
                                             FileStamp& stamp, size_t max_bytes,
                                             std::string* error = nullptr,
                                             int* errno_out = nullptr);

// The first `count` bytes of the file (fewer when it is shorter).
PLATFORM_API bool ReadFileStart(const std::string& path, size_t count, std::string& data,
                                std::string* error = nullptr);

// Replaces the file atomically: writes a temporary file in the same folder
// (created with `mode`, less the umask), flushes it to disk, renames it over
// `path` and flushes the folder. A crash leaves the old file or the new one.
PLATFORM_API bool WriteFileAtomic(const std::string& path, std::string_view data,
                                  unsigned mode = 0644, std::string* error = nullptr);

// WriteFileAtomic for a file whose readers watch its FileStamp: when the
// file system's clock has not moved on since the version being replaced was
// written (two saves within one tick), the new file's modification time is
// set just after the old one's, so no two versions written this way carry
// the same stamp. A file that is replaced keeps its permission bits (its
// owner chose them; `mode` less the umask is for a new file only) and, as
// far as the process may give them, its owner and group (a group that
// cannot be kept gets no group permissions); a symbolic link at `path`
// stays: its target (FinalLinkTarget) is replaced. The settings files and
// the documents a user saves are written through this.
// `errno_out` receives the failing call's errno.
PLATFORM_API bool WriteWatchedFile(const std::string& path, std::string_view data, unsigned mode,
                                   std::string* error = nullptr, int* errno_out = nullptr);

// Where a symbolic link at `path` leads, followed through further links (at
// most 40): a relative target is taken from its link's folder. The path
// itself when it is no link (or when the chain is too long).
PLATFORM_API std::string FinalLinkTarget(const std::string& path);

// Removes the temporary files that writers of `path` through
// WriteFileAtomic or WriteWatchedFile left behind when they died between
// creating and renaming them ("<name>.tmp" + six characters, same folder).
// Only safe while the caller holds the lock that every writer of `path`
// takes before writing (no live writer has a temporary file then).
PLATFORM_API void RemoveStaleTempFiles(const std::string& path);

// An exclusive lock on a lock file, held against other processes and other
// FileLock objects of this process until Unlock or destruction. Not
// recursive: locking a file that the same thread holds through another
// object waits for ever. One object per lock; not thread-safe itself.
//
// A lock file may be removed, but only by its holder (UnlockAndRemove): a
// locker that waited on a file removed meanwhile finds, once it has the
// lock, that the name no longer leads to the file it locked, and locks the
// file now there (made afresh when none is) instead. So the lock is held on
// the file the name leads to, and whoever removes it excludes everyone.
class PLATFORM_API FileLock {
 public:
  FileLock() = default;
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Opens the lock file (created with `mode`, less the umask, when missing;
  // opened for reading when it cannot be opened for writing; never through a
  // symbolic link, which fails) and waits for
  // its exclusive lock, on the file the name leads to once the lock is had.
  // False, with *error and *errno_out, when it cannot be opened or locked.
  // A held lock is released first.
  bool Lock(const std::string& path, unsigned mode, std::string* error = nullptr,
            int* errno_out = nullptr);
  // Releases the lock (nothing when none is held).
  void Unlock();
  // Removes the lock file while the lock is still held, then releases it, so
  // that a lock leaves no file behind. A file that cannot be removed (a
  // folder the holder may not write) stays, and is still released.
  void UnlockAndRemove();
  bool IsLocked() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  std::string path_;  // of the lock held
};

// True when something exists at the path (a link is followed).
PLATFORM_API bool PathExists(const std::string& path);

// True when the path is a folder (a link is followed).
PLATFORM_API bool IsDirectory(const std::string& path);

// True when the path is a regular file (a link is followed).
PLATFORM_API bool IsRegularFile(const std::string& path);

// Removes a file, or an empty folder.
PLATFORM_API bool RemovePath(const std::string& path, std::string* error = nullptr);

// Creates the folder and its missing parents with `mode` (less the umask);
// succeeds when the folder exists already.
PLATFORM_API bool MakeDirectories(const std::string& path, unsigned mode = 0777,
                                  std::string* error = nullptr);

// Creates a new folder only the user may enter (0700) in the temporary
// folder (SpecialFolder::kTemp), named `prefix` + six random characters, and
// returns its path in `path`. The caller owns it and removes it.
PLATFORM_API bool MakePrivateTempDirectory(std::string_view prefix, std::string& path,
                                           std::string* error = nullptr);

}  // namespace platform::system
