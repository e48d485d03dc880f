// The copy of one file with its times, on native paths.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "qob/installer/file_copy.h"

namespace qob::installer {

uint32_t FileLineFlags(std::string_view flags_item) {
  uint32_t flags = flags_item.find("SHARED") != std::string_view::npos ? kFileShared : kFileNormal;
  if (flags_item.find("NOOVERWRITE") != std::string_view::npos) flags |= kFileNoOverwrite;
  return flags;
}

FileStatus ReadFileStatus(const std::string& native_path) {
  FileStatus status;
  struct stat info {};
  if (native_path.empty() || ::stat(native_path.c_str(), &info) != 0) return status;
  status.exists = true;
  status.regular = S_ISREG(info.st_mode);
  status.write_time = static_cast<int64_t>(info.st_mtim.tv_sec);
  // A missing access time takes the last-write time.
  status.access_time = info.st_atim.tv_sec != 0 ? static_cast<int64_t>(info.st_atim.tv_sec)
                                                : status.write_time;
  status.mode = info.st_mode & 07777;
  return status;
}

bool MakeOwnerWritable(const std::string& native_path) {
  struct stat info {};
  if (::lstat(native_path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  return ::chmod(native_path.c_str(), (info.st_mode & 0777) | S_IWUSR) == 0;
}

namespace {

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Copies the bytes of the open source into the open target.
bool CopyBytes(int from, int to) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(from, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) return true;
    if (!WriteAll(to, buffer, static_cast<size_t>(got))) return false;
  }
}

// A descriptor closed when it goes.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

bool CopyFileWithTimes(const std::string& source, const std::string& target, bool fail_if_exists) {
  if (source.empty() || target.empty()) return false;
  // Open without waiting, so that a FIFO under the source's name cannot hang
  // the install; then only a regular file is read.
  Fd in;
  in.fd = ::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in.fd < 0) return false;
  struct stat info {};
  if (::fstat(in.fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
  const int flags = ::fcntl(in.fd, F_GETFL);
  if (flags >= 0) ::fcntl(in.fd, F_SETFL, flags & ~O_NONBLOCK);

  struct stat existing {};
  if (fail_if_exists && ::lstat(target.c_str(), &existing) == 0) return false;

  std::string temporary = target + ".cpXXXXXX";
  Fd out;
  out.fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (out.fd < 0) return false;
  const mode_t mode = static_cast<mode_t>((info.st_mode & 0777) | S_IWUSR);
  struct timespec times[2] = {info.st_atim, info.st_mtim};
  // Whole seconds, as the times are compared.
  times[0].tv_nsec = 0;
  times[1].tv_nsec = 0;
  // No flush to disk: a process killed mid-copy still leaves the old target
  // or the new one, which is what the rename is for, and a flush per file
  // would make an install of thousands of files many times slower.
  const bool written = CopyBytes(in.fd, out.fd) && ::fchmod(out.fd, mode) == 0 &&
                       ::futimens(out.fd, times) == 0;
  if (!written) {
    ::unlink(temporary.c_str());
    return false;
  }
  if (fail_if_exists) {
    // link() refuses an existing name, so a target made meanwhile survives.
    const bool placed = ::link(temporary.c_str(), target.c_str()) == 0;
    ::unlink(temporary.c_str());
    return placed;
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace qob::installer
