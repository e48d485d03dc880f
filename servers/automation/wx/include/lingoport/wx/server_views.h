// The one call by which a program with windows shows the automation
// server's dialogs (language pair, Options, About, dictionary notice, drive
// prompt): liblingoport.so links no toolkit and asks the UI bundle of the
// process it is loaded in for its views, so every such program registers
// them in its bundle once, after it has made the server's application
// object:
//
//   lingoport::wx::RegisterServerViews(bundle, [&app] { return app.RefreshIfazLng(); });
//
// so that the dialogs follow the interface language the server holds when
// each opens.
#pragma once

#include <functional>

#include "platform/ui/catalogue.h"
#include "platform/ui/wx/wx_services.h"

namespace lingoport::wx {

// Registers the views of every dialog of the server in `bundle`'s dialogs,
// replacing earlier ones. The views take their texts and pictures from
// `catalogue` (a null catalogue registers views that show nothing); they
// share it and must not outlive `bundle`.
void RegisterServerViews(platform::ui::WxServices& bundle, platform::ui::CatalogueRef catalogue);
// The same, each dialog over the server's catalogue of the interface
// language `language` answers when the dialog opens (a language's file read
// once while it stays the same). `language` is called only while a dialog
// of the server opens.
void RegisterServerViews(platform::ui::WxServices& bundle, std::function<long()> language);

// The server's catalogue of interface language `language`, the file the
// server itself reads (beside the loaded liblingoport.so, else in the
// installation's folders, with the server's fallback when that language
// has none). Null, with the reason on stderr, when it cannot be found or
// read.
platform::ui::CatalogueRef LoadServerCatalogue(int language);

}  // namespace lingoport::wx
