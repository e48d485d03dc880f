#include "qob_test/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace qob::test {
namespace {

// Serve stops reading once the buffered head passes 64 KiB without its blank line, and drops a
// request whose Content-Length exceeds 4 MiB.
constexpr size_t kMaxHead = 64 * 1024;
constexpr size_t kMaxBody = 4 * 1024 * 1024;

// The variables libcurl takes proxies from.
constexpr const char* kProxyVariables[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY",
                                           "all_proxy",  "ALL_PROXY",  "no_proxy",    "NO_PROXY"};

using Clock = std::chrono::steady_clock;

// The loopback server links no part of the platform it serves in tests, so it
// keeps its own ASCII helpers.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  // For " ab " the first kept character is at 1 and the last at 2, so the length is 2-1+1 and the
  // result is "ab".
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::string Base64(const std::string& in) {
  static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  // Each whole group of three bytes becomes four characters, the shifts 18, 12, 6 and 0 taking six
  // bits at a time.
  for (; i + 2 < in.size(); i += 3) {
    const uint32_t v = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8) | uint8_t(in[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out += table[(v >> s) & 63];
  }
  // One byte left over gives two characters and "==", two give three characters and "=", so the
  // output length is always a multiple of four.
  if (i + 1 == in.size()) {
    const uint32_t v = uint8_t(in[i]) << 16;
    out += table[(v >> 18) & 63];
    out += table[(v >> 12) & 63];
    out += "==";
  } else if (i + 2 == in.size()) {
    const uint32_t v = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8);
    out += table[(v >> 18) & 63];
    out += table[(v >> 12) & 63];
    out += table[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

// Reads what is there within the deadline into `buffer`; false on end,
// error or time-out.
bool ReadSome(int fd, std::string& buffer, Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  if (left.count() <= 0) return false;
  pollfd p{fd, POLLIN, 0};
  // Polls at most 100 ms at a time so callers can check the stop flag between waits; a poll that
  // timed out or failed answers true while the deadline is still ahead.
  if (poll(&p, 1, static_cast<int>(std::min<int64_t>(left.count(), 100))) <= 0) {
    return Clock::now() < deadline;  // nothing yet: the caller loops
  }
  char chunk[4096];
  const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
  // Zero means the peer closed; a negative count is an error.
  if (n <= 0) return false;
  buffer.append(chunk, static_cast<size_t>(n));
  return true;
}

bool SendAll(int fd, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    // MSG_NOSIGNAL makes writing to a closed peer return an error instead of raising SIGPIPE,
    // which would end the test program.
    const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 307: return "Temporary Redirect";
    case 404: return "Not Found";
    case 407: return "Proxy Authentication Required";
    default: return "Status";
  }
}

// The path of a target that is a whole address ("http://h:p/x" -> "/x").
std::string PathOf(const std::string& target) {
  const size_t scheme = target.find("://");
  if (scheme == std::string::npos || target[0] == '/') return target;
  const size_t slash = target.find('/', scheme + 3);
  return slash == std::string::npos ? "/" : target.substr(slash);
}

}  // namespace

HttpAnswer HttpAnswer::Text(std::string body, int status) {
  HttpAnswer a;
  a.status = status;
  a.body = std::move(body);
  a.headers.emplace_back("Content-Type", "text/html");
  return a;
}

HttpAnswer HttpAnswer::Redirect(std::string location, int status) {
  HttpAnswer a;
  a.status = status;
  a.headers.emplace_back("Location", std::move(location));
  return a;
}

HttpAnswer HttpAnswer::Stall() {
  HttpAnswer a;
  a.stall = true;
  return a;
}

HttpServer::HttpServer() {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) throw std::runtime_error("test server: no socket");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, which getsockname reads back into port_.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      listen(listener_, 16) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    // Closed here because a constructor that throws runs no destructor.
    close(listener_);
    throw std::runtime_error("test server: cannot listen on the loopback address");
  }
  port_ = ntohs(addr.sin_port);
  // Started last, once listener_ and port_ are set, since the loop reads listener_ from its own
  // thread.
  acceptor_ = std::thread([this] { AcceptLoop(); });
}

