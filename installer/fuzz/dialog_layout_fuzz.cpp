// Any text as a dialog layout block. Checks: no crash; a block that reads
// holds at most the bounded number of controls, each within the bounds of
// its numbers and with an id no other control has; a refused block names
// a line of the text.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "qob/installer/dialog_layout.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qob::installer;
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::ui::CatalogueError error;
  const std::optional<DialogLayout> layout = ReadDialogLayout(text, "fuzz.cat", &error);
  if (!layout) {
    size_t lines = 1;
    for (char c : text) lines += c == '\n';
    Check(error.file == "fuzz.cat" && error.line <= lines && !error.reason.empty());
    return 0;
  }
  Check(layout->width >= 0 && layout->width <= kMaxDialogUnits);
  Check(layout->height >= 0 && layout->height <= kMaxDialogUnits);
  Check(layout->controls.size() <= kMaxLayoutControls);
  std::set<uint32_t> ids;
  for (const LayoutControl& control : layout->controls) {
    Check(control.id <= platform::ui::kMaxCatalogueNumber);
    for (int value : {control.x, control.y, control.width, control.height})
      Check(value >= 0 && value <= kMaxDialogUnits);
    Check(!ControlKindWord(control.kind).empty());
    if (control.id != 0) {
      Check(ids.insert(control.id).second);
      Check(layout->Find(control.id) == &control);
    }
  }
  return 0;
}
