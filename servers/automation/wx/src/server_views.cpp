/*
 * Registers the server's dialog views (language pair, options and the small dialogs) with the wx
 * services. The views can use one fixed catalogue, or a catalogue that is reloaded whenever the
 * language reported by a callback changes. LoadServerCatalogue finds the folder of the server's
 * library, builds the catalogue file name for a language and loads it. On failure it reports to
 * stderr and returns null.
 */
#include "lingoport/wx/server_views.h"

#include <cstdio>
#include <memory>
#include <string>

#include "lingoport/wx/language_pair_view.h"
#include "lingoport/wx/options_view.h"
#include "lingoport/wx/small_dialog_views.h"
#include "platform/modules/locator.h"
#include "platform/system/paths.h"
#include "user_interface/catalogue_file.h"

namespace lingoport::wx {

namespace {

void RegisterAll(platform::ui::WxServices& bundle, const CatalogueSource& source) {
  RegisterLanguagePairView(bundle, source);
  RegisterOptionsView(bundle, source);
  RegisterSmallDialogViews(bundle, source);
}

}  // namespace

void RegisterServerViews(platform::ui::WxServices& bundle, platform::ui::CatalogueRef catalogue) {
  RegisterAll(bundle, FixedCatalogue(std::move(catalogue)));
}

// The shared Loaded cache is captured by the one source closure that every registered view
// receives. A reload happens only when the reported language differs from the last load or the
// last load gave null. For example, languages 2, 2, 3 give two loads. With no callback, language 1
// is used.
void RegisterServerViews(platform::ui::WxServices& bundle, std::function<long()> language) {
  struct Loaded {
    long language = -1;
    platform::ui::CatalogueRef catalogue;
  };
  auto loaded = std::make_shared<Loaded>();
  RegisterAll(bundle, [language = std::move(language), loaded] {
    const long now = language ? language() : 1;
    if (!loaded->catalogue || loaded->language != now) {
      // A failed load leaves the catalogue null but records the language, so the next request
      // tries again.
      loaded->catalogue = LoadServerCatalogue(static_cast<int>(now));
      loaded->language = now;
    }
    return loaded->catalogue;
  });
}

platform::ui::CatalogueRef LoadServerCatalogue(int language) {
  // The server reads its catalogues from its own folder: the loaded copy's,
  // which the locator gives first.
  const std::string library = platform::modules::LocateModule("Lingoport");
  if (library.empty()) {
    std::fprintf(stderr, "the automation server's library was not found\n");
    return nullptr;
  }
  // If the path has no '/', find_last_of gives npos and substr keeps the whole path.
  const std::string native_folder = library.substr(0, library.find_last_of('/'));
  const std::string file = CatalogueFileOf(platform::system::FromNativePath(native_folder),
                                           "Lingoport", language);
  std::string native;
  platform::ui::CatalogueError error;
  platform::ui::CatalogueRef catalogue;
  if (platform::system::ToNativePath(file, native))
    catalogue = platform::ui::Catalogue::Load(native, &error);
  if (!catalogue) std::fprintf(stderr, "%s: %s\n", file.c_str(), error.Message().c_str());
  return catalogue;
}

}  // namespace lingoport::wx
