// The layout of an installer dialog, as a catalogue's "layout <template>"
// entry writes it: a block whose first line gives the dialog's width and
// height in dialog units and its style words, then one line per control:
//
//   213 43 popup modalframe
//   icon 2125 7 12 21 20
//   group 0 37 2 168 35
//   static 2122 46 9 155 11
//   placeholder 2123 45 22 152 10 hidden
//
// A control line holds its kind, its id, x, y, width and height, then its
// style words. Id 0 is a control nobody addresses (frames, labels) and may
// repeat; every other id names one control. Numbers are decimal; positions
// and sizes lie in 0 to 32767, ids in 0 to 65535. Blank lines are skipped.
// The texts of the dialog and its controls are the catalogue's "dialog"
// entries; the layout holds no text.
//
// Catalogues are files beside the program: the reader refuses any block
// that breaks these rules (an unknown kind, a repeated id, a malformed line,
// more than kMaxLayoutControls controls) and names the catalogue, the
// line within the block and the fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/catalogue.h"

namespace qob::installer {

enum class ControlKind : uint8_t {
  kStatic,
  kIcon,
  kBitmap,
  kGroup,
  kEdit,
  kMultiline,
  kButton,
  kDefault,  // the default push button
  kRadio,
  kCheck,
  kList,
  kCombo,
  kCheckList,
  kPlaceholder,  // a hidden rectangle a window made later takes (the progress bar)
};

inline constexpr size_t kMaxLayoutControls = 512;
inline constexpr int kMaxDialogUnits = 32767;

struct LayoutControl {
  ControlKind kind = ControlKind::kStatic;
  uint32_t id = 0;
  int x = 0, y = 0, width = 0, height = 0;
  std::vector<std::string> styles;
  bool HasStyle(std::string_view word) const;
};

struct DialogLayout {
  int width = 0, height = 0;
  std::vector<std::string> styles;
  std::vector<LayoutControl> controls;  // in the order of their lines (the tab order)
  // The control with that id, null for none and for id 0.
  const LayoutControl* Find(uint32_t id) const;
};

// The kind's word ("checklist"); the reverse of the reader's lookup.
std::string_view ControlKindWord(ControlKind kind);

// Reads a block; null with `error` (when given) naming `catalogue`, the
// 1-based line of the block and why.
std::optional<DialogLayout> ReadDialogLayout(std::string_view text, std::string_view catalogue,
                                             platform::ui::CatalogueError* error = nullptr);
// The layout of `dialog_template` in a catalogue; null when it has none
// (error line 0) or the block is refused.
std::optional<DialogLayout> LoadDialogLayout(const platform::ui::Catalogue& catalogue, uint32_t dialog_template,
                                             std::string_view catalogue_name,
                                             platform::ui::CatalogueError* error = nullptr);

}  // namespace qob::installer
