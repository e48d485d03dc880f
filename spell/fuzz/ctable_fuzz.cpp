// Change-table texts of any shape: every cell stays within its four
// characters and no row is filled past its five cells.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "spell_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  orthokit::ChangeTable table;
  orthokit::ParseChangeTable(std::string_view(reinterpret_cast<const char*>(data), size), table);
  for (const auto& cell : table)
    if (cell && cell->size() > orthokit::kMaxCellChars) std::abort();
  return 0;
}
