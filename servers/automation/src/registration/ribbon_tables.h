// The office add-in's ribbon as tables: the controls, the groups with their
// opening and closing texts, which groups and controls each office host
// shows, and the placeholders that take the interface language's labels.
//
// The texts are the host's custom-UI markup and stay exactly as the add-in
// expects them: CRLF line ends, the leading blanks, the attribute order.
// Constant data; thread-safe.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace lingoport {

// Office host numbers (`OfficeHostId`): 1 Word ... 9 InfoPath. The ribbon
// tables are indexed by host number - 1.
inline constexpr int32_t kOfficeHostCount = 9;

// How a control's line is written.
enum class RibbonControlForm : uint8_t {
  kOwn,        // the suite's button: label, description, image and action
  kBuiltIn,    // an Office control by its idMso
  kSeparator,  // a separator
};

// A row of the control table.
struct RibbonControl {
  std::string_view id;
  std::string_view kind;       // the element: "button", "gallery", "menu", "separator"
  std::string_view size;       // "normal" or "large"; empty for the separator
  std::string_view on_action;  // the add-in's callback; empty for the others
  uint32_t label_string = 0;   // catalogue string "label|description"; 0 for none
  uint32_t icon = 0;           // catalogue icon; 0 for none
  int32_t image = 0;           // the number the add-in's image callback gets
  RibbonControlForm form = RibbonControlForm::kBuiltIn;
};

enum class RibbonGroup : uint8_t { kEditing, kTranslating, kOnTheWeb, kViews };

// A group's opening and closing texts.
struct RibbonGroupText {
  std::string_view opening;
  std::string_view closing;
};

// A placeholder of the finished markup and the catalogue string that
// replaces it.
struct RibbonPlaceholder {
  std::string_view placeholder;
  uint32_t string_id;
};

// The control of `id`; null when the table has none.
const RibbonControl* FindRibbonControl(std::string_view id);

// The opening and closing texts of a group.
const RibbonGroupText& RibbonGroupTexts(RibbonGroup group);

// The groups of the host at table index `host_index` (0 to 8), in order.
std::span<const RibbonGroup> RibbonHostGroups(int host_index);

// The control ids of a group on a host, in order; empty for a group
// written without controls (the built-in views group).
std::span<const std::string_view> RibbonGroupControls(int host_index, RibbonGroup group);

// The placeholders, in the order they are replaced.
std::span<const RibbonPlaceholder> RibbonPlaceholders();

}  // namespace lingoport