HttpServer::~HttpServer() {
  {
    std::lock_guard lock(mutex_);
    // Setting the flag under the mutex means a Wait between its check and its sleep still gets the
    // notify, so stalled and pausing connections wake at once.
    stop_ = true;
  }
  stopping_.notify_all();
  acceptor_.join();
  // No new connection threads start once the acceptor has ended.
  for (auto& t : connections_) t.join();
  close(listener_);
}

void HttpServer::On(const std::string& target, HttpAnswer answer) {
  std::lock_guard lock(mutex_);
  answers_[target] = std::move(answer);
}

void HttpServer::RequireProxyCredentials(std::string user, std::string password) {
  std::lock_guard lock(mutex_);
  // Any pair turns the check on, even two empty strings, since ":" is not empty.
  proxy_credentials_ = user + ":" + password;
}

std::string HttpServer::Url(const std::string& target) const {
  return "http://127.0.0.1:" + std::to_string(port_) + target;
}

std::vector<HttpRecord> HttpServer::Requests() const {
  std::lock_guard lock(mutex_);
  return records_;
}

bool HttpServer::Wait(std::chrono::milliseconds time) {
  std::unique_lock lock(mutex_);
  // The predicate form returns true once stop_ is set, so Wait answers true only when the whole
  // time passed without a stop.
  return !stopping_.wait_for(lock, time, [this] { return stop_.load(); });
}

void HttpServer::AcceptLoop() {
  while (!Stopped()) {
    pollfd p{listener_, POLLIN, 0};
    // The 50 ms poll bounds how long the destructor waits for this loop to see the stop flag.
    if (poll(&p, 1, 50) <= 0) continue;
    const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    std::lock_guard lock(mutex_);
    connections_.emplace_back([this, fd] {
      Serve(fd);
      close(fd);
    });
  }
}

HttpAnswer HttpServer::AnswerFor(const HttpRecord& record) {
  std::lock_guard lock(mutex_);
  // Recorded before the credential check, so refused proxy requests also appear in Requests().
  records_.push_back(record);
  if (!proxy_credentials_.empty()) {
    const auto auth = record.headers.find("proxy-authorization");
    // Anything but "Basic " followed by the Base64 of "user:password", or no header at all, gets
    // 407.
    if (auth == record.headers.end() || auth->second != "Basic " + Base64(proxy_credentials_)) {
      HttpAnswer a = HttpAnswer::Text("proxy credentials needed", 407);
      a.headers.emplace_back("Proxy-Authenticate", "Basic realm=\"loopback\"");
      return a;
    }
  }
  const auto found = answers_.find(PathOf(record.target));
  return found == answers_.end() ? HttpAnswer::Text("not here", 404) : found->second;
}

