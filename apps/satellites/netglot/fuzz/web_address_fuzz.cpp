// The address parser, the path decoder and splitter on arbitrary texts: no
// crash, a decoded text never grows, and the result extension is one of
// the three allowed.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "netglot/web_address.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  netglot::UrlParts parts = netglot::ParseUrl(input);
  std::string decoded = parts.object;
  netglot::DecodeUrlPath(decoded);
  if (decoded.size() > parts.object.size()) std::abort();
  const netglot::PathParts split = netglot::SplitPath(decoded);
  const std::string ext = netglot::ResultExtension(split.ext);
  if (ext != ".htm" && ext != ".html" && ext != ".txt") std::abort();
  std::string object = parts.object;
  if (netglot::SplitPagePath(object).size() > netglot::kMaxShownName) std::abort();
  if (object.size() > parts.object.size()) std::abort();
  return 0;
}
