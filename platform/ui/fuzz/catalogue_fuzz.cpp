// Any bytes either load whole or are refused with a line inside the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/ui/catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The fuzzer's bytes are viewed as text without copying.
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  platform::ui::CatalogueError error;
  // An empty folder is given, so picture paths are built from no folder.
  const auto catalogue = platform::ui::Catalogue::Parse(bytes, "fuzz", {}, &error);
  if (!catalogue) {
    // A refusal must give a reason and a line no greater than one past the byte count.
    if (error.reason.empty() || error.line > size + 1) std::abort();
    return 0;
  }
  // Each named picture must resolve to a path; numbered entries other than dialog controls have
  // their text read.
  for (const auto& key : catalogue->Keys()) {
    if (!key.name.empty()) {
      if (catalogue->Picture(key.kind, key.name).empty()) std::abort();
    } else if (key.control == 0) {
      (void)catalogue->Text(key.kind, key.number);
    }
  }
  (void)catalogue->List(800);
  return 0;
}
