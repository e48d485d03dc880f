#include "platform/system/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>

#include "files_internal.h"
#include "platform/system/special_folders.h"

namespace platform::system {
namespace internal {

FileStamp StampOfStat(const struct stat& st) {
  FileStamp s;
  s.exists = true;
  s.device = static_cast<uint64_t>(st.st_dev);
  s.inode = static_cast<uint64_t>(st.st_ino);
  s.size = static_cast<int64_t>(st.st_size);
  s.modified_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  s.changed_ns = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
  return s;
}

std::string ErrnoText(std::string_view what, const std::string& path, int err) {
  std::string out(what);
  out += ' ';
  out += path;
  out += ": ";
  out += std::strerror(err);
  return out;
}

namespace {

constexpr std::string_view kTempInfix = ".tmp";

bool Fail(std::string* error, std::string_view what, const std::string& path, int err,
          int* errno_out = nullptr) {
  if (error) *error = ErrnoText(what, path, err);
  if (errno_out) *errno_out = err;
  return false;
}

// Six characters that make a fresh name; not a secret, only unlikely to
// collide (creation uses O_EXCL and retries).
std::string RandomSuffix() {
  static std::atomic<uint64_t> counter{0};
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device device;
  uint64_t x = (static_cast<uint64_t>(device()) << 32) ^ device() ^
               (static_cast<uint64_t>(getpid()) << 20) ^ counter.fetch_add(1);
  std::string out(6, 'x');
  for (char& c : out) {
    c = kChars[x % 62];
    x /= 62;
  }
  return out;
}

std::string ParentFolder(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool WriteFileAtomicHooked(const std::string& path, std::string_view data, unsigned mode,
                           const std::function<void(const std::string&)>& before_rename,
                           std::string* error, int* errno_out) {
  if (path.empty()) return Fail(error, "cannot write", path, ENOENT, errno_out);
  // A device or a pipe at the path ("-o /dev/null", a FIFO a reader waits
  // on) is written in place: renaming over it would put a regular file where
  // the device was, and as root that replaces the machine's own /dev/null.
  // A folder, socket or block device there is refused.
  struct stat named {};
  if (stat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode)) {
    if (!S_ISCHR(named.st_mode) && !S_ISFIFO(named.st_mode))
      return Fail(error, "cannot replace", path, S_ISDIR(named.st_mode) ? EISDIR : EINVAL,
                  errno_out);
    const int out = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (out < 0) return Fail(error, "cannot write", path, errno, errno_out);
    const bool written = WriteAll(out, data);
    const int err = errno;
    if (close(out) != 0 || !written)
      return Fail(error, "cannot write", path, written ? errno : err, errno_out);
    return true;
  }
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = path + std::string(kTempInfix) + RandomSuffix();
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0 && errno != EEXIST) return Fail(error, "cannot create", temp, errno, errno_out);
  }
  if (fd < 0) return Fail(error, "cannot create", temp, EEXIST, errno_out);
  if (!WriteAll(fd, data) || fsync(fd) != 0) {
    const int err = errno;
    close(fd);
    unlink(temp.c_str());
    return Fail(error, "cannot write", temp, err, errno_out);
  }
  if (close(fd) != 0) {
    const int err = errno;
    unlink(temp.c_str());
    return Fail(error, "cannot write", temp, err, errno_out);
  }
  if (before_rename) before_rename(temp);
  if (rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    unlink(temp.c_str());
    return Fail(error, "cannot replace", path, err, errno_out);
  }
  // Make the rename itself durable; a failure here leaves the new file in
  // place, so it is not reported.
  const std::string folder = ParentFolder(path);
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}

bool ReadFd(int fd, std::string& data, size_t max_bytes, int* err) {
  data.clear();
  // The size may change while reading; the limit holds whatever it becomes.
  char buf[65536];
  for (;;) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      *err = errno;
      data.clear();
      return false;
    }
    if (n == 0) return true;
    if (static_cast<size_t>(n) > max_bytes - data.size()) {
      *err = EFBIG;
      data.clear();
      return false;
    }
    data.append(buf, static_cast<size_t>(n));
  }
}

}  // namespace internal

using internal::ErrnoText;

namespace {

// Opens a regular file for reading without waiting: O_NONBLOCK lets the open
// of a FIFO without a writer (or of a device) return at once, and fstat then
// refuses it; for a regular file the flag changes nothing. -1 with *err set
// (EISDIR for a folder, EINVAL for another kind of file).
int OpenRegularFile(const std::string& path, struct stat& st, int* err) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    *err = errno;
    return -1;
  }
  if (fstat(fd, &st) != 0) {
    *err = errno;
  } else if (!S_ISREG(st.st_mode)) {
    *err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  } else {
    return fd;
  }
  close(fd);
  return -1;
}

