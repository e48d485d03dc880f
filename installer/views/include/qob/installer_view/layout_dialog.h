// A wxWidgets dialog made from an installer dialog layout: every control of
// the layout at its place in dialog units, with its text from the
// catalogue's "dialog <template>.<id>" entry and the dialog's title from
// "dialog <template>". Controls are handed out by id; an id the layout
// lacks has no control, and the views built on it skip what they cannot
// find.
//
// The dialog keeps the catalogue it read (its texts and pictures stay
// valid while it lives). A "checklist" control is a ThreeStateCheckList.
#pragma once

#include <wx/dialog.h>

#include <cstdint>
#include <map>
#include <string>

#include "platform/ui/catalogue.h"
#include "platform/ui/wx/wx_text.h"
#include "qob/installer/dialog_layout.h"

namespace qob::installer {

class LayoutDialog : public wxDialog {
 public:
  // `catalogue` may be null (no texts, no pictures).
  LayoutDialog(wxWindow* parent, uint32_t dialog_template, const DialogLayout& layout,
               platform::ui::CatalogueRef catalogue);

  wxWindow* Control(uint32_t id) const;
  // The icon of the catalogue's "icon <id>" entry; null icon when missing.
  wxIcon Icon(uint32_t id) const;
  // The picture of the catalogue's "bitmap <id>" entry scaled to `size`;
  // a bitmap that is not Ok when missing.
  wxBitmap Bitmap(uint32_t id, const wxSize& size) const;
  const DialogLayout& GetLayout() const { return layout_; }

 private:
  DialogLayout layout_;
  platform::ui::CatalogueRef catalogue_;
  std::map<uint32_t, wxWindow*> controls_;
};

// Windows-1252 text for the toolkit and back: the UI bundle's conversions.
using platform::ui::wx::FromWx;
using platform::ui::wx::ToWx;

}  // namespace qob::installer
