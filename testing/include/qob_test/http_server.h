// Loopback HTTP servers for tests: an origin server and a forward proxy on
// 127.0.0.1 and an ephemeral port, each on threads of its own.
//
// Answers are scripted by request target (the path with its query; a proxy
// is asked for whole addresses and answers by their path too). Every
// request is recorded: method, target, headers (names lower-cased) and
// body. Connections carry one exchange and close.
//
// Bounded: a request head over 64 KiB or a body over 4 MiB is refused, a
// connection lives at most kMaxConnectionTime, a stall ends at the server's
// destruction or that limit, and the destructor joins every thread. Only
// loopback addresses are bound; a proxy never forwards anything.
//
// Thread-safe: scripts and records are kept under one lock.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace qob::test {

using namespace std::chrono_literals;

struct HttpAnswer {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // Sent in pieces of `piece` bytes (0: at once) with `pause` before each
  // piece after the first.
  size_t piece = 0;
  std::chrono::milliseconds pause{0};
  // Chunked transfer coding in place of a Content-Length.
  bool chunked = false;
  // Reads the request and never answers.
  bool stall = false;

  static HttpAnswer Text(std::string body, int status = 200);
  static HttpAnswer Redirect(std::string location, int status = 302);
  static HttpAnswer Stall();
};

struct HttpRecord {
  std::string method;
  std::string target;
  std::map<std::string, std::string> headers;  // names lower-cased
  std::string body;
};

class HttpServer {
 public:
  static constexpr auto kMaxConnectionTime = 20s;

  HttpServer();
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // The answer for `target` ("/a?b=1"); unscripted targets get 404.
  void On(const std::string& target, HttpAnswer answer);

  // Makes this server a proxy that wants Basic credentials: requests
  // without them or with others get 407 and a Proxy-Authenticate header.
  void RequireProxyCredentials(std::string user, std::string password);

  uint16_t Port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by `target`.
  std::string Url(const std::string& target) const;
  // "http://127.0.0.1:<port>", as a proxy address.
  std::string Address() const { return Url(""); }

  std::vector<HttpRecord> Requests() const;

 private:
  void AcceptLoop();
  void Serve(int fd);
  HttpAnswer AnswerFor(const HttpRecord& record);
  bool Stopped() const { return stop_.load(); }
  // Waits up to `time`; false when the server stops meanwhile.
  bool Wait(std::chrono::milliseconds time);

  int listener_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::condition_variable stopping_;
  std::map<std::string, HttpAnswer> answers_;
  std::vector<HttpRecord> records_;
  std::string proxy_credentials_;  // "user:password", empty for no check
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

// Clears the proxy variables of the environment (http_proxy, no_proxy and
// the others libcurl reads, in both cases) for its lifetime, so that a test
// reaches its loopback servers the way it means to.
class NoProxyEnvironment {
 public:
  NoProxyEnvironment();
  ~NoProxyEnvironment();
  NoProxyEnvironment(const NoProxyEnvironment&) = delete;
  NoProxyEnvironment& operator=(const NoProxyEnvironment&) = delete;

 private:
  std::vector<std::pair<std::string, std::string>> saved_;  // name, value of those set
};

// A port on 127.0.0.1 that refuses connections (bound, then closed).
uint16_t ClosedLoopbackPort();

}  // namespace qob::test
