// The FRAME source rewriting on arbitrary page text: every position found
// is a double quote, the values are replaced from the last to the first,
// and the text outside the values stays.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "netglot/page_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const auto quotes = netglot::FindFrameSources(input);
  size_t previous = 0;
  size_t value_bytes = 0;
  for (size_t i = 0; i < quotes.size(); ++i) {
    if (quotes[i] >= input.size() || input[quotes[i]] != '"') std::abort();
    if (i > 0 && quotes[i] <= previous) std::abort();
    previous = quotes[i];
    value_bytes += netglot::FrameValueAt(input, quotes[i]).size();
  }
  std::string text = input;
  const size_t n = netglot::RewriteFrameSources(text, [](const std::string&) { return std::string("X"); });
  if (n != quotes.size() || text.size() != input.size() - value_bytes + n) std::abort();
  return 0;
}
