// The anchored layout (wizard/control_layout.h) over a toolkit window: its
// direct children are the controls, by id.
#pragma once

#include <vector>

#include "wizard/control_layout.h"

class wxWindow;

namespace wizard::wx {

class WxLayoutWindow final : public LayoutWindow {
 public:
  // `window` outlives this object.
  explicit WxLayoutWindow(wxWindow* window) : window_(window) {}

  Size ClientSize() const override;
  std::optional<Rect> ControlRect(int id) const override;
  void MoveControl(int id, const Rect& rect) override;
  void Repaint() override;

 private:
  wxWindow* window_;
};

// Records the `table` controls of `window` as it stands now and re-applies
// them on every size event of the window (a page's panel, say): the
// anchored layout of a window that is not the wizard's dialog.
void AnchorControls(wxWindow* window, std::vector<AnchoredControl> table);

}  // namespace wizard::wx
