/*
 * Pure functions with no state: menu placement tries candidate corners in a fixed order against
 * the desktop, and item layout derives every box of a row from the row and the check size.
 */
#include "bmpmenu/menu_geometry.h"

#include <algorithm>

namespace bmpmenu {

// Every test is strict, so a menu whose edge lands exactly on the desktop edge counts as not
// fitting. E.g. at (990, 790), size 137 x 134, desktop {0, 0, 1000, 800}: down fails, left fits
// but its bottom 924 does not, right-up fails at 1127, so left-up gives (853, 656).
Point PlaceTopMenu(Point at, Size size, const Rect& d) {
  const int w = size.width;
  const int h = size.height;
  if (at.x + w < d.right && at.y + h < d.bottom) return at;
  const bool left_fits = at.x - w > d.left;
  const bool right_fits = at.x + w < d.right;
  const bool up_fits = at.y - h > d.top;
  if (left_fits && at.y + h < d.bottom) return {at.x - w, at.y};
  if (right_fits && up_fits) return {at.x, at.y - h};
  if (left_fits && up_fits) return {at.x - w, at.y - h};
  return at;
}

SubMenuPosition PlaceSubMenu(const Rect& item, Size size, const Rect& d) {
  const int w = size.width;
  const int h = size.height;
  struct Try {
    SubMenuPlacement placement;
    Point corner;
    bool fits;
  };
  const Point a{item.right, item.top};
  const Point b{item.right, item.bottom - h};
  const Point c{item.left - w, item.top};
  const Point e{item.left - w, item.bottom - h};
  // Each placement tests only the sides it can cross.
  const Try tries[] = {
      {SubMenuPlacement::kRightDown, a, a.x + w < d.right && a.y + h < d.bottom},
      {SubMenuPlacement::kRightUp, b, b.x + w < d.right && b.y > d.top},
      {SubMenuPlacement::kLeftDown, c, c.x > d.left && c.y + h < d.bottom},
      {SubMenuPlacement::kLeftUp, e, e.x > d.left && e.y > d.top},
  };
  for (const Try& t : tries)
    if (t.fits) return {t.corner, t.placement, true};
  // When none fits, the left-up corner is returned with fits false.
  return {tries[3].corner, tries[3].placement, false};
}

Size MenuWindowSize(int strip_width, const Rect& first_button, const Rect& last_button) {
  // E.g. strip 24, buttons 107 wide, first top 0 and last bottom 128 give 137 x 134.
  return {strip_width + first_button.width() + 6, last_button.bottom - first_button.top + 6};
}

// E.g. row {0, 0, 107, 20} and check 16: background left 1, picture box {1, 0, 21, 20}, text at
// 23, arrow box {95, 2, 111, 18}, inset 4, back at x 99, so the arrow is (99, 6), (99, 14), tip
// (103, 10).
ItemLayout LayOutItem(const Rect& row, int check) {
  ItemLayout l{};
  l.background = row;
  l.background.left += 1;
  const int height = l.background.height();
  l.picture_box = {l.background.left, l.background.top, l.background.left + height, l.background.bottom};
  l.text_left = l.background.left + height + 2;
  const int box_left = row.right - check * 3 / 4;
  const int box_top = row.top + (row.height() - check) / 2;
  l.arrow_box = {box_left, box_top, box_left + check, box_top + check};
  const int inset = check * 3 / 10;
  const int back = box_left + inset;
  const int tip_x = (back + (l.arrow_box.right - inset)) / 2;
  l.arrow[0] = {back, box_top + inset};
  l.arrow[1] = {back, l.arrow_box.bottom - inset};
  l.arrow[2] = {tip_x, box_top + check / 2};
  return l;
}

// A picture as wide as the box or wider takes the second branch; both branches keep at most the
// box's height of rows. E.g. box 20 x 20 and picture 16 x 24: rows 20, skip 2, source {0, 2, 16,
// 22}, drawn at box.left + 2, box.top.
ImagePlacement PlaceItemImage(const Rect& box, Size picture) {
  ImagePlacement p{};
  const int bw = box.width();
  const int bh = box.height();
  if (picture.width < bw) {
    // Centred both ways; a taller picture keeps its middle rows.
    const int rows = std::min(picture.height, bh);
    const int skip = (picture.height - rows) / 2;
    p.source = {0, skip, picture.width, skip + rows};
    p.destination = {box.left + (bw - picture.width) / 2, box.top + (bh - rows) / 2};
  } else {
    // Cut to the box, its centre part kept.
    const int rows = std::min(picture.height, bh);
    const int sx = (picture.width - bw) / 2;
    const int sy = (picture.height - rows) / 2;
    p.source = {sx, sy, sx + bw, sy + rows};
    p.destination = {box.left, box.top + (bh - rows) / 2};
  }
  return p;
}

}  // namespace bmpmenu
