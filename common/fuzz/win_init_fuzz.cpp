// The WININIT.INI reader and the pending-list walks on any bytes: the lines
// come back trimmed and non-empty; the pending pairs and the cut of one
// pair neither crash nor grow the data.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/system/pending_operations.h"
#include "qob/common/win_init.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const std::string& line : qob::common::WinInitLines(text)) {
    if (line.empty() || line.front() == ' ' || line.back() == '\n') __builtin_trap();
  }
  size_t total = 0;
  for (const auto& op : platform::system::ParsePendingOperations(text))
    total += op.source.size() + op.target.size();
  if (total > text.size()) __builtin_trap();
  // The first pair of the input, as its own pattern, cut from the rest.
  std::string pending = text;
  const size_t first = text.find('\0');
  const size_t second = first == std::string::npos ? first : text.find('\0', first + 1);
  const std::string pattern = second == std::string::npos ? text : text.substr(0, second + 1);
  qob::common::CutPendingPairs(pending, pattern);
  if (pending.size() > text.size()) __builtin_trap();
  return 0;
}