void HttpServer::Serve(int fd) {
  const Clock::time_point deadline = Clock::now() + kMaxConnectionTime;
  std::string in;
  size_t head_end = std::string::npos;
  // The size check runs before each read, so the head can exceed kMaxHead by up to one 4096-byte
  // read before the connection is dropped.
  while ((head_end = in.find("\r\n\r\n")) == std::string::npos) {
    if (Stopped() || in.size() > kMaxHead || !ReadSome(fd, in, deadline)) return;
  }
  HttpRecord record;
  size_t line_end = in.find("\r\n");
  {
    const std::string line = in.substr(0, line_end);
    const size_t sp1 = line.find(' ');
    const size_t sp2 = line.find(' ', sp1 + 1);
    // A request line without two spaces is dropped unanswered.
    if (sp1 == std::string::npos || sp2 == std::string::npos) return;
    record.method = line.substr(0, sp1);
    record.target = line.substr(sp1 + 1, sp2 - sp1 - 1);
  }
  // Walks each header line up to head_end; lines without a colon are skipped, and a repeated name
  // keeps its last value.
  while (line_end < head_end) {
    const size_t next = in.find("\r\n", line_end + 2);
    const std::string line = in.substr(line_end + 2, next - line_end - 2);
    const size_t colon = line.find(':');
    if (colon != std::string::npos) {
      record.headers[Lower(line.substr(0, colon))] = Trim(line.substr(colon + 1));
    }
    line_end = next;
  }
  size_t length = 0;
  if (const auto it = record.headers.find("content-length"); it != record.headers.end()) {
    // A length that does not parse reads as 0, so the body is taken as empty.
    length = std::strtoull(it->second.c_str(), nullptr, 10);
    if (length > kMaxBody) return;
  }
  if (const auto it = record.headers.find("expect");
      it != record.headers.end() && Lower(it->second) == "100-continue") {
    // Clients sending Expect: 100-continue wait for this interim answer before sending the body.
    if (!SendAll(fd, "HTTP/1.1 100 Continue\r\n\r\n")) return;
  }
  // Bytes read past the head already belong to the body; any beyond Content-Length are cut off
  // below.
  std::string body = in.substr(head_end + 4);
  while (body.size() < length) {
    if (Stopped() || !ReadSome(fd, body, deadline)) return;
  }
  record.body = body.substr(0, length);

  const HttpAnswer answer = AnswerFor(record);
  if (answer.stall) {
    // Holds the connection unanswered until the server stops or the connection's deadline passes.
    Wait(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
    return;
  }
  std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) +
                     "\r\nConnection: close\r\n";
  for (const auto& [name, value] : answer.headers) head += name + ": " + value + "\r\n";
  head += answer.chunked ? "Transfer-Encoding: chunked\r\n"
                         : "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
  head += "\r\n";
  if (!SendAll(fd, head)) return;
  // With piece 0 the body goes in one piece; the floor of 1 keeps the step non-zero for an empty
  // body, which then sends nothing.
  const size_t piece = answer.piece ? answer.piece : std::max<size_t>(answer.body.size(), 1);
  for (size_t at = 0; at < answer.body.size(); at += piece) {
    // The pause ends early when the server stops, and the rest of the body is then not sent.
    if (at > 0 && answer.pause.count() > 0 && !Wait(answer.pause)) return;
    std::string part = answer.body.substr(at, piece);
    if (answer.chunked) {
      char size[32];
      // A 10-byte piece is framed as "a\r\n", the data and "\r\n".
      snprintf(size, sizeof size, "%zx\r\n", part.size());
      part = size + part + "\r\n";
    }
    if (!SendAll(fd, part)) return;
  }
  if (answer.chunked) SendAll(fd, "0\r\n\r\n");
  // Half-closes the sending side, so the client sees the answer end while the socket stays
  // readable.
  shutdown(fd, SHUT_WR);
  // Lets the client read to the end before the socket closes.
  std::string rest;
  while (!Stopped() && ReadSome(fd, rest, std::min(deadline, Clock::now() + 2s)) && rest.size() < kMaxHead) {
  }
}

NoProxyEnvironment::NoProxyEnvironment() {
  for (const char* name : kProxyVariables) {
    if (const char* value = std::getenv(name)) {
      saved_.emplace_back(name, value);
      unsetenv(name);
    }
  }
}

NoProxyEnvironment::~NoProxyEnvironment() {
  // Every variable is cleared first, dropping any set meanwhile, then the saved values are put
  // back.
  for (const char* name : kProxyVariables) {
    unsetenv(name);
  }
  for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
}

uint16_t ClosedLoopbackPort() {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  // Binding port 0 has the system choose a free port; once the socket closes nothing listens
  // there, so connections are refused.
  bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  close(fd);
  return ntohs(addr.sin_port);
}

}  // namespace qob::test
