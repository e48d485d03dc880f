// The wxWidgets views of the add-in's text and table forms. The add-in
// itself links no toolkit: in a host whose installed bundle is the
// wxWidgets one, it loads the view library libvlmtrdforms.so from beside
// itself, whose entry VlmTrdRegisterFormViews registers these views with
// that bundle; a program or test holding the bundle may register them
// directly.
#pragma once

#include "platform/ui/wx/wx_services.h"

namespace vlmtrd::wx {

// Registers both forms' views in `bundle`'s dialogs by the forms' names.
void RegisterFormViews(platform::ui::WxServices& bundle);

// Window units of the forms' design: 15 twips a pixel.
constexpr int TwipsToPixels(int twips) { return (twips + 7) / 15; }

}  // namespace vlmtrd::wx