// The text of an OpenRegularFile failure.
std::string OpenFailText(const std::string& path, int err) {
  if (err == EINVAL) return "cannot read " + path + ": not a regular file";
  return ErrnoText("cannot open", path, err);
}

}  // namespace

ReadStatus ReadWholeFileStamped(const std::string& path, std::string& data, FileStamp& stamp,
                                size_t max_bytes, std::string* error, int* errno_out) {
  data.clear();
  stamp = FileStamp();
  int err = 0;
  struct stat st {};
  const int fd = OpenRegularFile(path, st, &err);
  if (fd < 0) {
    if (error) *error = OpenFailText(path, err);
    if (errno_out) *errno_out = err;
    return ReadStatus::kCannotOpen;
  }
  stamp = internal::StampOfStat(st);
  // A file already over the limit is refused without reading it.
  const bool too_large = static_cast<uint64_t>(st.st_size) > max_bytes;
  if (too_large) err = EFBIG;
  const bool ok = !too_large && internal::ReadFd(fd, data, max_bytes, &err);
  close(fd);
  if (ok) return ReadStatus::kOk;
  stamp = FileStamp();
  if (error) *error = ErrnoText("cannot read", path, err);
  if (errno_out) *errno_out = err;
  return err == EFBIG ? ReadStatus::kTooLarge : ReadStatus::kReadFailed;
}

bool ReadFileStart(const std::string& path, size_t count, std::string& data, std::string* error) {
  data.assign(count, '\0');
  int err = 0;
  struct stat st {};
  const int fd = OpenRegularFile(path, st, &err);
  if (fd < 0) {
    data.clear();
    if (error) *error = OpenFailText(path, err);
    return false;
  }
  size_t got = 0;
  while (got < count) {
    const ssize_t n = read(fd, data.data() + got, count - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) err = errno;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  data.resize(err ? 0 : got);
  if (err && error) *error = ErrnoText("cannot read", path, err);
  return err == 0;
}

void RemoveStaleTempFiles(const std::string& path) {
  const std::string folder = internal::ParentFolder(path);
  const auto slash = path.rfind('/');
  const std::string prefix =
      (slash == std::string::npos ? path : path.substr(slash + 1)) + std::string(internal::kTempInfix);
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* e = readdir(dir)) {
    const std::string_view name(e->d_name);
    if (name.size() == prefix.size() + 6 && name.substr(0, prefix.size()) == prefix)
      unlinkat(dirfd(dir), e->d_name, 0);
  }
  closedir(dir);
}


bool ReadWholeFile(const std::string& path, std::string& data, std::string* error,
                   size_t max_bytes) {
  FileStamp stamp;
  return ReadWholeFileStamped(path, data, stamp, max_bytes, error) == ReadStatus::kOk;
}

FileStamp StampOfFile(const std::string& path) {
  struct stat st {};
  if (path.empty() || stat(path.c_str(), &st) != 0) return FileStamp();
  return internal::StampOfStat(st);
}

bool WriteFileAtomic(const std::string& path, std::string_view data, unsigned mode,
                     std::string* error) {
  return internal::WriteFileAtomicHooked(path, data, mode, nullptr, error, nullptr);
}

std::string FinalLinkTarget(const std::string& path) {
  std::string current = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = readlink(current.c_str(), target.data(), target.size());
    if (n <= 0 || static_cast<size_t>(n) >= target.size()) return current;
    target.resize(static_cast<size_t>(n));
    if (target.front() != '/') {
      const auto slash = current.rfind('/');
      if (slash != std::string::npos) target = current.substr(0, slash + 1) + target;
    }
    current = std::move(target);
  }
  return path;
}

namespace {

// Gives `temp` the owner, group and permission bits of the file it is about
// to replace, as far as this process may: another owner, or a group the
// caller is not in, only a privileged process can give. A group that cannot
// be kept gets none of the replaced file's group permissions, so a document
// shared with one group never becomes readable by another. The bits are set
// last (a change of owner clears them in part) and exactly: the umask
// applied at creation might narrow them, and nothing may widen them.
void KeepOwnerAndMode(const std::string& temp, const struct stat& existing) {
  mode_t mode = existing.st_mode & 0777;
  struct stat made {};
  if (stat(temp.c_str(), &made) == 0 &&
      (made.st_uid != existing.st_uid || made.st_gid != existing.st_gid) &&
      chown(temp.c_str(), existing.st_uid, existing.st_gid) != 0 &&
      made.st_gid != existing.st_gid &&
      chown(temp.c_str(), static_cast<uid_t>(-1), existing.st_gid) != 0) {
    mode &= ~static_cast<mode_t>(070);
  }
  chmod(temp.c_str(), mode);
}

}  // namespace

