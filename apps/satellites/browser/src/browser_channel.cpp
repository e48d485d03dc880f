#include "browser/browser_channel.h"

#include <unistd.h>

#include <charconv>
#include <chrono>

#include "client/local_socket.h"

namespace browser {

namespace {

// Every message starts with these four bytes; BodyLength rejects a header without them.
constexpr char kMagic[4] = {'Q', 'O', 'B', 'B'};

// Appends `value` least significant byte first: 258 becomes the bytes 02 01 00 00.
void PutU32(std::string& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Reads back what PutU32 wrote from the first four bytes of `in`, which must hold at least four;
// bytes 02 01 00 00 give 258.
uint32_t GetU32(std::string_view in) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(in[i]);
  return value;
}

// Any verb byte outside this set makes BodyLength fail, so DecodeMessage never casts an unknown
// byte to Verb.
bool KnownVerb(uint8_t v) { return (v >= 1 && v <= 8) || v == 0x80 || v == 0x81; }

std::string Decimal(int64_t n) { return std::to_string(n); }

// One deadline covers the whole exchange with a peer, so the write and the read cannot each take
// the full timeout.
std::chrono::steady_clock::time_point After(int timeout_ms) {
  return std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
}

// Reads one whole message before the deadline.
std::optional<ChannelMessage> ReadMessage(int fd, std::chrono::steady_clock::time_point deadline) {
  // The header comes first because only it tells how many body bytes follow; a bad magic, verb or
  // length stops before any body is read.
  std::string bytes(kMessageHeaderBytes, '\0');
  if (!client::Transfer(fd, bytes.data(), bytes.size(), true, deadline)) return std::nullopt;
  const std::optional<size_t> body = BodyLength(bytes);
  if (!body) return std::nullopt;
  bytes.resize(kMessageHeaderBytes + *body);
  if (!client::Transfer(fd, bytes.data() + kMessageHeaderBytes, *body, true, deadline)) {
    return std::nullopt;
  }
  return DecodeMessage(bytes);
}

bool WriteMessage(int fd, const ChannelMessage& message,
                  std::chrono::steady_clock::time_point deadline) {
  std::string wire = EncodeMessage(message);
  // An empty encoding means the message broke the field or size limits, and then nothing is sent.
  return !wire.empty() && client::Transfer(fd, wire.data(), wire.size(), false, deadline);
}

ChannelMessage Refused() { return {Verb::kRefused, {}}; }
ChannelMessage Answered(std::vector<std::string> fields = {}) {
  return {Verb::kAnswer, std::move(fields)};
}

}  // namespace

std::string EncodeMessage(const ChannelMessage& message) {
  // An empty result reports a broken limit; it can never be a real encoding, because the magic is
  // always written. The body counts four length bytes per field plus the field itself: fields "ab"
  // and "" make 4+2+4+0 = 10.
  if (message.fields.size() > kMaxFields) return {};
  size_t body = 0;
  for (const std::string& f : message.fields) body += 4 + f.size();
  if (body > kMaxBodyBytes) return {};
  std::string out(kMagic, sizeof(kMagic));
  out.push_back(static_cast<char>(message.verb));
  PutU32(out, static_cast<uint32_t>(body));
  for (const std::string& f : message.fields) {
    PutU32(out, static_cast<uint32_t>(f.size()));
    out += f;
  }
  return out;
}

// Only the header part of `header` is read. A length over kMaxBodyBytes is refused before the
// caller sizes a buffer to it.
std::optional<size_t> BodyLength(std::string_view header) {
  if (header.size() < kMessageHeaderBytes || header.substr(0, 4) != std::string_view(kMagic, 4) ||
      !KnownVerb(static_cast<uint8_t>(header[4]))) {
    return std::nullopt;
  }
  const size_t body = GetU32(header.substr(5));
  if (body > kMaxBodyBytes) return std::nullopt;
  return body;
}

std::optional<ChannelMessage> DecodeMessage(std::string_view bytes) {
  const std::optional<size_t> body = BodyLength(bytes);
  // The bytes must be exactly one message: a short body or trailing bytes fail.
  if (!body || bytes.size() != kMessageHeaderBytes + *body) return std::nullopt;
  ChannelMessage message;
  message.verb = static_cast<Verb>(static_cast<uint8_t>(bytes[4]));
  std::string_view rest = bytes.substr(kMessageHeaderBytes);
  // A dangling length under four bytes, a length running past the body or more than kMaxFields
  // fields fails the whole message; an empty body gives no fields.
  while (!rest.empty()) {
    if (rest.size() < 4 || message.fields.size() >= kMaxFields) return std::nullopt;
    const size_t size = GetU32(rest);
    rest.remove_prefix(4);
    if (size > rest.size()) return std::nullopt;
    message.fields.emplace_back(rest.substr(0, size));
    rest.remove_prefix(size);
  }
  return message;
}

// Takes only an optional minus sign and digits that fill the field: "12" gives 12 and "-3" gives
// -3, while "", "+1", " 1", "12x" or a value beyond int64 give nullopt.
std::optional<int64_t> DecimalField(std::string_view field) {
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (field.empty() || ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

std::optional<std::vector<WindowNode>> DecodeWindowNodes(const std::vector<std::string>& fields) {
  // Reverses the window-tree answer, four fields per node, so a count not divisible by four fails;
  // whether the nodes form a tree is left to WindowTree::FromNodes.
  if (fields.size() % 4 != 0) return std::nullopt;
  std::vector<WindowNode> nodes;
  for (size_t i = 0; i < fields.size(); i += 4) {
    const auto handle = DecimalField(fields[i]);
    const auto parent = DecimalField(fields[i + 1]);
    if (!handle || !parent) return std::nullopt;
    nodes.push_back({*handle, *parent, fields[i + 2], fields[i + 3]});
  }
  return nodes;
}

std::optional<std::vector<ShellWindow>> DecodeShellWindows(const std::vector<std::string>& fields) {
  std::vector<ShellWindow> windows;
  size_t i = 0;
  while (i < fields.size()) {
    if (fields.size() - i < 5) return std::nullopt;
    const auto handle = DecimalField(fields[i]);
    const auto frames = DecimalField(fields[i + 4]);
    // Flags must be exactly "0" or "1". The frame count is checked against the fields left after
    // the five, so the frame loop stays in range: with 9 fields, 4 remain and at most 2 frames
    // pass.
    if (!handle || !frames || *frames < 0 ||
        static_cast<uint64_t>(*frames) > (fields.size() - i - 5) / 2 ||
        (fields[i + 3] != "0" && fields[i + 3] != "1")) {
      return std::nullopt;
    }
    ShellWindow w{*handle, {fields[i + 1], fields[i + 2], fields[i + 3] == "1", {}}};
    i += 5;
    for (int64_t f = 0; f < *frames; ++f, i += 2) {
      if (fields[i + 1] != "0" && fields[i + 1] != "1") return std::nullopt;
      w.page.frames.push_back({fields[i], fields[i + 1] == "1"});
    }
    windows.push_back(std::move(w));
  }
  return windows;
}

// Empty when the runtime folder is unknown; Listen and Call then both give up.
std::string BrowserSocketPath() {
  const std::string folder = client::RuntimeFolder();
  return folder.empty() ? std::string() : folder + "/browserhost";
}

// The stand-in's side.

BrowserChannelServer::~BrowserChannelServer() { Close(); }

bool BrowserChannelServer::Listen() {
  // Drops any socket already held, so a second Listen does not leave the first open.
  Close();
  const std::string path = BrowserSocketPath();
  const int fd = path.empty() ? -1 : client::ListenLocal(path);
  if (fd < 0) return false;
  fd_ = fd;
  path_ = path;
  return true;
}

// Does nothing when not listening; otherwise the socket file is removed too, so the path is free
// for the next Listen.
void BrowserChannelServer::Close() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  ::unlink(path_.c_str());
  path_.clear();
}

// Returns the number of answers written, 0 when not listening.
int BrowserChannelServer::Serve(int timeout_ms) {
  if (fd_ < 0) return 0;
  int answered = 0;
  int wait = timeout_ms;
  for (;;) {
    client::Fd peer(client::AcceptLocal(fd_, wait));
    if (peer.fd < 0) return answered;
    // Only the first accept waits up to timeout_ms; after that the wait is zero, so Serve answers
    // the peers already waiting and returns once none is left. A request that does not arrive
    // whole gets no answer and is not counted.
    wait = 0;
    const auto deadline = After(kPeerTimeoutMs);
    const std::optional<ChannelMessage> request = ReadMessage(peer.fd, deadline);
    if (!request) continue;
    ChannelMessage answer = Answer(*request);
    // An answer over the limits is refused, so the caller sees the failure.
    if (EncodeMessage(answer).empty()) answer = Refused();
    if (WriteMessage(peer.fd, answer, deadline)) ++answered;
  }
}

// Each verb fixes its field count and which fields are decimal; a wrong count or a bad number is
// refused. number(i) gives nullopt past the end, so it may run before the count is checked.
ChannelMessage BrowserChannelServer::Answer(const ChannelMessage& request) {
  const std::vector<std::string>& f = request.fields;
  auto number = [&](size_t i) { return i < f.size() ? DecimalField(f[i]) : std::nullopt; };
  switch (request.verb) {
    case Verb::kConnect: {
      if (f.size() != 2) return Refused();
      const uint32_t conversation = host_.Connect(f[0], f[1]);
      // The host gives 0 for an unknown service or topic or a full table, and 0 becomes a refusal.
      return conversation ? Answered({Decimal(conversation)}) : Refused();
    }
    case Verb::kDisconnect: {
      const auto c = number(0);
      return f.size() == 1 && c && host_.Disconnect(static_cast<uint32_t>(*c)) ? Answered()
                                                                               : Refused();
    }
    case Verb::kRequest: {
      const auto c = number(0);
      if (f.size() != 2 || !c) return Refused();
      std::optional<std::string> data = host_.Request(static_cast<uint32_t>(*c), f[1]);
      return data ? Answered({std::move(*data)}) : Refused();
    }
    case Verb::kExecute: {
      const auto c = number(0);
      return f.size() == 2 && c && host_.Execute(static_cast<uint32_t>(*c), f[1]) ? Answered()
                                                                                  : Refused();
    }
    case Verb::kWindowTree: {
      if (!f.empty()) return Refused();
      std::vector<std::string> out;
      // Nodes come parents first, which FromNodes on the calling side requires.
      for (const WindowNode& n : host_.Tree().Nodes()) {
        out.insert(out.end(), {Decimal(n.handle), Decimal(n.parent), n.class_name, n.title});
      }
      return Answered(std::move(out));
    }
    case Verb::kSendMessage: {
      const auto window = number(0), wparam = number(2), lparam = number(3);
      if (f.size() != 4 || !window || !wparam || !lparam) return Refused();
      // The host answers 0 for a message with no answer set, so only an unknown window is refused.
      const auto answer = host_.SendRegisteredMessage(*window, f[1], *wparam, *lparam);
      return answer ? Answered({Decimal(*answer)}) : Refused();
    }
    case Verb::kForeground:
      return f.empty() ? Answered({host_.ForegroundClass()}) : Refused();
    case Verb::kShellWindows: {
      if (!f.empty()) return Refused();
      std::vector<std::string> out;
      for (const ShellWindow& w : host_.ShellWindows()) {
        out.insert(out.end(), {Decimal(w.window), w.page.address, w.page.title,
                               w.page.html ? "1" : "0", Decimal(w.page.frames.size())});
        for (const FrameInfo& frame : w.page.frames)
          out.insert(out.end(), {frame.address, frame.readable ? "1" : "0"});
      }
      return Answered(std::move(out));
    }
    // Answers and refusals are replies, so receiving one as a request is refused.
    case Verb::kAnswer:
    case Verb::kRefused:
      break;
  }
  return Refused();
}

// The programs' side.

std::optional<ChannelMessage> BrowserChannel::Call(const ChannelMessage& request, int timeout_ms) {
  // Nothing is kept between calls; each call connects anew.
  const std::string path = BrowserSocketPath();
  if (path.empty()) return std::nullopt;
  client::Fd fd(client::ConnectLocal(path));
  if (fd.fd < 0 || !client::PeerIsSameUser(fd.fd)) return std::nullopt;
  const auto deadline = After(timeout_ms);
  if (!WriteMessage(fd.fd, request, deadline)) return std::nullopt;
  std::optional<ChannelMessage> answer = ReadMessage(fd.fd, deadline);
  // Only an answer or a refusal counts as a reply.
  if (!answer || (answer->verb != Verb::kAnswer && answer->verb != Verb::kRefused)) {
    return std::nullopt;
  }
  return answer;
}

namespace {

// The fields of an answer that succeeded, nullopt otherwise.
std::optional<std::vector<std::string>> Fields(Verb verb, std::vector<std::string> fields,
                                               int timeout_ms) {
  std::optional<ChannelMessage> answer =
      BrowserChannel::Call({verb, std::move(fields)}, timeout_ms);
  // A call that fails and a refusal both give nullopt.
  if (!answer || answer->verb != Verb::kAnswer) return std::nullopt;
  return std::move(answer->fields);
}

std::string Conversation(uint64_t conversation) {
  return Decimal(static_cast<int64_t>(conversation));
}

}  // namespace

uint64_t BrowserChannel::Open(std::string_view service, std::string_view topic) {
  const auto answer =
      Fields(Verb::kConnect, {std::string(service), std::string(topic)}, kCallTimeoutMs);
  if (!answer || answer->size() != 1) return 0;
  const auto conversation = DecimalField((*answer)[0]);
  // An answer that is not a positive decimal also gives 0, since 0 marks no conversation.
  return conversation && *conversation > 0 ? static_cast<uint64_t>(*conversation) : 0;
}

bool BrowserChannel::Close(uint64_t conversation) {
  return Fields(Verb::kDisconnect, {Conversation(conversation)}, kCallTimeoutMs).has_value();
}

std::optional<std::string> BrowserChannel::Ask(uint64_t conversation, std::string_view item,
                                               int timeout_ms) {
  auto answer = Fields(Verb::kRequest, {Conversation(conversation), std::string(item)}, timeout_ms);
  if (!answer || answer->size() != 1) return std::nullopt;
  return std::move((*answer)[0]);
}

bool BrowserChannel::Send(uint64_t conversation, std::string_view command, int timeout_ms) {
  return Fields(Verb::kExecute, {Conversation(conversation), std::string(command)}, timeout_ms)
      .has_value();
}

std::optional<WindowTree> BrowserChannel::Windows() {
  const auto answer = Fields(Verb::kWindowTree, {}, kCallTimeoutMs);
  // The fields must group into nodes, and the nodes must form a tree.
  if (!answer) return std::nullopt;
  const auto nodes = DecodeWindowNodes(*answer);
  if (!nodes) return std::nullopt;
  return WindowTree::FromNodes(*nodes);
}

std::optional<int64_t> BrowserChannel::SendRegisteredMessage(int64_t window,
                                                             std::string_view message,
                                                             int64_t wparam, int64_t lparam) {
  const auto answer = Fields(Verb::kSendMessage,
                          {Decimal(window), std::string(message), Decimal(wparam), Decimal(lparam)},
                          kCallTimeoutMs);
  if (!answer || answer->size() != 1) return std::nullopt;
  return DecimalField((*answer)[0]);
}

std::string BrowserChannel::ForegroundClass() {
  const auto answer = Fields(Verb::kForeground, {}, kCallTimeoutMs);
  // Empty both when the call fails and when the foreground class is empty.
  return answer && answer->size() == 1 ? (*answer)[0] : std::string();
}

std::optional<std::vector<ShellWindow>> BrowserChannel::ShellWindows() {
  const auto answer = Fields(Verb::kShellWindows, {}, kCallTimeoutMs);
  if (!answer) return std::nullopt;
  return DecodeShellWindows(*answer);
}

DdeTransport& DefaultTransport() {
  // One per thread: the programs use conversations from their one thread,
  // and the instance table is not shared.
  thread_local BrowserChannel channel;
  return channel;
}

}  // namespace browser
