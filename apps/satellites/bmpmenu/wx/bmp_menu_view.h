// The bitmap popup menu's wxWidgets window: a borderless frame per open
// menu that paints the strip and the rows from the model and hands it the
// mouse, keys and activation. Each menu's modal loop is a nested event loop.
// UI thread only.
#pragma once

#include <string_view>
#include <vector>

#include "bmpmenu/bmp_menu.h"

class wxFrame;

namespace bmpmenu::wx {

class BmpMenuView final : public MenuWindow {
 public:
  bool Open(CBmpMenu& menu) override;
  void Run(CBmpMenu& menu) override;
  void Close(CBmpMenu& menu) override;
  Rect Desktop() override;
  int TextWidth(std::string_view text) override;
  int RowHeight() override;

  // The open menu windows, top menu first (for tests and activation).
  const std::vector<wxFrame*>& windows() const { return frames_; }
  bool IsMenuWindow(const wxFrame* frame) const;

 private:
  std::vector<wxFrame*> frames_;
};

// The system colours of the desktop as the menu draws with them.
MenuColours SystemMenuColours();

}  // namespace bmpmenu::wx
