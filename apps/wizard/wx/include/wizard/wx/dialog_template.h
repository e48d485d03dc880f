// Dialog templates: the controls of a dialog or page with their positions
// and sizes in dialog units (converted with the window's font, so a layout
// follows the interface font as the templates it comes from did). Texts
// are not part of a template: they come from the program's catalogue,
// "dialog N" for the title and "dialog N.control" for each control.
#pragma once

#include <vector>

#include "platform/ui/catalogue.h"

class wxWindow;

namespace wizard::wx {

enum class ControlKind {
  kButton,
  kLabel,      // a static text
  kPageArea,   // a static control whose rectangle is the page area
  kSeparator,  // a horizontal line
  kEdit,       // a one-line text field
  kCheckBox,
  kReadOnlyEdit,  // a one-line text field the user cannot type into
  kListBox,       // a single-choice list, not sorted
  kRadioGroup,    // a radio button that starts a group of them
  kRadioButton,   // a radio button of the group started last
  kDropDown,      // a drop-down list to choose from, not sorted
  kMultiListBox,  // a list of which several items can be selected
};

// A position and size in dialog units.
struct UnitRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct TemplateControl {
  int id;
  ControlKind kind;
  UnitRect units;
};

struct DialogTemplate {
  int id = 0;       // the catalogue's dialog number
  int width = 0;    // the client area, in dialog units
  int height = 0;
  std::vector<TemplateControl> controls;
};

// Makes the controls of `dialog` as children of `parent`, in template order
// (which is the tab order), with their texts from `catalogue` (none: empty
// texts). Control ids are the template's.
void BuildControls(wxWindow* parent, const DialogTemplate& dialog,
                   const platform::ui::Catalogue* catalogue);

// The direct child of `parent` with `id`; null for none. Pages' controls
// (grandchildren) are never found, whatever their ids.
wxWindow* DirectChild(const wxWindow* parent, int id);

}  // namespace wizard::wx
