// File-system edges of the library: names, reading, atomic writing.
//
// Every function returns an error code of lexibase.h (LB_OK on success)
// or a plain result, never throws except std::bad_alloc, and retries reads
// and writes cut short by signals. Thread-safe.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "block.h"

namespace lexibase {

// What tells a file apart from its later versions.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  int64_t mtime_ns = 0;

  bool operator==(const FileStamp&) const = default;
};

// The canonical native path of a Windows-1252 file name: UTF-8, absolute,
// symbolic links resolved (for a missing file, those of its folder). None
// when the name is empty or its folder does not exist.
std::optional<std::string> NativePath(const char* name);

// The native path of a Windows-1252 file name made absolute against the
// current folder, without resolving links (one getcwd for a relative name,
// nothing else). None when the name is empty or names a folder.
std::optional<std::string> AbsolutePath(const char* name);

// Makes the folder of `path` (one level, owner-only) when it is missing.
void MakeFolderOf(const std::string& path);

// The stamp of `path`; size -1 when it is missing.
FileStamp StatFile(const std::string& path);

// Opens the regular file `path` for reading (anything else is refused
// without waiting: a FIFO would block). LB_OK with `*fd` and `*stamp`.
int OpenForReading(const std::string& path, int* fd, FileStamp* stamp);

// Whether `fd` is a regular file; then `*present` is the number of bytes
// after its offset.
bool RemainingInFile(int fd, uint64_t* present);

// Reads exactly `size` bytes from a stream at its offset. `*out` receives a
// buffer of `prefix_size` + `size` bytes whose first `prefix_size` bytes are
// `prefix`. The buffer grows as bytes arrive, so a made-up size costs no
// more memory than the stream delivers.
int ReadExactly(int fd, const uint8_t* prefix, size_t prefix_size, size_t size, Block* out);

// Reads exactly `size` bytes from `fd` into `out`.
int ReadSmall(int fd, void* out, size_t size);

// A buffered writer to a file descriptor.
class FdSink {
 public:
  explicit FdSink(int fd);
  ~FdSink();
  FdSink(const FdSink&) = delete;
  FdSink& operator=(const FdSink&) = delete;

  bool Write(const void* data, size_t size);
  bool Flush();

 private:
  int fd_;
  Block buffer_;
  size_t used_ = 0;
  bool failed_ = false;
  bool wrote_ = false;
};

// Writes `path` atomically: `body(fd)` fills a temporary file in the same
// folder, which is synced and renamed over `path` (then the folder is
// synced), so `path` holds either its old or its new contents whatever
// happens. A new file gets the permissions 0666 less the umask, a
// replaced one keeps its own. `sync` false skips the syncs (for an empty
// new dictionary, which has nothing to lose). On success `*stamp` is the
// new file's stamp.
template <typename Body>
int WriteFileAtomically(const std::string& path, bool sync, Body&& body, FileStamp* stamp);

// The writers' lock of one dictionary file, shared with other processes: an
// exclusive flock on the file now at the path (re-checked after locking,
// since writers replace the file by renaming a new one over it), or on its
// folder while there is no file. Every write of a dictionary file, and
// every temporary file beside it, happens under this lock, so temporary
// files found while holding it belong to writers that died.
class WriterLock {
 public:
  WriterLock() = default;
  ~WriterLock();
  WriterLock(const WriterLock&) = delete;
  WriterLock& operator=(const WriterLock&) = delete;

  // Waits for the lock (`wait` false: gives up at once, LB_ERR_LOCKED).
  int Take(const std::string& path, bool wait = true);

 private:
  int fd_ = -1;
};

// Removes the temporary files that writers of `path` left when they died
// (the caller holds the WriterLock of `path`).
void RemoveStaleTemporaries(const std::string& path);

// Whether writers' temporary files of `path` lie beside it.
bool HasTemporaries(const std::string& path);

// The fault injection used by the crash tests: when the environment variable
// LEXIBASE_TEST_KILL_AT names `point` ("mid-write", "before-rename"), the
// process kills itself there with SIGKILL.
void TestKillPoint(const char* point);

// Internals of WriteFileAtomically.
// A new temporary file beside `path`: its descriptor, or -1 (see *error).
int OpenTemporaryBeside(const std::string& path, std::string* temp_path, int* error);
int FinishAtomicWrite(int fd, const std::string& temp_path, const std::string& path, bool sync,
                      FileStamp* stamp);
void AbandonTemporary(int fd, const std::string& temp_path);

template <typename Body>
int WriteFileAtomically(const std::string& path, bool sync, Body&& body, FileStamp* stamp) {
  std::string temp;
  int error = 0;
  const int fd = OpenTemporaryBeside(path, &temp, &error);
  if (fd < 0) return error;
  try {
    error = body(fd);
  } catch (...) {
    AbandonTemporary(fd, temp);
    throw;
  }
  if (error != 0) {
    AbandonTemporary(fd, temp);
    return error;
  }
  return FinishAtomicWrite(fd, temp, path, sync, stamp);
}

}  // namespace lexibase
