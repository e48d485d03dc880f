/*
 * Adapts a wx window to the layout interface that ArrangeControls uses: client size, control
 * rectangles and moves, each found by id among the window's direct children. AnchorControls
 * records the anchors once, at the window's current size. It then rearranges the controls on every
 * size event, using recorded state that the event handler keeps alive through a shared pointer.
 */
#include "wizard/wx/wx_layout_window.h"

#include <wx/window.h>

#include <memory>

#include "wizard/wx/dialog_template.h"

namespace wizard::wx {

Size WxLayoutWindow::ClientSize() const {
  const wxSize size = window_->GetClientSize();
  return {size.x, size.y};
}

std::optional<Rect> WxLayoutWindow::ControlRect(int id) const {
  const wxWindow* control = DirectChild(window_, id);
  if (!control) return std::nullopt;
  const wxRect r = control->GetRect();
  // Rect holds right and bottom edges, not width and height: a control at x 10 with width 50 gives
  // left 10 and right 60.
  return Rect{r.x, r.y, r.x + r.width, r.y + r.height};
}

void WxLayoutWindow::MoveControl(int id, const Rect& rect) {
  if (wxWindow* control = DirectChild(window_, id))
    control->SetSize(rect.left, rect.top, rect.width(), rect.height(), wxSIZE_ALLOW_MINUS_ONE);
}

void WxLayoutWindow::Repaint() {
  window_->Refresh();
  window_->Update();
}

void AnchorControls(wxWindow* window, std::vector<AnchoredControl> table) {
  // Owned by the handler, which lives as long as the window.
  auto recorded = std::make_shared<RecordedLayout>();
  WxLayoutWindow layout(window);
  ArrangeControls(true, table, *recorded, layout);
  window->Bind(wxEVT_SIZE, [window, table = std::move(table), recorded](wxSizeEvent& event) {
    // Skip lets the window's other size handling run as well.
    event.Skip();
    WxLayoutWindow current(window);
    ArrangeControls(false, table, *recorded, current);
  });
}

}  // namespace wizard::wx
