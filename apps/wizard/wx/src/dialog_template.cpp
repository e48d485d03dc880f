#include "wizard/wx/dialog_template.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include "platform/text/codec.h"
#include "text.h"

namespace wizard::wx {

wxString ToWx(std::string_view cp1252) {
  return wxString::FromUTF8(platform::text::Cp1252ToUtf8(cp1252));
}

void BuildControls(wxWindow* parent, const DialogTemplate& dialog,
                   const platform::ui::Catalogue* catalogue) {
  for (const TemplateControl& control : dialog.controls) {
    const wxPoint position =
        parent->ConvertDialogToPixels(wxPoint(control.units.x, control.units.y));
    const wxSize size =
        parent->ConvertDialogToPixels(wxSize(control.units.width, control.units.height));
    const wxString text = catalogue ? ToWx(catalogue->DialogText(static_cast<uint32_t>(dialog.id),
                                                                 static_cast<uint32_t>(control.id)))
                                    : wxString();
    switch (control.kind) {
      case ControlKind::kButton:
        new wxButton(parent, control.id, text, position, size);
        break;
      case ControlKind::kLabel:
        new wxStaticText(parent, control.id, text, position, size, wxST_NO_AUTORESIZE);
        break;
      case ControlKind::kPageArea:
        new wxStaticText(parent, control.id, wxString(), position, size, wxST_NO_AUTORESIZE);
        break;
      case ControlKind::kSeparator:
        new wxStaticLine(parent, control.id, position, size, wxLI_HORIZONTAL);
        break;
      case ControlKind::kEdit:
        new wxTextCtrl(parent, control.id, text, position, size);
        break;
      case ControlKind::kCheckBox:
        new wxCheckBox(parent, control.id, text, position, size);
        break;
      case ControlKind::kReadOnlyEdit:
        new wxTextCtrl(parent, control.id, text, position, size, wxTE_READONLY);
        break;
      case ControlKind::kListBox:
        new wxListBox(parent, control.id, position, size, 0, nullptr, wxLB_SINGLE);
        break;
    }
  }
}

wxWindow* DirectChild(const wxWindow* parent, int id) {
  if (!parent) return nullptr;
  for (wxWindow* child : parent->GetChildren()) {
    if (child->GetId() == id) return child;
  }
  return nullptr;
}

}  // namespace wizard::wx
