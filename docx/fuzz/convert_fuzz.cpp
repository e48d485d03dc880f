// Fuzz target: the whole conversion of a package in memory, as DocxToRtf
// runs it on a file. Refusals must be clean; a converted text must be one
// RTF group.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "convert.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  papyrin::PackageLimits limits;
  limits.max_part_bytes = 4u << 20;  // keep the fuzzer's memory small
  limits.max_total_bytes = 16u << 20;
  limits.max_rtf_bytes = 16u << 20;
  RtfResult* result = nullptr;
  std::string reason;
  const int status =
      papyrin::ConvertBuffer(std::string_view(reinterpret_cast<const char*>(data), size), &result, &reason, limits);
  if (status == 0) {
    const size_t length = std::strlen(result->text);
    if (length < 3 || result->text[0] != '{' || std::strcmp(result->text + length - 3, "}\r\n") != 0) {
      __builtin_trap();
    }
  }
  FreeRtf(result);
  return 0;
}
