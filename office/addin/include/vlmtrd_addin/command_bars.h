// The add-in's popup on the host's menu bar and its toolbar: building them
// from the command lists and texts, finding their controls again, removing
// them, and the button pictures.
//
// Only the add-in's own bars are ever removed: a popup whose caption's
// letters equal one of MenuNames, a bar whose name equals one of
// ToolBarNames. Faces are set on the controls directly; the clipboard is
// never touched.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "office_hosts/addin.h"
#include "office_hosts/command_bars.h"
#include "vlmtrd_addin/state.h"

namespace vlmtrd {

using office_hosts::ICommandBar;
using office_hosts::ICommandBarControl;

bool CreateMenu(IUnknown* host, office_hosts::IAddInInstance* addin);
bool CreateToolBar(IUnknown* host, office_hosts::IAddInInstance* addin);
// The names are read up to the first empty one.
bool RemoveMenus(IUnknown* host, const std::vector<std::string>& names);
bool RemoveToolBars(IUnknown* host, const std::vector<std::string>& names);
void RemoveCommandBars(IUnknown* host);

// Control i (1-based) of the popup or the toolbar; none past the count.
ComPtr<ICommandBarControl> GetMenuControl(IUnknown* host, int i);
ComPtr<ICommandBarControl> GetToolBarControl(IUnknown* host, int i);
// 1-based index of the first bar named exactly `name`; 0 for none or "".
int FindCommandBarIndex(IUnknown* host, std::string_view name);
ComPtr<ICommandBar> GetExistantToolBar(IUnknown* host, std::string_view name);

// The pictures of command n (1 to 14), PNG bytes read once from beside the
// library; empty when missing or not a whole PNG. A large picture outside 1
// to 14 is picture 1's.
const std::string& SmallIcon(int n);
const std::string& BigIcon(int n);

}  // namespace vlmtrd
