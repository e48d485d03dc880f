// Any text expands to a bounded list: at most 99 majors of 100 minors and
// the rest, each entry no longer than the text plus a version.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "qob/installer/registry_key_ops.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> list;
  const int count = qob::installer::ExpandVersionRange(text, list);
  if (count < 1 || static_cast<size_t>(count) != list.size()) std::abort();
  if (list.size() > 99 * 100 + 1) std::abort();
  for (const std::string& entry : list) {
    if (entry.size() > size + 12) std::abort();
  }
  return 0;
}
