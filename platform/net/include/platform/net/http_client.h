// The suite's one HTTP client, over libcurl.
//
// One call, one exchange: Fetch sends a GET or a POST and gives back the
// status code and the whole body, or an error that says what failed. Only
// http and https addresses are taken, for the first address and for every
// redirect it follows; a body is never cut: past the cap the call fails.
// Connect and total time-outs bound every call.
//
// Proxy credentials go to libcurl and nowhere else: no error text, detail
// or log line of this layer holds them (nor the address's own user part).
//
// While the exchange runs, the calling thread runs the message-pump hook
// (platform::system::PumpMessages) at least every 50 ms, so a caller's
// windows stay alive; the request's cancel test, asked right after, ends
// the exchange when it answers true.
//
// Thread-safe: calls share no state beyond libcurl's one-time start.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "platform/api.h"

namespace platform::net {

enum class ProxyMode {
  kDirect,       // no proxy, whatever the environment says
  kEnvironment,  // http_proxy, https_proxy, no_proxy, as libcurl reads them
  kExplicit,     // `ProxySettings::address`, except for the bypass list's hosts
};

struct ProxySettings {
  ProxyMode mode = ProxyMode::kDirect;
  // kExplicit: "http://host:port" (no user part: credentials go below).
  std::string address;
  // kExplicit: hosts reached directly, separated by blanks, ";" or ",";
  // "*" matches any run of characters; "<local>" stands for host names
  // without a dot and the loopback addresses. Compared without case.
  std::string bypass;
  // Sent to the proxy when `send_credentials` is set.
  bool send_credentials = false;
  std::string user;
  std::string password;
};

struct HttpRequest {
  std::string url;
  // Empty: GET. Otherwise POST with `body` and this content type.
  std::string content_type;
  std::string body;
  std::string user_agent;
  ProxySettings proxy;
  std::chrono::milliseconds connect_timeout{15000};
  std::chrono::milliseconds total_timeout{120000};  // all redirects included
  size_t max_body = size_t{32} << 20;
  // True: a longer body is cut at max_body and the exchange ends there as
  // a success with `cut` set (a reader that wants only a page's head).
  bool keep_head = false;
  int max_redirects = 5;
  // Asked after every run of the pump hook; true ends the exchange.
  std::function<bool()> cancel;
};

enum class HttpError {
  kNone,
  kBadAddress,     // the address (or the proxy's) does not parse
  kRefusedScheme,  // not http or https, first address or redirect
  kNoConnection,   // name not found, connection refused or reset
  kTimeout,        // connect or total time-out
  kBodyTooLarge,   // the body passed max_body
  kTooManyRedirects,
  kProxyAuth,      // the proxy answered 407 (no credentials, or refused ones)
  kCancelled,      // the cancel test answered true
  kFailed,         // any other failure of the exchange
};

struct HttpResponse {
  HttpError error = HttpError::kNone;
  // The last status code received (407 with kProxyAuth); 0 when no answer
  // came.
  long status = 0;
  std::string body;  // whole, or empty on an error
  bool cut = false;  // keep_head: the body stops at max_body
  // The answer's Content-Type header as sent; empty when it had none.
  std::string content_type;
  // For people: what failed, in words of this layer (never a credential).
  std::string detail;

  bool ok() const { return error == HttpError::kNone; }
};

// One exchange, redirects followed (301, 302, 303 turn a POST into a GET,
// 307 and 308 keep it). Any status the server gives that is not a redirect
// is a success of the exchange: callers read `status`.
PLATFORM_API HttpResponse Fetch(const HttpRequest& request);

// True when the explicit proxy's bypass list sends `host` directly.
PLATFORM_API bool BypassesProxy(const std::string& host, const std::string& bypass);

}  // namespace platform::net
