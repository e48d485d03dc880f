// Fetch over libcurl's multi interface: the transfer advances in steps of
// at most 50 ms so that the pump hook and the cancel test run in between.
// Redirects are followed here rather than by libcurl, so that each hop's
// scheme is checked and its proxy chosen for its own host.
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/system/pump.h"
#include "platform/text/ascii.h"

namespace platform::net {
namespace {

using Clock = std::chrono::steady_clock;

// libcurl's process-wide start runs once, for all threads, before any handle of Fetch is made.
void StartCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// These deleters let unique_ptr free the easy handle, URL handle and header list on each early
// return of Fetch.
struct EasyDeleter {
  void operator()(CURL* e) const { curl_easy_cleanup(e); }
};
struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// The scheme before the first ":", lower-cased; empty when the address has
// none.
std::string SchemeOf(const std::string& url) {
  const size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return {};
  for (size_t i = 0; i < colon; ++i) {
    const char c = url[i];
    const bool alpha = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!alpha && !(i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))) {
      return {};
    }
  }
  return text::AsciiLower(url.substr(0, colon));
}

bool IsWebScheme(const std::string& scheme) { return scheme == "http" || scheme == "https"; }

struct UrlParts {
  std::string host;
  bool has_user = false;
};

// The host of an http or https address; nullopt when it does not parse.
std::optional<UrlParts> ParseWebUrl(const std::string& url) {
  std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
  // libcurl's own URL parser decides what parses, and an address without a host is refused.
  if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  UrlParts parts;
  char* host = nullptr;
  if (curl_url_get(u.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK || !host) return std::nullopt;
  parts.host = host;
  curl_free(host);
  char* user = nullptr;
  // has_user is set whenever the parser finds a user part. Fetch uses it to refuse a proxy address
  // that carries credentials.
  if (curl_url_get(u.get(), CURLUPART_USER, &user, 0) == CURLUE_OK) {
    parts.has_user = true;
    curl_free(user);
  }
  return parts;
}

// Error responses keep their body empty; status is set only where the caller passes one.
HttpResponse Failure(HttpError error, std::string detail, long status = 0) {
  HttpResponse r;
  r.error = error;
  r.status = status;
  r.detail = std::move(detail);
  return r;
}

// Collects the body, refusing to pass the cap.
struct BodySink {
  std::string body;
  size_t max = 0;
  bool keep_head = false;  // past the cap: keep what fits and stop
  bool over = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  const size_t n = size * count;
  // body.size() never exceeds max, so the subtraction cannot wrap. Example: max 10, body 8, chunk
  // 5: 5 > 2, so keep_head appends 2 bytes to reach exactly 10, and over is set.
  if (n > sink->max - sink->body.size()) {
    if (sink->keep_head) sink->body.append(data, sink->max - sink->body.size());
    sink->over = true;
    return 0;  // libcurl ends the transfer with CURLE_WRITE_ERROR
  }
  sink->body.append(data, n);
  return n;
}

// Runs the transfer to its end, pumping between steps. Sets `cancelled`
// when the cancel test ended it.
CURLcode Perform(CURL* easy, const std::function<bool()>& cancel, bool& cancelled) {
  CURLM* multi = curl_multi_init();
  if (!multi) return CURLE_OUT_OF_MEMORY;
  CURLcode result = CURLE_FAILED_INIT;
  if (curl_multi_add_handle(multi, easy) == CURLM_OK) {
    for (;;) {
      int running = 0;
      // Each perform call advances the transfer without waiting. When running drops to 0, the DONE
      // message carries the transfer's result; if perform itself fails, result stays
      // CURLE_FAILED_INIT.
      if (curl_multi_perform(multi, &running) != CURLM_OK) break;
      if (running == 0) {
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
          if (msg->msg == CURLMSG_DONE) result = msg->data.result;
        }
        break;
      }
      platform::system::PumpMessages();
      if (cancel && cancel()) {
        cancelled = true;
        result = CURLE_ABORTED_BY_CALLBACK;
        break;
      }
      // This waits at most 50 ms for socket activity, which bounds the gap between runs of the
      // pump hook.
      curl_multi_poll(multi, nullptr, 0, 50, nullptr);
    }
    // The easy handle is only detached, not freed, so Fetch can still read its status and headers
    // afterwards.
    curl_multi_remove_handle(multi, easy);
  }
  curl_multi_cleanup(multi);
  return result;
}

