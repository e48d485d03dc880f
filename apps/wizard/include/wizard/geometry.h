// Rectangles and sizes in pixels of a window's client area, as the wizard's
// logic and the anchored layout see them (left and top inside, right and
// bottom outside, as the toolkits' rectangles).
#pragma once

namespace wizard {

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

}  // namespace wizard
