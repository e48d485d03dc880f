/*
 * Turns a dialog template into toolkit controls and finds them again by id. BuildControls walks
 * the template's controls in order. For each, it converts position and size from dialog units to
 * pixels against the parent, takes the text from the catalogue by dialog and control id, and makes
 * the window that matches the control's kind as a child of the parent. DirectChild looks only at a
 * window's immediate children. So controls that BuildControls made on a page panel are never found
 * through the dialog that holds the panel, even when their ids match the dialog's own.
 */
#include "wizard/wx/dialog_template.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include "platform/text/codec.h"
#include "text.h"

namespace wizard::wx {

namespace {
constexpr int kLargestToolkitId = 32767;
}  // namespace

// A null catalogue gives every control empty text. A kind outside the switch leaves made null, so
// no window is made and no id is set.
void BuildControls(wxWindow* parent, const DialogTemplate& dialog,
                   const platform::ui::Catalogue* catalogue) {
  for (const TemplateControl& control : dialog.controls) {
    // Dialog units are converted against the parent window, so a template laid out in units
    // follows that window's font metrics.
    const wxPoint position =
        parent->ConvertDialogToPixels(wxPoint(control.units.x, control.units.y));
    const wxSize size =
        parent->ConvertDialogToPixels(wxSize(control.units.width, control.units.height));
    // The catalogue key is the pair of dialog id and control id; in the demo, dialog 502 with
    // control 12 gives the check box its text.
    const wxString text = catalogue ? ToWx(catalogue->DialogText(static_cast<uint32_t>(dialog.id),
                                                                 static_cast<uint32_t>(control.id)))
                                    : wxString();
    // The toolkit refuses ids above 32767 when a window is made (the
    // framework's command ids, Help's 57670 among them): such a control is
    // made with a free id and takes its own right after (the window's id
    // reference gives the free one back).
    const bool outside = control.id > kLargestToolkitId;
    // For example, 57670 is above 32767, so it is made with wxID_ANY and given 57670 once made;
    // 157 is used as it stands.
    const int id = outside ? wxID_ANY : control.id;
    wxWindow* made = nullptr;
    switch (control.kind) {
      case ControlKind::kButton:
        made = new wxButton(parent, id, text, position, size);
        break;
      case ControlKind::kLabel:
        made = new wxStaticText(parent, id, text, position, size, wxST_NO_AUTORESIZE);
        break;
      case ControlKind::kPageArea:
        // The page area is a blank label: only its rectangle matters, and page panels are placed
        // over it.
        made = new wxStaticText(parent, id, wxString(), position, size, wxST_NO_AUTORESIZE);
        break;
      case ControlKind::kSeparator:
        made = new wxStaticLine(parent, id, position, size, wxLI_HORIZONTAL);
        break;
      case ControlKind::kEdit:
        made = new wxTextCtrl(parent, id, text, position, size);
        break;
      case ControlKind::kCheckBox:
        made = new wxCheckBox(parent, id, text, position, size);
        break;
      case ControlKind::kListBox:
        made = new wxListBox(parent, id, position, size, 0, nullptr, wxLB_SINGLE);
        break;
      case ControlKind::kRadioGroup:
      case ControlKind::kRadioButton:
        // wxRB_GROUP on a kRadioGroup control starts a new group; the kRadioButton controls after
        // it join that group until the next group starts.
        made = new wxRadioButton(parent, id, text, position, size,
                                 control.kind == ControlKind::kRadioGroup ? wxRB_GROUP : 0);
        break;
      case ControlKind::kMultiListBox:
        made = new wxListBox(parent, id, position, size, 0, nullptr, wxLB_EXTENDED);
        break;
      case ControlKind::kDropDown:
        made = new wxChoice(parent, id, position, size);
        break;
      case ControlKind::kReadOnlyEdit:
        made = new wxTextCtrl(parent, id, text, position, size, wxTE_READONLY);
        break;
    }
    // The real id is set only after the window exists, and only when a window was made.
    if (outside && made) made->SetId(control.id);
  }
}

// A null parent gives null. If two children share an id, the first in child order is returned.
wxWindow* DirectChild(const wxWindow* parent, int id) {
  if (!parent) return nullptr;
  for (wxWindow* child : parent->GetChildren()) {
    if (child->GetId() == id) return child;
  }
  return nullptr;
}

}  // namespace wizard::wx
