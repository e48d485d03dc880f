// What the server's dialog views share: catalogue texts for the toolkit and
// the catalogue's pictures. Internal to the view library.
#pragma once

#include <wx/dialog.h>
#include <wx/icon.h>
#include <wx/image.h>

#include <string_view>

#include "platform/text/codec.h"
#include "platform/ui/catalogue.h"

namespace lingoport::wx {

// A Windows-1252 text as the toolkit takes it.
inline wxString Text(std::string_view cp1252) {
  return wxString::FromUTF8(platform::text::Cp1252ToUtf8(cp1252));
}

// A catalogue picture; an invalid image when it is not listed or unreadable.
inline wxImage Picture(const platform::ui::Catalogue& catalogue, platform::ui::CatalogueKind kind,
                       uint32_t number) {
  const std::filesystem::path file = catalogue.Picture(kind, number);
  if (file.empty()) return wxImage();
  return wxImage(wxString::FromUTF8(file.string()), wxBITMAP_TYPE_PNG);
}

// The catalogue's icon `number` as the dialog's icon; none when missing.
inline void SetDialogIcon(wxDialog* dialog, const platform::ui::Catalogue& catalogue,
                          uint32_t number) {
  const wxImage image = Picture(catalogue, platform::ui::CatalogueKind::kIcon, number);
  if (!image.IsOk()) return;
  wxIcon icon;
  icon.CopyFromBitmap(wxBitmap(image));
  dialog->SetIcon(icon);
}

}  // namespace lingoport::wx
