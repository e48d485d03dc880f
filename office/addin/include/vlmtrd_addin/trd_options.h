// The options command of every host: the server's options dialog over the
// host, then the add-in's menu or toolbar removed when the new settings no
// longer want it. A newly wanted one is built only at the next connection.
#pragma once

#include <cstdint>

#include "vlmtrd_addin/state.h"

namespace vlmtrd {

// Nothing for a null host. Any error shows the error box naming
// "TrdOptions" and ends the command.
void TrdOptions(IUnknown* host);

// Removes the add-in's menus when `menu_change` is -1 and its toolbars when
// `toolbar_change` is -1; failures while removing are ignored.
void ApplyCommandBarChanges(IUnknown* host, int16_t menu_change, int16_t toolbar_change);

}  // namespace vlmtrd
