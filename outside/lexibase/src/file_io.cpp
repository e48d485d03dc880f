/*
 * Turns Windows-1252 names into absolute UTF-8 paths, reads files and streams, and replaces
 * dictionary files atomically. A write goes through OpenTemporaryBeside, then a body that fills
 * the descriptor (for example through an FdSink), then FinishAtomicWrite, which syncs, stats,
 * closes and renames the temporary over the target; AbandonTemporary removes it on failure.
 * WriterLock orders writers across processes with flock, and RemoveStaleTemporaries and
 * HasTemporaries find temporaries by the prefix that TemporaryPrefix builds. The only state shared
 * between calls is the counter that keeps temporary names of one process apart.
 */
#include "file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "lexibase/lexibase.h"
#include "platform/text/codec.h"

namespace lexibase {
namespace {

// Write calls Flush only when this buffer is full, so small writes cost no system call until then.
constexpr size_t kSinkBuffer = 1 << 20;
// A stream's buffer starts at this size and doubles as bytes arrive.
constexpr size_t kReadStep = 8 << 20;

// Together with the process id in temporary names, it gives threads of one process distinct names;
// relaxed order is enough because only distinct values matter.
std::atomic<uint32_t> g_temp_counter{0};

FileStamp StampOf(const struct stat& st) {
  FileStamp s;
  s.device = st.st_dev;
  s.inode = st.st_ino;
  s.size = st.st_size;
  // Seconds and nanoseconds in one number, e.g. 2 s and 5 ns give 2000000005, so two versions
  // written within the same second still differ when their nanoseconds do.
  s.mtime_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return s;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  // A path directly under the root, such as "/a", gives "/" rather than an empty string; with no
  // slash at all, substr returns the whole string.
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::optional<std::string> RealPath(const std::string& path) {
  char buf[PATH_MAX];
  // On failure errno stays as realpath set it, which NativePath reads to tell a missing file
  // (ENOENT) from other errors.
  if (realpath(path.c_str(), buf) == nullptr) return std::nullopt;
  return std::string(buf);
}

// Syncing the folder makes a rename in it durable; a failure to open or to sync is LB_ERR_IO.
int SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return LB_ERR_IO;
  const int rc = fsync(fd);
  close(fd);
  return rc == 0 ? LB_OK : LB_ERR_IO;
}

// A Windows-1252 name as the file system's UTF-8; ASCII, the usual case,
// is the same in both.
std::string SystemToNative(const char* name) {
  const size_t size = std::strlen(name);
  // Any byte at 0x80 or above sends the whole name through the codec; a pure ASCII name is copied
  // unchanged.
  for (size_t i = 0; i < size; ++i) {
    if (static_cast<unsigned char>(name[i]) >= 0x80) return platform::text::Cp1252ToUtf8(name);
  }
  return std::string(name, size);
}

}  // namespace

// Resolves symbolic links with realpath. For a file not yet created (ENOENT) it resolves only the
// folder and appends the last component, e.g. "dir/new.lxb" run in /home/u with dir a link to
// /data gives "/data/new.lxb". Any other realpath error gives none.
std::optional<std::string> NativePath(const char* name) {
  if (name == nullptr || *name == '\0') return std::nullopt;
  std::string path = SystemToNative(name);
  if (path[0] != '/') {
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) == nullptr) return std::nullopt;
    path = std::string(cwd) + "/" + path;
  }
  if (auto real = RealPath(path)) return real;
  if (errno != ENOENT) return std::nullopt;
  // A file to be created: resolve its folder.
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  const size_t slash = path.rfind('/');
  const std::string base = path.substr(slash + 1);
  if (base.empty() || base == "." || base == "..") return std::nullopt;
  auto folder = RealPath(slash == 0 ? std::string("/") : path.substr(0, slash));
  if (!folder) return std::nullopt;
  // Avoids a double slash when the folder is the root: "/" and "x" give "/x".
  return (*folder == "/" ? std::string() : *folder) + "/" + base;
}

std::optional<std::string> AbsolutePath(const char* name) {
  if (name == nullptr || *name == '\0') return std::nullopt;
  std::string path = SystemToNative(name);
  // Touches no file: a trailing slash, or a last component "." or "..", names a folder and gives
  // none, while "a/../b" is kept as it is.
  if (path.back() == '/') return std::nullopt;
  if (path[0] != '/') {
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) == nullptr) return std::nullopt;
    path = std::string(cwd) + "/" + path;
  }
  const std::string base = path.substr(path.rfind('/') + 1);
  if (base == "." || base == "..") return std::nullopt;
  return path;
}

// Only the last level is made; an existing folder or any other mkdir failure is ignored, and the
// umask narrows 0700 further.
void MakeFolderOf(const std::string& path) { (void)mkdir(FolderOf(path).c_str(), 0700); }

