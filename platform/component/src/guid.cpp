/*
 * Converts GUIDs to and from the 38-character braced form, with upper-case hex digits in groups
 * 8-4-4-4-12.
 */
#include "platform/component/guid.h"

#include <cstdio>

namespace platform::component {

bool ParseGuid(std::string_view text, Guid& out) {
  // Only braced text is accepted. The 36 inner characters go to ParseBare, and out is left
  // unchanged on any failure.
  if (text.size() != 38 || text.front() != '{' || text.back() != '}') return false;
  Guid g;
  if (!guid_detail::ParseBare(text.substr(1, 36), g)) return false;
  out = g;
  return true;
}

std::string GuidToString(const Guid& g) {
  // The buffer holds 38 characters plus the terminating zero.
  char buf[39];
  std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned>(g.data1), static_cast<unsigned>(g.data2),
                static_cast<unsigned>(g.data3), g.data4[0], g.data4[1], g.data4[2], g.data4[3],
                g.data4[4], g.data4[5], g.data4[6], g.data4[7]);
  return buf;
}

}  // namespace platform::component
