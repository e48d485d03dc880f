// Fuzz target: the data builder's checks of dictionary texts and pattern
// files, on untrusted bytes. The first byte chooses the check.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "databuilder/source_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<databuilder::SourceError> errors;
  std::vector<databuilder::SourceEntry> entries;
  switch (data[0] % 4) {
    case 0:
      databuilder::CheckDictionaryText("f", text, databuilder::DataKind::kEntryText, errors,
                                       &entries);
      break;
    case 1:
      databuilder::CheckDictionaryText("f", text, databuilder::DataKind::kSettings, errors,
                                       &entries);
      break;
    case 2:
      databuilder::CheckPatternFile("f", text, (data[0] & 4) != 0, (data[0] & 8) != 0, errors);
      break;
    default:
      databuilder::CheckNotUtf8("f", text, errors);
      break;
  }
  for (const auto& e : errors) {
    if (e.line < 0) __builtin_trap();
  }
  return 0;
}
