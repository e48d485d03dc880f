// Local stream sockets between processes of one user: the runtime folder
// they live in, connecting, the peer's user check and bounded transfers.
// The instance channel and the browser stand-in's channel stand on them.
#pragma once

#include <sys/un.h>

#include <chrono>
#include <cstddef>
#include <string>

namespace client {

// Closes a descriptor when it goes out of scope.
struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  ~Fd();
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
};

// The user's runtime folder for the suite's sockets ($XDG_RUNTIME_DIR/qob,
// else /tmp/qob-<uid>), made 0700; empty when it is not a folder of this
// user's that others cannot enter.
std::string RuntimeFolder();

// True when the peer on `fd` runs as this process's user.
bool PeerIsSameUser(int fd);

// Reads or writes exactly `size` bytes before the deadline.
bool Transfer(int fd, char* data, size_t size, bool reading,
              std::chrono::steady_clock::time_point deadline);

// The address of the socket at `path`; false when the path does not fit.
bool MakeAddress(const std::string& path, sockaddr_un* addr);

// Connects to `path`; -1 when nothing listens there.
int ConnectLocal(const std::string& path);

// Listens at `path`, replacing a stale socket of a program that is no
// longer running (never a file that is not a socket); the socket is made
// readable by its owner only. -1 when another live program listens there
// or the socket cannot be made. The descriptor is non-blocking.
int ListenLocal(const std::string& path);

// Accepts one waiting connection of this user's within `timeout_ms`
// (connections of other users are closed); -1 when none came.
int AcceptLocal(int listener, int timeout_ms);

}  // namespace client