FileStamp StatFile(const std::string& path) {
  struct stat st {};
  // A missing or unreadable path gives the default stamp, whose size of -1 matches no real file.
  if (stat(path.c_str(), &st) != 0) return FileStamp{};
  return StampOf(st);
}

int ReadSmall(int fd, void* out, size_t size) {
  auto* p = static_cast<uint8_t*>(out);
  while (size != 0) {
    const ssize_t n = read(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LB_ERR_IO;
    // End of file before all `size` bytes have arrived is LB_ERR_CORRUPT, not LB_ERR_IO: the data
    // end early.
    if (n == 0) return LB_ERR_CORRUPT;  // ends early
    p += n;
    size -= static_cast<size_t>(n);
  }
  return LB_OK;
}

bool RemainingInFile(int fd, uint64_t* present) {
  struct stat st {};
  // Anything but a regular file fails, since its size says nothing about what follows; an offset
  // at or past the end gives 0 rather than a negative count.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const off_t at = lseek(fd, 0, SEEK_CUR);
  if (at < 0) return false;
  *present = st.st_size > at ? static_cast<uint64_t>(st.st_size - at) : 0;
  return true;
}

int ReadExactly(int fd, const uint8_t* prefix, size_t prefix_size, size_t size, Block* out) {
  const size_t total = prefix_size + size;
  // A stream that claims 100 MiB but ends after 1 MiB costs only kReadStep plus the prefix before
  // the early end gives LB_ERR_CORRUPT.
  size_t have = std::min(total, prefix_size + kReadStep);
  Block buffer = AllocateBlock(have);
  if (prefix_size != 0) std::memcpy(buffer.get(), prefix, prefix_size);
  size_t done = prefix_size;
  while (done < total) {
    if (done == have) {
      // Doubling never goes past `total`, and only the `done` bytes already read are copied.
      const size_t grown = std::min(total, have * 2);
      Block bigger = AllocateBlock(grown);
      std::memcpy(bigger.get(), buffer.get(), done);
      buffer = std::move(bigger);
      have = grown;
    }
    const ssize_t n = read(fd, buffer.get() + done, have - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return LB_ERR_IO;
    if (n == 0) return LB_ERR_CORRUPT;
    done += static_cast<size_t>(n);
  }
  *out = std::move(buffer);
  return LB_OK;
}

int OpenForReading(const std::string& path, int* fd, FileStamp* stamp) {
  // O_NONBLOCK: a FIFO under the name must not hang the caller; it is
  // refused below as not a regular file.
  const int f = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (f < 0) return LB_ERR_IO;
  struct stat st {};
  if (fstat(f, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(f);
    return LB_ERR_IO;
  }
  *stamp = StampOf(st);
  *fd = f;
  return LB_OK;
}

FdSink::FdSink(int fd) : fd_(fd), buffer_(AllocateBlock(kSinkBuffer)) {}

FdSink::~FdSink() = default;

// Once any flush has failed, this and every later Write return false without copying.
bool FdSink::Write(const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  while (size != 0 && !failed_) {
    if (used_ == kSinkBuffer && !Flush()) return false;
    const size_t take = std::min(size, kSinkBuffer - used_);
    std::memcpy(buffer_.get() + used_, p, take);
    used_ += take;
    p += take;
    size -= take;
  }
  return !failed_;
}

// Retries partial writes and EINTR; a failed or zero-byte write marks the sink failed for good.
// The buffer is emptied even on failure. The first flush that wrote bytes passes the "mid-write"
// kill point, so a crash test dies with a partly written temporary file.
bool FdSink::Flush() {
  size_t done = 0;
  while (done < used_ && !failed_) {
    const ssize_t n = write(fd_, buffer_.get() + done, used_ - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      break;
    }
    done += static_cast<size_t>(n);
  }
  used_ = 0;
  if (!wrote_ && !failed_ && done != 0) {
    wrote_ = true;
    TestKillPoint("mid-write");
  }
  return !failed_;
}

// The name of writers' temporary files of `base` begins with this.
std::string TemporaryPrefix(const std::string& base) { return "." + base + ".lxb-"; }

WriterLock::~WriterLock() {
  if (fd_ >= 0) close(fd_);  // releases the lock
}

// Locks the file, or its folder while none exists, then checks that the path still names the
// locked inode, or still names nothing. If a writer renamed a new file over the path, or created
// it, in between, the lock sits on a stale object: it is dropped and the loop tries again. Without
// waiting, EWOULDBLOCK becomes LB_ERR_LOCKED.
int WriterLock::Take(const std::string& path, bool wait) {
  const int how = LOCK_EX | (wait ? 0 : LOCK_NB);
  for (;;) {
    bool on_folder = false;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 && errno == ENOENT) {
      fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      on_folder = true;
    }
    if (fd < 0) return LB_ERR_IO;
    while (flock(fd, how) != 0) {
      if (errno == EINTR) continue;
      const int error = errno == EWOULDBLOCK ? LB_ERR_LOCKED : LB_ERR_IO;
      close(fd);
      return error;
    }
    // The lock counts only while it is on what the path names now.
    struct stat locked {}, now {};
    const bool named = stat(path.c_str(), &now) == 0;
    const bool same = on_folder ? !named
                                : named && fstat(fd, &locked) == 0 &&
                                      locked.st_dev == now.st_dev && locked.st_ino == now.st_ino;
    if (same) {
      fd_ = fd;
      return LB_OK;
    }
    close(fd);
  }
}

void RemoveStaleTemporaries(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string prefix = TemporaryPrefix(path.substr(path.rfind('/') + 1));
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  // Every entry whose name starts with the prefix is unlinked; failures to unlink are ignored.
  while (const dirent* entry = readdir(dir)) {
    if (std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) != 0) continue;
    (void)unlinkat(dirfd(dir), entry->d_name, 0);
  }
  closedir(dir);
}

bool HasTemporaries(const std::string& path) {
  // Every open asks this: the folder is read through a small buffer on the
  // stack rather than opendir's large one on the heap, whose fresh pages
  // would cost more than the reading.
  const std::string prefix = TemporaryPrefix(path.substr(path.rfind('/') + 1));
  const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  alignas(8) char buffer[2048];
  bool found = false;
  ssize_t n;
  // Each getdents64 call fills the buffer with records of varying length; d_reclen steps to the
  // next one, and the scan stops at the first matching name.
  while (!found && (n = getdents64(fd, buffer, sizeof buffer)) > 0) {
    for (ssize_t at = 0; at < n && !found;) {
      const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
      found = std::strncmp(entry->d_name, prefix.c_str(), prefix.size()) == 0;
      at += entry->d_reclen;
    }
  }
  close(fd);
  return found;
}

// Names the file ".<base>.lxb-<pid>-<counter>" and creates it with O_EXCL, skipping names that
// already exist for up to 100 tries; any other open error stops at once. A replaced regular file
// lends its permission bits, so the renamed file keeps them.
int OpenTemporaryBeside(const std::string& path, std::string* temp_path, int* error) {
  const std::string folder = FolderOf(path);
  const std::string base = path.substr(path.rfind('/') + 1);
  struct stat old {};
  const bool replacing = stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const uint32_t n = g_temp_counter.fetch_add(1, std::memory_order_relaxed);
    *temp_path = folder + (folder == "/" ? "" : "/") + TemporaryPrefix(base) +
                 std::to_string(getpid()) + "-" + std::to_string(n);
    const int fd = open(temp_path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      *error = LB_ERR_IO;
      return -1;
    }
    if (replacing) (void)fchmod(fd, old.st_mode & 07777);
    return fd;
  }
  *error = LB_ERR_IO;
  return -1;
}