bool WriteWatchedFile(const std::string& given_path, std::string_view data, unsigned mode,
                      std::string* error, int* errno_out) {
  const std::string path = FinalLinkTarget(given_path);
  struct stat existing {};
  const bool replacing = stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  const FileStamp old = replacing ? internal::StampOfStat(existing) : FileStamp();
  auto after_old = [&](const std::string& temp) {
    if (replacing) KeepOwnerAndMode(temp, existing);
    if (!old.exists) return;
    const FileStamp fresh = StampOfFile(temp);
    if (!fresh.exists || fresh.modified_ns > old.modified_ns) return;
    // Same tick of the file system's clock as the old version: one
    // nanosecond later than it. Failing leaves the stamp to inode and size.
    const int64_t ns = old.modified_ns + 1;
    const timespec times[2] = {{0, UTIME_OMIT}, {ns / 1000000000, ns % 1000000000}};
    utimensat(AT_FDCWD, temp.c_str(), times, 0);
  };
  // The new version is readable by its owner only until it has the old
  // one's owner and bits: a private document never shows to others.
  const unsigned creation = replacing ? (existing.st_mode & 0700) : mode;
  return internal::WriteFileAtomicHooked(path, data, creation, after_old, error, errno_out);
}

FileLock::~FileLock() { Unlock(); }

void FileLock::Unlock() {
  if (fd_ >= 0) close(fd_);  // releases the lock
  fd_ = -1;
  path_.clear();
}

void FileLock::UnlockAndRemove() {
  // Still held: no other locker can hold this file, and one waiting on it
  // sees, once it has it, that the name no longer leads to it.
  if (fd_ >= 0) unlink(path_.c_str());
  Unlock();
}

bool FileLock::Lock(const std::string& path, unsigned mode, std::string* error, int* errno_out) {
  Unlock();
  for (;;) {
    // A lock file is never a link: one planted under its name would have
    // the locker create or open whatever it leads to.
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd_ < 0 && errno != ELOOP) fd_ = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0) {
      const int err = errno;
      if (error) *error = ErrnoText("cannot open lock file", path, err);
      if (errno_out) *errno_out = err;
      return false;
    }
    while (flock(fd_, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      Unlock();
      if (error) *error = ErrnoText("cannot lock", path, err);
      if (errno_out) *errno_out = err;
      return false;
    }
    // The holder that removed the file this one waited on has let it go:
    // the lock is on a file no one else will lock, so try the name again.
    struct stat held {}, named {};
    int err = 0;
    if (fstat(fd_, &held) != 0) {
      err = errno;
    } else if (held.st_nlink > 0 && lstat(path.c_str(), &named) == 0) {
      if (named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
        path_ = path;
        return true;
      }
    } else if (held.st_nlink > 0 && errno != ENOENT) {
      err = errno;
    }
    close(fd_);
    fd_ = -1;
    if (err != 0) {
      if (error) *error = ErrnoText("cannot lock", path, err);
      if (errno_out) *errno_out = err;
      return false;
    }
  }
}

bool PathExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && stat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool RemovePath(const std::string& path, std::string* error) {
  if (unlink(path.c_str()) == 0) return true;
  int err = errno;
  if (err == EISDIR || err == EPERM) {
    if (rmdir(path.c_str()) == 0) return true;
    err = errno;
  }
  if (error) *error = ErrnoText("cannot remove", path, err);
  return false;
}

bool MakeDirectories(const std::string& path, unsigned mode, std::string* error) {
  if (path.empty()) {
    if (error) *error = ErrnoText("cannot create folder", path, ENOENT);
    return false;
  }
  // Create each prefix that ends at a "/", then the whole path.
  for (size_t pos = path.find('/', 1);; pos = path.find('/', pos + 1)) {
    const std::string part = path.substr(0, pos);
    if (!part.empty() && part.back() != '/' && mkdir(part.c_str(), mode) != 0 &&
        errno != EEXIST) {
      if (error) *error = ErrnoText("cannot create folder", part, errno);
      return false;
    }
    if (pos == std::string::npos) break;
  }
  if (!IsDirectory(path)) {
    if (error) *error = ErrnoText("cannot create folder", path, ENOTDIR);
    return false;
  }
  return true;
}

bool MakePrivateTempDirectory(std::string_view prefix, std::string& path, std::string* error) {
  path.clear();
  if (prefix.find('/') != std::string_view::npos) {
    if (error) *error = ErrnoText("cannot create temporary folder with prefix", std::string(prefix), EINVAL);
    return false;
  }
  std::string pattern = SpecialFolderPath(SpecialFolder::kTemp);
  pattern += '/';
  pattern += prefix;
  pattern += "XXXXXX";
  if (!mkdtemp(pattern.data())) {  // creates it with mode 0700
    if (error) *error = ErrnoText("cannot create temporary folder", pattern, errno);
    return false;
  }
  path = std::move(pattern);
  return true;
}

}  // namespace platform::system
