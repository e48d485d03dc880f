// Glossdesk's start-up under the toolkit, apart from its main so that a
// test runs it in its own process and reaches the windows it opens: the
// client base identified by the program's path, the automation server's
// dialog views registered in the UI bundle, the editor asked for on the
// command line's word. Returns once the editor has closed, leaving no
// window; the program's exit status (1 when the product was not
// identified).
#pragma once

#include "client/vlm_win_app.h"
#include "platform/ui/wx/wx_services.h"

namespace glossdesk {

int RunGlossdesk(platform::ui::WxServices& bundle, client::ClientSetup setup);

}  // namespace glossdesk
