// The server's entry-text parse on arbitrary texts: it must never crash,
// and a written text must parse and write back to itself.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "glosshub/dict_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  glosshub::CDatDic dat;
  dat.ParseText(text);  // a failed parse keeps what it read: write that too
  const std::string written = dat.WriteText();
  if (written.empty()) return 0;
  glosshub::CDatDic again;
  if (again.ParseText(written) != dat.GroupCount()) std::abort();
  if (again.WriteText() != written) std::abort();
  return 0;
}