void AbandonTemporary(int fd, const std::string& temp_path) {
  close(fd);
  unlink(temp_path.c_str());
}

// Order matters: sync the data, stat the descriptor for the new stamp, close, and only then
// rename, so with `sync` the file the name reaches has its data on disk. A failure before the
// rename removes the temporary and leaves `path` untouched; a close error counts too, since close
// can report a lost write.
int FinishAtomicWrite(int fd, const std::string& temp_path, const std::string& path, bool sync,
                      FileStamp* stamp) {
  if (sync && fsync(fd) != 0) {
    AbandonTemporary(fd, temp_path);
    return LB_ERR_IO;
  }
  struct stat st {};
  const bool stated = fstat(fd, &st) == 0;
  if (close(fd) != 0 || !stated) {
    unlink(temp_path.c_str());
    return LB_ERR_IO;
  }
  // A crash test killed here checks that a complete but unrenamed temporary leaves `path` as it
  // was.
  TestKillPoint("before-rename");
  if (rename(temp_path.c_str(), path.c_str()) != 0) {
    unlink(temp_path.c_str());
    return LB_ERR_IO;
  }
  *stamp = StampOf(st);
  // The rename is done; a failed folder sync only weakens durability
  // against power loss, so it is not reported as a failed write.
  if (sync) (void)SyncFolder(FolderOf(path));
  return LB_OK;
}

void TestKillPoint(const char* point) {
  // The environment is read at every call; with the variable unset, nothing happens.
  const char* wanted = getenv("LEXIBASE_TEST_KILL_AT");
  if (wanted != nullptr && std::strcmp(wanted, point) == 0) raise(SIGKILL);
}

}  // namespace lexibase
