// The link reader on any bytes: a text it accepts, written again, reads back
// to the same fields.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/system/links.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  platform::system::LinkData link;
  if (!platform::system::ParseLink(text, link)) return 0;
  platform::system::LinkData again;
  if (!platform::system::ParseLink(platform::system::FormatLink(link, "x.lnk", {link.arguments}), again) ||
      !(again == link))
    __builtin_trap();
  return 0;
}
