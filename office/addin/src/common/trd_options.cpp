// The options command and the removal of bars the new settings drop.
#include "vlmtrd_addin/trd_options.h"

#include "common/engine_calls.h"
#include "vlmtrd_addin/automation_error.h"
#include "vlmtrd_addin/command_bars.h"
#include "vlmtrd_addin/setup.h"

namespace vlmtrd {

namespace {

// The enabling settings of the host, read anew into the shared state; a
// failed read is the command's error.
bool ReadEnableFlags() {
  HRESULT failure = platform::component::S_OK;
  const bool enabled = ReadHostEnableFlags(State().HostNumber, &failure);
  Ok(failure);
  return enabled;
}

}  // namespace

void ApplyCommandBarChanges(IUnknown* host, int16_t menu_change, int16_t toolbar_change) {
  const SharedState& s = State();
  if (menu_change == -1) RemoveMenus(host, s.MenuNames);
  if (toolbar_change == -1) RemoveToolBars(host, s.ToolBarNames);
}

void TrdOptions(IUnknown* host) {
  if (host == nullptr) return;
  SharedState& s = State();
  try {
    const bool enabled_before = ReadEnableFlags();
    const bool menu_before = s.MenuWanted;
    const bool toolbar_before = s.ToolBarWanted;
    if (lingoport::IVlmApplication* engine = s.EngineApp.Get()) {
      Ok(engine->SetParentForeground());
      Ok(engine->ShowDlgOptions(1));
      Ok(engine->RestoreParent());
    }
    s.HostEnabled = ReadEnableFlags();
    int16_t menu_change = menu_before && !s.MenuWanted ? -1 : 0;
    int16_t toolbar_change = toolbar_before && !s.ToolBarWanted ? -1 : 0;
    if (enabled_before && !s.HostEnabled) menu_change = toolbar_change = -1;
    ApplyCommandBarChanges(host, menu_change, toolbar_change);
  } catch (const AutomationError& e) {
    ShowAddInError(e.error(), "TrdOptions");
  }
}

}  // namespace vlmtrd
