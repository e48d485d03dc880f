// Small pieces the server's dialog views share: texts between the system's
// Windows-1252 and the toolkit, a window's icon from the catalogue, and the
// registration of a view.
#pragma once

#include <wx/dialog.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/toplevel.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "lingoport/wx/catalogue_source.h"
#include "platform/text/codec.h"
#include "platform/ui/catalogue.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/wx/wx_services.h"
#include "platform/ui/wx/wx_text.h"

namespace lingoport::wx {

// The catalogue's dialog texts of the OK and Cancel buttons.
constexpr uint32_t kCatalogueOk = 1;
constexpr uint32_t kCatalogueCancel = 2;

// What the user typed, as the system keeps it (a character Windows-1252
// lacks reads as "?"), and the system's texts as the toolkit shows them.
using platform::ui::wx::FromWx;
using platform::ui::wx::ToWx;

// A catalogue picture; an invalid image when it is not listed or unreadable.
inline wxImage Picture(const platform::ui::Catalogue& catalogue, platform::ui::CatalogueKind kind,
                       uint32_t number) {
  const std::filesystem::path file = catalogue.Picture(kind, number);
  if (file.empty()) return wxImage();
  return wxImage(wxString::FromUTF8(file.string()), wxBITMAP_TYPE_PNG);
}

// Gives `window` the catalogue's icon `id`; a missing or unreadable
// picture leaves the toolkit's own.
inline void SetCatalogueIcon(wxTopLevelWindow* window, const platform::ui::Catalogue& catalogue,
                             uint32_t id) {
  const wxImage image = Picture(catalogue, platform::ui::CatalogueKind::kIcon, id);
  if (!image.IsOk()) return;
  wxIcon icon;
  icon.CopyFromBitmap(wxBitmap(image));
  window->SetIcon(icon);
}

// Registers the views of `Presenter` in `bundle`'s dialogs, each over the
// catalogue `source` gives when its dialog opens. The registry
// picks the maker by the presenter's name, so the presenter is a
// `Presenter` (no type information crosses from the server's library).
// `template_of` names the presenter's template (0: no view); without it in
// the catalogue no view is made. Otherwise `make` (bundle, catalogue,
// presenter, dialog) builds the view over a new dialog of `style`, child of
// the caller's window.
template <class Presenter, class TemplateOf, class Make>
void RegisterView(platform::ui::WxServices& bundle, CatalogueSource source, long style,
                  TemplateOf template_of, Make make) {
  bundle.dialogs().Register(
      std::string(Presenter::kName),
      [&bundle, source = std::move(source), style, template_of, make](
          platform::ui::DialogPresenter& presenter,
          platform::ui::WindowId parent) -> std::unique_ptr<platform::ui::DialogView> {
        if (presenter.DialogName() != Presenter::kName) return nullptr;
        const platform::ui::CatalogueRef catalogue = source ? source() : nullptr;
        if (!catalogue) return nullptr;
        auto& typed = static_cast<Presenter&>(presenter);
        const uint32_t id = template_of(typed);
        if (id == 0 || !catalogue->HasDialog(id)) return nullptr;
        auto* dialog = new wxDialog(bundle.WindowOf(parent), wxID_ANY, wxEmptyString,
                                    wxDefaultPosition, wxDefaultSize, style);
        return make(bundle, catalogue, typed, dialog);
      });
}

}  // namespace lingoport::wx
