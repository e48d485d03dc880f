// The instance channel over local stream sockets.

#include "client/instance_channel.h"

#include "client/local_socket.h"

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

// Appends the low `bytes` bytes of `value`, least significant first; 0x111 in 4 bytes gives 11 01
// 00 00.
void PutLe(std::string* out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Reverse of PutLe: starts at the last byte and shifts each earlier one in, so 11 01 00 00 gives
// 0x111 again; it reads in[0] to in[bytes-1], so callers pass at least that many bytes.
uint64_t GetLe(std::string_view in, int bytes) {
  uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(in[i]);
  return value;
}

}  // namespace

std::string EncodeInstanceRequest(const InstanceRequest& request) {
  std::string out(kMagic, sizeof(kMagic));
  PutLe(&out, request.message, 4);
  // The signed parameter passes through uint64_t, so -1 goes out as eight 0xFF bytes and
  // DecodeInstanceRequest turns them back into -1.
  PutLe(&out, static_cast<uint64_t>(request.param), 8);
  return out;
}

std::optional<InstanceRequest> DecodeInstanceRequest(std::string_view bytes) {
  // The length is checked first, so the substr calls and the 8-byte read below stay inside the 16
  // bytes; any other length or prefix is refused, which keeps decode followed by encode equal to
  // the input.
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
  // Sixteen hex digits of the 64-bit hash after "/win-" make 21 characters, well within name[32].
  std::snprintf(name, sizeof(name), "/win-%016llx", static_cast<unsigned long long>(hash));
  return folder + name;
}

int64_t AskInstance(std::string_view title, const InstanceRequest& request, int timeout_ms) {
  const std::string path = InstanceSocketPath(title);
  Fd fd(ConnectLocal(path));
  // A missing socket, a refused connection and a peer running as another user all give 0, the same
  // as no instance.
  if (fd.fd < 0 || !PeerIsSameUser(fd.fd)) return 0;
  // One deadline covers both the send and the read of the answer, so the whole exchange ends
  // within timeout_ms.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  std::string wire = EncodeInstanceRequest(request);
  if (!Transfer(fd.fd, wire.data(), wire.size(), false, deadline)) return 0;
  char answer[kInstanceAnswerSize];
  if (!Transfer(fd.fd, answer, sizeof(answer), true, deadline)) return 0;
  return static_cast<int64_t>(GetLe(std::string_view(answer, sizeof(answer)), 8));
}

InstanceListener::~InstanceListener() { Close(); }

bool InstanceListener::Listen(std::string_view title) {
  // Closing first means a second Listen releases and unlinks the previous socket before taking the
  // new title.
  Close();
  const std::string path = InstanceSocketPath(title);
  const int fd = ListenLocal(path);
  if (fd < 0) return false;
  fd_ = fd;
  path_ = path;
  return true;
}

int InstanceListener::Serve(const Handler& handler, int timeout_ms, int peer_ms) {
  if (fd_ < 0) return 0;
  int answered = 0;
  int wait = timeout_ms;
  for (;;) {
    Fd peer(AcceptLocal(fd_, wait));
    if (peer.fd < 0) return answered;
    wait = 0;  // after the first, only what is already waiting
    // Each accepted peer gets its own deadline of peer_ms, however short timeout_ms is.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(peer_ms);
    char wire[kInstanceRequestSize];
    // A peer that sends too little, too late or a malformed record is dropped (Fd closes it) and
    // the loop moves on to the next waiting one.
    if (!Transfer(peer.fd, wire, sizeof(wire), true, deadline)) continue;
    const std::optional<InstanceRequest> request =
        DecodeInstanceRequest(std::string_view(wire, sizeof(wire)));
    if (!request) continue;
    std::string answer;
    PutLe(&answer, static_cast<uint64_t>(handler(*request)), 8);
    // Only answers delivered in full are counted.
    if (Transfer(peer.fd, answer.data(), answer.size(), false, deadline)) ++answered;
  }
}

void InstanceListener::Close() {
  if (fd_ < 0) return;
  ::close(fd_);
  // Resetting fd_ makes a second Close do nothing, so the destructor can call it after an explicit
  // Close.
  fd_ = -1;
  ::unlink(path_.c_str());
  path_.clear();
}

}  // namespace client
