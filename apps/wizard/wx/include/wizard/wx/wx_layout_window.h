// The anchored layout (wizard/control_layout.h) over a toolkit window: its
// direct children are the controls, by id.
#pragma once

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

}  // namespace wizard::wx
