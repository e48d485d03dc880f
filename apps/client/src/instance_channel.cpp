// The instance channel over local stream sockets.

#include "client/instance_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace client {
namespace {

constexpr char kMagic[4] = {'Q', 'O', 'B', 'I'};

// Closes a descriptor when it goes out of scope.
struct Fd {
  int fd = -1;
  explicit Fd(int f) : fd(f) {}
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
};

// True when the peer on `fd` runs as this process's user.
bool PeerIsSameUser(int fd) {
  ucred cred{};
  socklen_t len = sizeof(cred);
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
  return cred.uid == geteuid();
}

// Reads or writes exactly `size` bytes before the deadline.
bool Transfer(int fd, char* data, size_t size, bool reading,
              std::chrono::steady_clock::time_point deadline) {
  size_t done = 0;
  while (done < size) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, static_cast<short>(reading ? POLLIN : POLLOUT), 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t n = reading ? ::recv(fd, data + done, size - done, 0)
                              : ::send(fd, data + done, size - done, MSG_NOSIGNAL);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

void PutLe(std::string* out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

uint64_t GetLe(std::string_view in, int bytes) {
  uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(in[i]);
  return value;
}

// The user's runtime folder for the channel, made 0700; empty when it is
// not a folder of this user's that others cannot enter.
std::string RuntimeFolder() {
  const char* xdg = std::getenv("XDG_RUNTIME_DIR");
  std::string folder = xdg && xdg[0] == '/' ? std::string(xdg) + "/qob"
                                            : "/tmp/qob-" + std::to_string(geteuid());
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
  struct stat st{};
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() ||
      (st.st_mode & 077) != 0) {
    return {};
  }
  return folder;
}

bool MakeAddress(const std::string& path, sockaddr_un* addr) {
  std::memset(addr, 0, sizeof(*addr));
  addr->sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof(addr->sun_path)) return false;
  std::memcpy(addr->sun_path, path.data(), path.size());
  return true;
}

// Connects to `path`; -1 when nothing listens there.
int Connect(const std::string& path) {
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

}  // namespace

std::string EncodeInstanceRequest(const InstanceRequest& request) {
  std::string out(kMagic, sizeof(kMagic));
  PutLe(&out, request.message, 4);
  PutLe(&out, static_cast<uint64_t>(request.param), 8);
  return out;
}

std::optional<InstanceRequest> DecodeInstanceRequest(std::string_view bytes) {
  if (bytes.size() != kInstanceRequestSize || bytes.substr(0, 4) != std::string_view(kMagic, 4)) {
    return std::nullopt;
  }
  InstanceRequest request;
  request.message = static_cast<uint32_t>(GetLe(bytes.substr(4), 4));
  request.param = static_cast<int64_t>(GetLe(bytes.substr(8), 8));
  return request;
}

std::string InstanceSocketPath(std::string_view title) {
  const std::string folder = RuntimeFolder();
  if (folder.empty()) return {};
  // FNV-1a: titles hold any Windows-1252 text, the name only hex digits.
  uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : title) hash = (hash ^ c) * 1099511628211ull;
  char name[32];
  std::snprintf(name, sizeof(name), "/win-%016llx", static_cast<unsigned long long>(hash));
  return folder + name;
}

int64_t AskInstance(std::string_view title, const InstanceRequest& request, int timeout_ms) {
  const std::string path = InstanceSocketPath(title);
  Fd fd(Connect(path));
  if (fd.fd < 0 || !PeerIsSameUser(fd.fd)) return 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  std::string wire = EncodeInstanceRequest(request);
  if (!Transfer(fd.fd, wire.data(), wire.size(), false, deadline)) return 0;
  char answer[kInstanceAnswerSize];
  if (!Transfer(fd.fd, answer, sizeof(answer), true, deadline)) return 0;
  return static_cast<int64_t>(GetLe(std::string_view(answer, sizeof(answer)), 8));
}

InstanceListener::~InstanceListener() { Close(); }

bool InstanceListener::Listen(std::string_view title) {
  Close();
  const std::string path = InstanceSocketPath(title);
  sockaddr_un addr;
  if (!MakeAddress(path, &addr)) return false;
  // A socket that still answers belongs to a live program; one that does
  // not is left from a program that ended without removing it.
  {
    Fd live(Connect(path));
    if (live.fd >= 0) return false;
  }
  struct stat st{};
  if (::lstat(path.c_str(), &st) == 0) {
    if (!S_ISSOCK(st.st_mode)) return false;  // never remove what is not ours
    ::unlink(path.c_str());
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || ::listen(fd, 8) != 0) {
    ::close(fd);
    return false;
  }
  ::chmod(path.c_str(), 0600);
  fd_ = fd;
  path_ = path;
  return true;
}

int InstanceListener::Serve(const Handler& handler, int timeout_ms, int peer_ms) {
  if (fd_ < 0) return 0;
  int answered = 0;
  int wait = timeout_ms;
  for (;;) {
    pollfd p{fd_, POLLIN, 0};
    const int ready = ::poll(&p, 1, wait);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return answered;
    wait = 0;  // after the first, only what is already waiting
    Fd peer(::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC));
    if (peer.fd < 0) {
      if (errno == EINTR || errno == EAGAIN || errno == ECONNABORTED) continue;
      return answered;
    }
    if (!PeerIsSameUser(peer.fd)) continue;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(peer_ms);
    char wire[kInstanceRequestSize];
    if (!Transfer(peer.fd, wire, sizeof(wire), true, deadline)) continue;
    const std::optional<InstanceRequest> request =
        DecodeInstanceRequest(std::string_view(wire, sizeof(wire)));
    if (!request) continue;
    std::string answer;
    PutLe(&answer, static_cast<uint64_t>(handler(*request)), 8);
    if (Transfer(peer.fd, answer.data(), answer.size(), false, deadline)) ++answered;
  }
}

void InstanceListener::Close() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  ::unlink(path_.c_str());
  path_.clear();
}

}  // namespace client
