// The instance channel's request reader on arbitrary bytes: it must accept
// only one well-formed record and give back what it read.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "client/instance_channel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto request = client::DecodeInstanceRequest(bytes);
  if (request && client::EncodeInstanceRequest(*request) != bytes) std::abort();
  return 0;
}
