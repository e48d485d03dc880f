// The reader of the browser's "www_GetWindowInfo" reply on arbitrary bytes:
// the address comes from the buffer's bytes only and never holds a zero.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "netglot/page_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string address = netglot::ReadWindowInfoReply(input);
  if (address.size() >= netglot::kMaxWindowInfoBytes) std::abort();
  if (address.find('\0') != std::string::npos) std::abort();
  return 0;
}
