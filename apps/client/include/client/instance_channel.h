// The channel through which a program finds a running instance of itself and
// talks to it: what window search by title and a synchronous window message
// were for on the desktop the suite came from.
//
// A running program listens on a local stream socket in the user's runtime
// folder ($XDG_RUNTIME_DIR, else a folder of /tmp of the user's own; either
// readable by its owner only), named from its window title. Another process
// connects, sends one request and reads one answer. Both sides check the
// peer's credentials: a process of another user is refused. A request and
// an answer are small fixed records, read in full within a time-out; any
// other bytes end the conversation. No socket, a stale one, a peer that does
// not answer in time or answers 0 count as no instance.
//
// Thread safety: an InstanceListener is used from one thread at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace client {

// The message a running program answers with non-zero (its window id) when
// asked whether it is one.
inline constexpr uint32_t kRunningInstanceMessage = 0x47B;
// A command of the program's window (the command number in `param`).
inline constexpr uint32_t kInstanceCommandMessage = 0x111;
// Centre the window, show it and bring it to the front.
inline constexpr uint32_t kBringToFrontMessage = 0x8001;

// One request: a message and its parameter.
struct InstanceRequest {
  uint32_t message = 0;
  int64_t param = 0;
};

// Size in bytes of a request and of an answer on the wire.
inline constexpr size_t kInstanceRequestSize = 16;
inline constexpr size_t kInstanceAnswerSize = 8;

// The wire form of a request: "QOBI", the message (4 bytes little-endian),
// the parameter (8 bytes little-endian).
std::string EncodeInstanceRequest(const InstanceRequest& request);
// Reads a request; nullopt unless `bytes` is exactly one well-formed record.
std::optional<InstanceRequest> DecodeInstanceRequest(std::string_view bytes);

// The socket path of the window title `title`: the runtime folder (made when
// missing, mode 0700) plus a name from a hash of the title. Empty when the
// folder cannot be made or is not the user's own.
std::string InstanceSocketPath(std::string_view title);

// Sends `request` to the program listening under `title` and returns its
// answer; 0 when none listens, the peer is another user's, or it does not
// answer within `timeout_ms`.
int64_t AskInstance(std::string_view title, const InstanceRequest& request, int timeout_ms = 2000);

// How long the listening side gives a peer it has accepted.
inline constexpr int kInstancePeerMillis = 500;

// The listening side, owned by the running program for as long as its
// window carries `title`.
class InstanceListener {
 public:
  using Handler = std::function<int64_t(const InstanceRequest&)>;

  InstanceListener() = default;
  ~InstanceListener();
  InstanceListener(const InstanceListener&) = delete;
  InstanceListener& operator=(const InstanceListener&) = delete;

  // Listens under `title`, replacing a stale socket of a program that is no
  // longer running. False when another live program listens there or the
  // socket cannot be made.
  bool Listen(std::string_view title);
  // Answers the requests waiting now, or arriving within `timeout_ms`, with
  // `handler`. Each peer accepted has `peer_ms` to send its request and take
  // the answer, however short the wait for connections (a window polls with
  // 0: a peer connects before it writes). Returns the number answered.
  int Serve(const Handler& handler, int timeout_ms, int peer_ms = kInstancePeerMillis);
  // Stops listening and removes the socket.
  void Close();
  bool listening() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace client
