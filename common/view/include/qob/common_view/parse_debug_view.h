// The wxWidgets view of the settings scripts' debug dialog (CDlgParseDebug):
// the settings file's text, the variable list and the selected variable's
// value, with "Change" (which does nothing) and "Exit". Built only with the
// UI library; qob_common itself links no toolkit.
#pragma once

#include "platform/ui/wx/wx_services.h"

namespace qob::common {

// The toolkit window id of one of the dialog's control ids (60000 to
// 60004, CDlgParseDebug::kId*): they lie beyond the toolkit's id range
// (below 32767), so each is moved down by 30000 (60001 is window 30001).
constexpr int WxIdOfControl(int control_id) { return control_id - 30000; }

// Registers the view under CDlgParseDebug::kDialogName in the bundle's
// dialogs(). The view is modal and centred on its owner window.
void RegisterParseDebugView(platform::ui::WxServices& bundle);

}  // namespace qob::common
