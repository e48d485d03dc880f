/*
 * Builds the proxy for a fetch from a numeric mode, reading mode 2's settings from the current
 * user's registry, then sends the request through platform::net. FetchPage first tries without
 * proxy credentials and repeats once with them only when the proxy asks, turning each failure into
 * a fetch status.
 */
#include "web_fetch.h"

#include "qob/common/registry_helpers.h"

namespace glosshub {
namespace {

using platform::net::HttpError;
using platform::net::ProxyMode;
using platform::net::ProxySettings;
using platform::system::HKEY_CURRENT_USER;

// Each text value holds up to 200 bytes.
constexpr size_t kValueBuffer = 201;
constexpr const char* kAgent = "trdObjs";

// Reads one string from the proxy key through a 201-byte buffer; the result starts as the empty
// string, so a value the read does not fill stays empty.
std::string Text(const char* name) {
  std::string value;
  qob::common::ReadRegistryString(HKEY_CURRENT_USER, kProxyConfigKey, name, value, kValueBuffer);
  return value;
}

// The number starts at 0, so a read that leaves it untouched makes UseProxy and Authentication
// count as not 1.
int32_t Number(const char* name) {
  int32_t value = 0;
  qob::common::ReadRegistryNumber(HKEY_CURRENT_USER, kProxyConfigKey, name, value);
  return value;
}

}  // namespace

ProxySettings ProxyFromRegistry() {
  ProxySettings proxy;  // direct
  if (!qob::common::RegKeyExists(HKEY_CURRENT_USER, kProxyConfigKey)) return proxy;
  const std::string server = Text("Server");
  const std::string port = Text("Port");
  if (Number("UseProxy") != 1 || server.empty() || port.empty()) return proxy;
  proxy.mode = ProxyMode::kExplicit;
  proxy.address = "http://" + server + ":" + port;
  // BypassLocalDirs 1 with BypassDirList "a;b" gives "<local> a;b"; otherwise the result is just
  // "a;b".
  proxy.bypass = (Number("BypassLocalDirs") == 1 ? "<local> " : "") + Text("BypassDirList");
  if (Number("Authentication") == 1) {
    proxy.send_credentials = true;
    proxy.user = Text("User");
    proxy.password = Text("Password");
  }
  return proxy;
}

ProxySettings ProxyForMode(int32_t mode) {
  if (mode == kProxyModeDirect) return {};
  if (mode == kProxyModeRegistry) return ProxyFromRegistry();
  // Mode 1 and any other value, such as 7 or -1, take the environment's proxy.
  ProxySettings system;
  system.mode = ProxyMode::kEnvironment;
  return system;
}

std::optional<std::string> FetchPage(const std::string& url, int32_t proxy_mode,
                                     const FetchLimits& limits, int32_t& status) {
  platform::net::HttpRequest request;
  request.url = url;
  request.user_agent = kAgent;
  request.proxy = ProxyForMode(proxy_mode);
  request.connect_timeout = limits.connect_timeout;
  request.total_timeout = limits.total_timeout;
  request.max_body = kMaxPageBytes;
  // The first request goes without credentials; they are sent only when
  // the proxy asks for them.
  const bool has_credentials = request.proxy.send_credentials;
  request.proxy.send_credentials = false;

  platform::net::HttpResponse response = platform::net::Fetch(request);
  // When the proxy asks for credentials and none are configured, the fetch stops at status 3
  // without a second request.
  if (response.error == HttpError::kProxyAuth) {
    if (!has_credentials) {
      status = kFetchNoCredentials;
      return std::nullopt;
    }
    request.proxy.send_credentials = true;
    response = platform::net::Fetch(request);
    if (response.error == HttpError::kProxyAuth) {
      status = kFetchBadCredentials;
      return std::nullopt;
    }
    // After the retry, any other failure is reported as status 2; a success falls through to the
    // body.
    if (!response.ok()) {
      status = kFetchResendFailed;
      return std::nullopt;
    }
  }
  if (!response.ok()) {
    // Nothing answered at all: the address could not be opened.
    const bool nothing = response.status == 0 && (response.error == HttpError::kNoConnection ||
                                                  response.error == HttpError::kTimeout);
    // Any other failure, such as an HTTP error status, leaves status as the caller set it, and a
    // success never writes status either.
    if (nothing) status = kFetchNothing;
    return std::nullopt;
  }
  return std::move(response.body);
}

}  // namespace glosshub
