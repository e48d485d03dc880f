// The channel between the browser stand-in program (qob_browserhost) and the
// suite's programs: conversations, the window tree, messages to windows, the
// foreground window's class and the shell-window collection of the one
// browser host the stand-in holds.
//
// The stand-in listens on the local socket BrowserSocketPath() in the user's
// runtime folder (client/local_socket.h: folder 0700, socket 0600, peers of
// another user refused). A client connects, sends one request and reads one
// answer. Every message is
//   "QOBB", its verb (1 byte), the body's length (4 bytes little-endian),
//   the body: fields, each its length (4 bytes little-endian) and its bytes;
// a body is at most kMaxBodyBytes and holds at most kMaxFields fields.
// Anything else ends the conversation unanswered; each side has a time-out
// for the whole message.
//
// Numbers travel as decimal texts. Conversations live in the stand-in's
// host; a client's instance is its own, and ending it ends the
// conversations it opened.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "browser/browser_host.h"
#include "browser/dde_transport.h"
#include "browser/window_tree.h"

namespace browser {

inline constexpr size_t kMaxBodyBytes = size_t{1} << 20;
inline constexpr size_t kMaxFields = 4 * kMaxWindows + 16;
inline constexpr size_t kMessageHeaderBytes = 9;

enum class Verb : uint8_t {
  kConnect = 1,       // service, topic -> conversation
  kDisconnect = 2,    // conversation -> ""
  kRequest = 3,       // conversation, item -> data
  kExecute = 4,       // conversation, command -> ""
  kWindowTree = 5,    // -> handle, parent, class, title for every window
  kSendMessage = 6,   // window, message name, wparam, lparam -> answer
  kForeground = 7,    // -> class name of the foreground window
  kShellWindows = 8,  // -> per window: handle, address, title, html, frame count,
                      //    then per frame: address, readable
  kAnswer = 0x80,     // the request succeeded; its fields follow
  kRefused = 0x81,    // the request failed
};

struct ChannelMessage {
  Verb verb = Verb::kRefused;
  std::vector<std::string> fields;
};

// The wire form; empty when the message is over the limits.
std::string EncodeMessage(const ChannelMessage& message);
// One whole message; nullopt unless `bytes` is exactly one well-formed one.
std::optional<ChannelMessage> DecodeMessage(std::string_view bytes);
// The body's length from a header; nullopt for a bad magic, verb or length.
std::optional<size_t> BodyLength(std::string_view header);

// Field decoders of the answers (nullopt for malformed fields).
std::optional<int64_t> DecimalField(std::string_view field);
std::optional<std::vector<WindowNode>> DecodeWindowNodes(const std::vector<std::string>& fields);
std::optional<std::vector<ShellWindow>> DecodeShellWindows(const std::vector<std::string>& fields);

// The socket of the stand-in; empty when the runtime folder is unusable.
std::string BrowserSocketPath();

// The stand-in's side: answers requests on `host`.
class BrowserChannelServer {
 public:
  explicit BrowserChannelServer(BrowserHost& host) : host_(host) {}
  ~BrowserChannelServer();
  BrowserChannelServer(const BrowserChannelServer&) = delete;
  BrowserChannelServer& operator=(const BrowserChannelServer&) = delete;

  // False when another stand-in listens or the socket cannot be made.
  bool Listen();
  // Time a peer has to send its whole request.
  static constexpr int kPeerTimeoutMs = 1000;

  // Answers the requests arriving within `timeout_ms` (one at a time, each
  // peer having kPeerTimeoutMs); the number answered.
  int Serve(int timeout_ms);
  // The answer to one request (what Serve sends back).
  ChannelMessage Answer(const ChannelMessage& request);
  void Close();

 private:
  BrowserHost& host_;
  int fd_ = -1;
  std::string path_;
};

// The programs' side: a client of the stand-in. With none running, every
// conversation fails and the window queries find nothing.
class BrowserChannel final : public ConversationTransport {
 public:
  // Time-out of the calls other than transactions.
  static constexpr int kCallTimeoutMs = 2000;

  ~BrowserChannel() override { CloseAll(); }

  std::optional<WindowTree> Windows();
  std::optional<int64_t> SendRegisteredMessage(int64_t window, std::string_view message,
                                               int64_t wparam, int64_t lparam);
  // Empty when no stand-in answers.
  std::string ForegroundClass();
  std::optional<std::vector<ShellWindow>> ShellWindows();

  // One request and its answer; nullopt when none came within the time.
  static std::optional<ChannelMessage> Call(const ChannelMessage& request, int timeout_ms);

 protected:
  uint64_t Open(std::string_view service, std::string_view topic) override;
  bool Close(uint64_t conversation) override;
  std::optional<std::string> Ask(uint64_t conversation, std::string_view item,
                                 int timeout_ms) override;
  bool Send(uint64_t conversation, std::string_view command, int timeout_ms) override;
};

}  // namespace browser
