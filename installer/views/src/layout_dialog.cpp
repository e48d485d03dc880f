// Building a dialog from its layout.
#include "qob/installer_view/layout_dialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/text/codec.h"
#include "platform/ui/wx/wx_controls.h"
#include "qob/installer_view/check_list_view.h"

namespace qob::installer {

namespace {

long DialogStyle(const DialogLayout& layout) {
  const auto has = [&](std::string_view word) {
    for (const std::string& style : layout.styles) {
      if (style == word) return true;
    }
    return false;
  };
  long style = has("popup") ? wxBORDER_RAISED : wxDEFAULT_DIALOG_STYLE;
  if (has("caption")) style |= wxCAPTION;
  if (has("sysmenu")) style |= wxSYSTEM_MENU | wxCLOSE_BOX;
  return style;
}

// Push buttons 1 and 2 are the dialog's OK and Cancel.
wxWindowID ButtonId(uint32_t id) { return id == 1 ? wxID_OK : id == 2 ? wxID_CANCEL : wxID_ANY; }

}  // namespace

LayoutDialog::LayoutDialog(wxWindow* parent, uint32_t dialog_template, const DialogLayout& layout,
                           platform::ui::CatalogueRef catalogue)
    : wxDialog(parent, wxID_ANY, catalogue ? ToWx(catalogue->DialogTitle(dialog_template)) : wxString(),
               wxDefaultPosition, wxDefaultSize, DialogStyle(layout)),
      layout_(layout),
      catalogue_(std::move(catalogue)) {
  // Layout sizes are in dialog units, so they are converted through the dialog's font. The client
  // area is sized before any child is placed.
  SetClientSize(ConvertDialogToPixels(wxSize(layout_.width, layout_.height)));
  // The loop walks layout_, the member, rather than the constructor's parameter. Control() and
  // BindControls later look controls up by the ids found there.
  for (const LayoutControl& c : layout_.controls) {
    const wxPoint at = ConvertDialogToPixels(wxPoint(c.x, c.y));
    const wxSize size = ConvertDialogToPixels(wxSize(c.width, c.height));
    // Each control's text is looked up by template and control id. It stays empty when no
    // catalogue was given.
    const wxString text = catalogue_ ? ToWx(catalogue_->DialogText(dialog_template, c.id)) : wxString();
    // made is left null only when the kind matches no case below. Such a control is then skipped,
    // before the styles and the id map are touched.
    wxWindow* made = nullptr;
    switch (c.kind) {
      case ControlKind::kStatic: {
        // A text breaks into lines at the width the layout gives it, as
        // the template's statics do, whatever font the desktop has.
        auto* label = new wxStaticText(this, wxID_ANY, text, at, size, wxST_NO_AUTORESIZE);
        platform::ui::WrapAtWidth(label);
        made = label;
        break;
      }
      case ControlKind::kIcon:
      case ControlKind::kBitmap: {
        // Icon and bitmap controls both start with the catalogue's icon picture for their id. A
        // later ShowBitmap can replace it. A width of 0 gives wxDefaultSize, so the control takes
        // the picture's own size.
        const wxIcon icon = Icon(c.id);
        made = new wxStaticBitmap(this, wxID_ANY, icon.IsOk() ? wxBitmap(icon) : wxBitmap(), at,
                                  c.width > 0 ? size : wxDefaultSize);
        break;
      }
      case ControlKind::kGroup: made = new wxStaticBox(this, wxID_ANY, text, at, size); break;
      case ControlKind::kEdit: made = new wxTextCtrl(this, wxID_ANY, text, at, size); break;
      case ControlKind::kMultiline:
        made = new wxTextCtrl(this, wxID_ANY, text, at, size, wxTE_MULTILINE | wxTE_READONLY);
        break;
      case ControlKind::kButton:
      case ControlKind::kDefault: {
        // Layout ids 1 and 2 become wxID_OK and wxID_CANCEL; every other button gets wxID_ANY. Its
        // layout id is then kept only as the key in controls_.
        auto* button = new wxButton(this, ButtonId(c.id), text, at, size);
        if (c.kind == ControlKind::kDefault) button->SetDefault();
        made = button;
        break;
      }
      case ControlKind::kRadio: made = new wxRadioButton(this, wxID_ANY, text, at, size); break;
      case ControlKind::kCheck: made = new wxCheckBox(this, wxID_ANY, text, at, size); break;
      // Lists and choices are built empty, and their items are added later by the page.
      case ControlKind::kList: made = new wxListBox(this, wxID_ANY, at, size); break;
      // A height of -1 lets the choice take its natural height instead of the layout's height.
      case ControlKind::kCombo: made = new wxChoice(this, wxID_ANY, at, wxSize(size.x, -1)); break;
      case ControlKind::kCheckList: made = new ThreeStateCheckList(this, wxID_ANY, at, size); break;
      // A placeholder is an invisible panel that only marks a place. The views read its rectangle
      // to put a progress bar or gauge there.
      case ControlKind::kPlaceholder:
        made = new wxPanel(this, wxID_ANY, at, size);
        made->Hide();
        break;
    }
    if (made == nullptr) continue;
    // The "hidden" and "disabled" styles are applied after creation, to every kind alike.
    if (c.HasStyle("hidden")) made->Hide();
    if (c.HasStyle("disabled")) made->Disable();
    // Controls with id 0 are built but cannot be looked up. If two controls share an id, the later
    // one replaces the earlier in the map.
    if (c.id != 0) controls_[c.id] = made;
  }
}

// Returns null for an id the layout never gave, and for id 0.
wxWindow* LayoutDialog::Control(uint32_t id) const {
  const auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

namespace {

// The PNG a catalogue lists for the picture; a bitmap that is not Ok when
// there is none.
wxBitmap LoadPicture(const platform::ui::CatalogueRef& catalogue, platform::ui::CatalogueKind kind, uint32_t id) {
  // The bitmap is returned not Ok when there is no catalogue, when the catalogue lists no path, or
  // when the PNG fails to load.
  wxBitmap bitmap;
  if (!catalogue) return bitmap;
  const std::filesystem::path path = catalogue->Picture(kind, id);
  if (!path.empty()) bitmap.LoadFile(wxString::FromUTF8(path.string()), wxBITMAP_TYPE_PNG);
  return bitmap;
}

}  // namespace

// The icon stays not Ok unless the catalogue's PNG for this id loaded.
wxIcon LayoutDialog::Icon(uint32_t id) const {
  wxIcon icon;
  const wxBitmap bitmap = LoadPicture(catalogue_, platform::ui::CatalogueKind::kIcon, id);
  if (bitmap.IsOk()) icon.CopyFromBitmap(bitmap);
  return icon;
}

wxBitmap LayoutDialog::Bitmap(uint32_t id, const wxSize& size) const {
  const wxBitmap bitmap = LoadPicture(catalogue_, platform::ui::CatalogueKind::kBitmap, id);
  // The picture is returned as loaded when it failed, when either requested side is zero or less,
  // or when it already has the size. Otherwise it is stretched to exactly that size, so a 100x50
  // picture asked for at 50x50 loses its aspect ratio.
  if (!bitmap.IsOk() || size.x <= 0 || size.y <= 0 || bitmap.GetSize() == size) return bitmap;
  return wxBitmap(bitmap.ConvertToImage().Scale(size.x, size.y, wxIMAGE_QUALITY_HIGH));
}

}  // namespace qob::installer