HttpResponse FromCurlError(CURLcode code, bool over_cap, long status, long connect_status) {
  const std::string why = curl_easy_strerror(code);  // fixed texts: no data of the call
  // The proxy's 407 to the tunnel request is checked first, since the transfer then fails with an
  // unrelated code. over_cap comes before the switch because WriteBody's refusal surfaces as
  // CURLE_WRITE_ERROR, which would otherwise fall to kFailed.
  if (connect_status == 407) return Failure(HttpError::kProxyAuth, "the proxy asks for authentication", 407);
  if (over_cap || code == CURLE_FILESIZE_EXCEEDED) {
    return Failure(HttpError::kBodyTooLarge, "the body passes the size limit", status);
  }
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT: return Failure(HttpError::kTimeout, "time-out: " + why, status);
    case CURLE_UNSUPPORTED_PROTOCOL:
      return Failure(HttpError::kRefusedScheme, "only http and https addresses are fetched");
    case CURLE_URL_MALFORMAT: return Failure(HttpError::kBadAddress, "the address is not valid");
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return Failure(HttpError::kNoConnection, "no connection: " + why, status);
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
      // A send or receive failure before any status line counts as no connection; after one, as a
      // failed exchange.
      if (status == 0) return Failure(HttpError::kNoConnection, "no connection: " + why);
      return Failure(HttpError::kFailed, "the exchange failed: " + why, status);
    default: return Failure(HttpError::kFailed, "the exchange failed: " + why, status);
  }
}

bool IsRedirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool HasLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

HttpResponse Fetch(const HttpRequest& request) {
  StartCurlOnce();
  // These values go into header lines, where a CR or LF would end the line and start another. They
  // are refused before any transfer.
  if (HasLineBreak(request.content_type) || HasLineBreak(request.user_agent)) {
    return Failure(HttpError::kFailed, "a header holds a line break");
  }
  const ProxySettings& proxy = request.proxy;
  if (proxy.mode == ProxyMode::kExplicit) {
    const std::optional<UrlParts> parts = ParseWebUrl(proxy.address);
    // The proxy's address never reaches an error text: a user part in it
    // would be a credential.
    if (!IsWebScheme(SchemeOf(proxy.address)) || !parts || parts->has_user) {
      return Failure(HttpError::kBadAddress, "the proxy address is not valid");
    }
  }

  // One deadline covers all hops, and each hop gets only what is left. Example: with 120000 ms and
  // 119990 ms spent, the next hop gets 10 ms, and its connect time-out is min(15000, 10) = 10.
  const Clock::time_point deadline = Clock::now() + request.total_timeout;
  std::string url = request.url;
  bool post = !request.content_type.empty();
  for (int hop = 0;; ++hop) {
    // Every hop's address is checked here, redirect targets included, before libcurl sees it.
    const std::string scheme = SchemeOf(url);
    if (scheme.empty()) return Failure(HttpError::kBadAddress, "the address is not valid");
    if (!IsWebScheme(scheme)) {
      return Failure(HttpError::kRefusedScheme, "only http and https addresses are fetched");
    }
    const std::optional<UrlParts> parts = ParseWebUrl(url);
    if (!parts) return Failure(HttpError::kBadAddress, "the address is not valid");
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return Failure(HttpError::kTimeout, "time-out before the answer");

    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) return Failure(HttpError::kFailed, "no transfer could be made");
    CURL* e = easy.get();
    BodySink sink;
    sink.max = request.max_body;
    sink.keep_head = request.keep_head;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    // libcurl is also limited to http and https. Redirects are left to the loop below.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    // NOSIGNAL keeps libcurl from using signals for its time-outs, which the calling thread's
    // other work could otherwise receive.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(e, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(e, CURLOPT_USERAGENT, request.user_agent.c_str());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::min<int64_t>(request.connect_timeout.count(), left)));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(left));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &sink);
    // Without keep_head, libcurl also refuses a body whose announced length passes the cap
    // (CURLE_FILESIZE_EXCEEDED). With keep_head, only WriteBody stops it, so the head is kept.
    if (!request.keep_head) {
      curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.max_body));
    }

    std::unique_ptr<curl_slist, ListDeleter> headers;
    if (post) {
      const std::string type = "Content-Type: " + request.content_type;
      headers.reset(curl_slist_append(nullptr, type.c_str()));
      if (!headers) return Failure(HttpError::kFailed, "no transfer could be made");
      curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers.get());
      // The size is set so a body holding zero bytes is sent whole. libcurl reads request.body in
      // place, which outlives the transfer.
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, request.body.data());
    }

    switch (proxy.mode) {
      // An empty proxy string turns proxies off, environment ones included.
      case ProxyMode::kDirect: curl_easy_setopt(e, CURLOPT_PROXY, ""); break;
      case ProxyMode::kEnvironment: break;  // libcurl reads the environment itself
      case ProxyMode::kExplicit:
        // The bypass list is ours; libcurl's own (and no_proxy) must not
        // second-guess it.
        curl_easy_setopt(e, CURLOPT_NOPROXY, "");
        // parts describes this hop's address, so each redirect target is matched against the
        // bypass list on its own.
        if (BypassesProxy(parts->host, proxy.bypass)) {
          curl_easy_setopt(e, CURLOPT_PROXY, "");
        } else {
          curl_easy_setopt(e, CURLOPT_PROXY, proxy.address.c_str());
          if (proxy.send_credentials) {
            curl_easy_setopt(e, CURLOPT_PROXYUSERNAME, proxy.user.c_str());
            curl_easy_setopt(e, CURLOPT_PROXYPASSWORD, proxy.password.c_str());
            // CURLAUTH_ANY lets libcurl pick whichever method the proxy offers.
            curl_easy_setopt(e, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_ANY));
          }
        }
        break;
    }

    bool cancelled = false;
    const CURLcode code = Perform(e, request.cancel, cancelled);
    long status = 0;
    long connect_status = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
    // Both codes are read even after a failure: the CONNECT code is the proxy's answer to the
    // tunnel request.
    curl_easy_getinfo(e, CURLINFO_HTTP_CONNECTCODE, &connect_status);
    if (cancelled) return Failure(HttpError::kCancelled, "cancelled", status);
    // A keep_head cut shows up as the CURLE_WRITE_ERROR that WriteBody causes by returning 0. Only
    // that combination counts as success.
    const bool cut = sink.over && sink.keep_head && code == CURLE_WRITE_ERROR;
    if (code != CURLE_OK && !cut) return FromCurlError(code, sink.over, status, connect_status);
    // A proxy's 407 can also come back as an ordinary answer with CURLE_OK.
    if (status == 407) return Failure(HttpError::kProxyAuth, "the proxy asks for authentication", 407);

    char* next = nullptr;
    // A redirect is followed only when libcurl has derived a target from the answer. A redirect
    // status without one is returned as an ordinary answer.
    if (IsRedirect(status) && curl_easy_getinfo(e, CURLINFO_REDIRECT_URL, &next) == CURLE_OK &&
        next) {
      // hop counts the redirects already followed. With max_redirects 5, hops 0 to 4 may redirect,
      // and a redirect received at hop 5 fails.
      if (hop >= request.max_redirects) {
        return Failure(HttpError::kTooManyRedirects, "too many redirects", status);
      }
      url = next;
      // With post cleared, the next hop sets no POSTFIELDS and goes out as a GET.
      if (status == 301 || status == 302 || status == 303) post = false;
      continue;
    }
    HttpResponse response;
    response.status = status;
    response.body = std::move(sink.body);
    response.cut = cut;
    char* type = nullptr;
    // The returned text belongs to the easy handle, so it is copied before the handle is freed at
    // the end of the loop body.
    if (curl_easy_getinfo(e, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) {
      response.content_type = type;
    }
    return response;
  }
}

