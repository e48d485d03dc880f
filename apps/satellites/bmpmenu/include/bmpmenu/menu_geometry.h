// The bitmap popup menu's geometry as pure functions: where a menu window
// goes on the desktop, how an item's row is divided (picture box, text,
// submenu arrow) and how a picture sits in its box. Pixels.
#pragma once

#include <cstdint>

#include "wizard/geometry.h"

namespace bmpmenu {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// Rectangles and sizes are the wizard framework's (right and bottom outside).
using wizard::Rect;
using wizard::Size;

inline bool Contains(const Rect& r, Point p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// The top-left corner of a top menu of `size` opened at `at`: as it is,
// unless it reaches the desktop's right or bottom edge; then to the left, up,
// or up and to the left, the first that the desktop holds, else as it is.
Point PlaceTopMenu(Point at, Size size, const Rect& desktop);

// The four placements of a submenu beside its parent item, in the order
// they are tried: (a) right of the item, tops aligned; (b) right, bottoms
// aligned; (c) left, tops aligned; (d) left, bottoms aligned.
enum class SubMenuPlacement { kRightDown, kRightUp, kLeftDown, kLeftUp };

struct SubMenuPosition {
  Point corner;
  SubMenuPlacement placement;
  bool fits;  // false: no placement stayed inside the desktop
};

// The first placement that stays strictly inside the desktop on the sides it
// can cross; when none does, the last one tried, so the menu still shows.
// `item` is the parent item in screen coordinates, its left edge already
// moved left by the parent's strip width.
SubMenuPosition PlaceSubMenu(const Rect& item, Size size, const Rect& desktop);

// The menu window around its buttons: the strip, the first button's width
// and a frame of 6; as high as the buttons' span plus 6.
Size MenuWindowSize(int strip_width, const Rect& first_button, const Rect& last_button);

// An item's row divided for drawing. `row` is the button's rectangle and
// `check` the system's check-mark size.
struct ItemLayout {
  Rect background;   // the row less its first column
  Rect picture_box;  // the square at the left, as wide as the row is high
  int text_left;     // where the text starts
  Rect arrow_box;    // the submenu arrow's square box
  Point arrow[3];    // the arrow: upper and lower corners of its back, then its tip
};
ItemLayout LayOutItem(const Rect& row, int check);

// Where a picture of `picture` size goes in `box`: a narrower one centred
// both ways, a wider one cut to the box keeping its centre.
struct ImagePlacement {
  Rect source;  // the part of the picture drawn
  Point destination;
};
ImagePlacement PlaceItemImage(const Rect& box, Size picture);

}  // namespace bmpmenu
