// The one CRC-32 of the platform layers (the polynomial 0xEDB88320 that zip,
// PNG and the registry store's hive files use), so that every checked format
// computes it the same way. Pure function; thread-safe.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/api.h"

namespace platform::text {

// The CRC-32 of `bytes` (initial value and final xor 0xFFFFFFFF).
PLATFORM_API uint32_t Crc32(std::string_view bytes);

}  // namespace platform::text
