/*
 * Moves a shared source pane onto the borrowing page's panel and sizes it: 8 pixels in from each
 * side, its current top kept, its bottom at the hidden line if present, else 8 above the panel's
 * bottom, with both sizes clamped to zero on a tiny panel; it is then shown and raised over its
 * siblings.
 */
#include "borrowed_pane.h"

#include <wx/textctrl.h>

#include <algorithm>

#include "translator/txt_ini.h"
#include "translator/wx_rich_pane.h"
#include "wizard/wx/dialog_template.h"

namespace translator {

namespace {
constexpr int kPaneMargin = 8;
}

void PlaceBorrowedPane(WxRichPane* pane, wxWindow* panel) {
  wxTextCtrl* ctrl = pane ? pane->Control() : nullptr;
  if (!ctrl || !panel) return;
  if (ctrl->GetParent() != panel) ctrl->Reparent(panel);
  const wxSize area = panel->GetClientSize();
  const int top = ctrl->GetRect().GetTop();
  int bottom = area.y - kPaneMargin;
  if (wxWindow* line = wizard::wx::DirectChild(panel, kPaneBottomLineId))
    bottom = line->GetRect().GetBottom();
  ctrl->SetSize(kPaneMargin, top, std::max(0, area.x - 2 * kPaneMargin), std::max(0, bottom - top));
  ctrl->Show();
  ctrl->Raise();
}

}  // namespace translator
