// Where the server's views find their catalogue: asked each time one of
// their dialogs opens, so that views registered once follow a change of
// the interface language. A view keeps the catalogue it was given for as
// long as its dialog runs.
#pragma once

#include <functional>
#include <utility>

#include "platform/ui/catalogue.h"

namespace lingoport::wx {

using CatalogueSource = std::function<platform::ui::CatalogueRef()>;

// Always the same catalogue.
inline CatalogueSource FixedCatalogue(platform::ui::CatalogueRef catalogue) {
  return [catalogue = std::move(catalogue)] { return catalogue; };
}

}  // namespace lingoport::wx
