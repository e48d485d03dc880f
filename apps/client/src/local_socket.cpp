/*
 * Implements the local-socket helpers with POSIX calls. ListenLocal and ConnectLocal share
 * MakeAddress; ListenLocal probes with ConnectLocal to tell a live listener from a file left
 * behind before replacing it, and AcceptLocal passes each accepted peer through PeerIsSameUser.
 * Transfer moves a fixed number of bytes under an absolute deadline, so a caller can spend one
 * deadline over several transfers. RuntimeFolder checks owner, type and mode of the folder holding
 * the sockets.
 */
#include "client/local_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <algorithm>
#include <cstring>

namespace client {

Fd::~Fd() {
  if (fd >= 0) ::close(fd);
}

bool PeerIsSameUser(int fd) {
  ucred cred{};
  socklen_t len = sizeof(cred);
  // SO_PEERCRED gives the credentials of the process at the other end; a failed query counts as
  // another user.
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
  return cred.uid == geteuid();
}

bool Transfer(int fd, char* data, size_t size, bool reading,
              std::chrono::steady_clock::time_point deadline) {
  size_t done = 0;
  while (done < size) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // The time left is recomputed on each pass, so partial transfers and interrupted polls all
    // spend the same deadline; less than one millisecond left counts as expired.
    if (left.count() <= 0) return false;
    pollfd p{fd, static_cast<short>(reading ? POLLIN : POLLOUT), 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t n = reading ? ::recv(fd, data + done, size - done, 0)
                              : ::send(fd, data + done, size - done, MSG_NOSIGNAL);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    // On a read, n == 0 means the peer closed before `size` bytes came.
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

std::string RuntimeFolder() {
  const char* xdg = std::getenv("XDG_RUNTIME_DIR");
  // An XDG_RUNTIME_DIR that is unset or not absolute is ignored in favour of the per-user folder
  // below /tmp.
  std::string folder = xdg && xdg[0] == '/' ? std::string(xdg) + "/qob"
                                            : "/tmp/qob-" + std::to_string(geteuid());
  // EEXIST is accepted because the folder may already be there; the checks below decide whether it
  // can be used, whoever made it.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  struct stat st{};
  // lstat refuses a symbolic link in the folder's place instead of following it, and any group or
  // other permission bit refuses the folder too.
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() ||
      (st.st_mode & 077) != 0) {
    return {};
  }
  return folder;
}

bool MakeAddress(const std::string& path, sockaddr_un* addr) {
  std::memset(addr, 0, sizeof(*addr));
  addr->sun_family = AF_UNIX;
  // The path must leave room for the terminating NUL that the memset provided, so a path as long
  // as sun_path is refused.
  if (path.empty() || path.size() >= sizeof(addr->sun_path)) return false;
  std::memcpy(addr->sun_path, path.data(), path.size());
  return true;
}

int ConnectLocal(const std::string& path) {
  sockaddr_un addr;
  if (!MakeAddress(path, &addr)) return -1;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

int ListenLocal(const std::string& path) {
  sockaddr_un addr;
  if (!MakeAddress(path, &addr)) return -1;
  // A socket that still answers belongs to a live program; one that does
  // not is left from a program that ended without removing it.
  {
    Fd live(ConnectLocal(path));
    // Fd closes the probe connection at the end of this block, before the file is examined.
    if (live.fd >= 0) return -1;
  }
  struct stat st{};
  if (::lstat(path.c_str(), &st) == 0) {
    if (!S_ISSOCK(st.st_mode)) return -1;  // never remove what is not ours
    ::unlink(path.c_str());
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(fd, 8) != 0) {
    ::close(fd);
    return -1;
  }
  ::chmod(path.c_str(), 0600);
  return fd;
}

int AcceptLocal(int listener, int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd p{listener, POLLIN, 0};
    // A deadline already past polls with 0, so a connection already waiting is still taken;
    // timeout 0 means only what waits now.
    const int ready = ::poll(&p, 1, static_cast<int>(std::max<long>(0, left.count())));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return -1;
    const int peer = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (peer < 0) {
      // Transient accept failures retry within the same deadline; on the non-blocking listener
      // EAGAIN covers a connection that went away between poll and accept.
      if (errno == EINTR || errno == EAGAIN || errno == ECONNABORTED) continue;
      return -1;
    }
    // A peer of another user is closed, and waiting goes on for the time that is left.
    if (PeerIsSameUser(peer)) return peer;
    ::close(peer);
  }
}

}  // namespace client
