// A file the installer hands to another program: written only where no one
// else can have prepared the name (a shared temporary folder is open to
// every user, and a run as root would otherwise write through their links).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "qob/installer/program_steps.h"

namespace qob::installer {

namespace {

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool WritePrivateFile(const std::string& native, std::string_view text) {
  if (native.empty()) return false;
  constexpr int kFlags = O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
  bool created = true;
  int fd = ::open(native.c_str(), kFlags | O_CREAT | O_EXCL, 0600);
  if (fd < 0 && errno == EEXIST) {
    created = false;
    // O_NONBLOCK: a FIFO planted at the name fails here or below instead
    // of waiting for a reader.
    fd = ::open(native.c_str(), kFlags);
    struct stat info {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
                    info.st_uid != ::geteuid() || info.st_nlink != 1 || ::ftruncate(fd, 0) != 0)) {
      ::close(fd);
      return false;
    }
  }
  if (fd < 0) return false;
  const bool written = WriteAll(fd, text);
  const bool closed = ::close(fd) == 0;
  if (written && closed) return true;
  if (created) ::unlink(native.c_str());
  return false;
}

}  // namespace qob::installer
