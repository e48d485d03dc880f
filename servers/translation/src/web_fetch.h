// The web road of the TrdParse object's page import: the proxy chosen by
// the object's proxy mode, the request through platform/net, the proxy's
// demand for credentials, and the fetch status each failure leaves.
//
// The proxy settings of mode 2 live in the current user's registry key
// PROXY_CFG, read from the registry store itself (never through the shared
// settings file, which every user may read): the proxy password stays in
// the owner-only hive and goes nowhere but to the HTTP client.
//
// Thread-safe: no state of its own.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/net/http_client.h"

namespace glosshub {

// Fetch status values (value 5 of the TrdParse object).
inline constexpr int32_t kFetchOk = 0;
inline constexpr int32_t kFetchNothing = 1;         // the address gave nothing
inline constexpr int32_t kFetchResendFailed = 2;    // credentials set, sending again failed
inline constexpr int32_t kFetchNoCredentials = 3;   // the proxy wants credentials, none configured
inline constexpr int32_t kFetchBadCredentials = 4;  // the proxy refused the credentials

// The largest page taken.
inline constexpr size_t kMaxPageBytes = size_t{32} << 20;

// The key of the proxy settings, below HKEY_CURRENT_USER.
inline constexpr const char* kProxyConfigKey = "Software\\Velmora\\PROXY_CFG";

// Proxy modes (value 4 of the TrdParse object).
inline constexpr int32_t kProxyModeDirect = 0;
inline constexpr int32_t kProxyModeSystem = 1;
inline constexpr int32_t kProxyModeRegistry = 2;

// What mode 2 reads from PROXY_CFG: direct when the key cannot be opened,
// when UseProxy is not 1 or when Server or Port is empty. Credentials are
// read only when Authentication is 1 (`send_credentials` tells it).
platform::net::ProxySettings ProxyFromRegistry();

// The proxy of a mode; modes other than 0 and 2 take the system's settings.
platform::net::ProxySettings ProxyForMode(int32_t mode);

struct FetchLimits {
  std::chrono::milliseconds connect_timeout{30000};
  std::chrono::milliseconds total_timeout{300000};
};

// The page's body, or nullopt with `status` set for the failures the fetch
// status names (and left as it stood for the others: a refused scheme, a
// page over kMaxPageBytes, an exchange that failed midway).
std::optional<std::string> FetchPage(const std::string& url, int32_t proxy_mode,
                                     const FetchLimits& limits, int32_t& status);

}  // namespace glosshub
