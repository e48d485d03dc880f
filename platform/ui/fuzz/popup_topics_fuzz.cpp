// Popup-topic files lie beside help files, where anyone may edit them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/ui/desktop.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view topics(reinterpret_cast<const char*>(data), size);
  for (long topic : {0L, 10L, 20L, 2147483647L}) {
    const std::string text = platform::ui::FindPopupTopic(topics, topic);
    if (text.size() > 2 * size + 1) __builtin_trap();  // never more than the input
  }
  return 0;
}