namespace {

// "*" matches any run of characters; both texts lower-cased. Linear in the
// product of the lengths at worst, and the list's entries are short.
bool WildcardMatch(const std::string& pattern, const std::string& text) {
  // star remembers the last "*" seen and resume the text position it was tried from. On a mismatch
  // the star absorbs one more character and matching restarts after it.
  size_t p = 0, t = 0, star = std::string::npos, resume = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = t;
    } else if (p < pattern.size() && pattern[p] == text[t]) {
      ++p;
      ++t;
    } else if (star != std::string::npos) {
      p = star + 1;
      t = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool IsLoopback(const std::string& host) {
  // IPv6 loopback is taken with or without brackets, and any address starting "127." counts as
  // loopback.
  return host == "localhost" || host == "::1" || host == "[::1]" || host.rfind("127.", 0) == 0;
}

}  // namespace

bool BypassesProxy(const std::string& host, const std::string& bypass) {
  const std::string name = text::AsciiLower(host);
  size_t i = 0;
  while (i < bypass.size()) {
    // Entries are split at blanks, tabs, ";" and ","; runs of separators, as in "a;; b", give
    // empty entries that are skipped.
    const size_t end = bypass.find_first_of(" \t;,", i);
    const std::string entry =
        text::AsciiLower(bypass.substr(i, end == std::string::npos ? end : end - i));
    i = end == std::string::npos ? bypass.size() : end + 1;
    if (entry.empty()) continue;
    if (entry == "<local>") {
      // A host without a dot or colon counts as local; the colon test keeps IPv6 literals out.
      if (IsLoopback(name) || (name.find('.') == std::string::npos && name.find(':') == std::string::npos)) {
        return true;
      }
    } else if (WildcardMatch(entry, name)) {
      return true;
    }
  }
  return false;
}

}  // namespace platform::net
