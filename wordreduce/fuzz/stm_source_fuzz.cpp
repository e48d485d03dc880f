// Fuzz target: a text source of the word reduction data.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "stm_source.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  stemora::StmSource source;
  std::string error;
  // The view takes its length from size, so zero bytes stay part of the text.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (stemora::ParseStmSource(text, "fuzz.txt", source, &error)) {
    for (const auto& [key, value] : source.entries) {
      // Every key of a successful parse must be non-empty and free of blanks.
      if (key.empty() || key.find(' ') != std::string::npos) __builtin_trap();
    }
  } else if (error.rfind("fuzz.txt:", 0) != 0 || !source.entries.empty()) {
    // A failed parse must leave no entries and start its error with "fuzz.txt:".
    __builtin_trap();
  }
  return 0;
}
