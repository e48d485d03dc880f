// The main window's layout: the controls follow the client size, the upper
// boxes share the height that grows, the word part stays at the bottom.
#include <algorithm>

#include "sidekin/sidekin_dlg.h"

namespace sidekin {
namespace {

// Shifts each listed control's rect by dx, dy. An id with no rect in the map is skipped, so a list
// may name controls the view lacks.
void Move(ControlRects& rects, std::initializer_list<int> ids, int dx, int dy) {
  for (int id : ids) {
    auto it = rects.find(id);
    if (it == rects.end()) continue;
    it->second.x += dx;
    it->second.y += dy;
  }
}

// Widens and heightens each listed rect, clamping both extents at zero so a shrink past the rect's
// size never leaves a negative width or height.
void Grow(ControlRects& rects, std::initializer_list<int> ids, int dw, int dh) {
  for (int id : ids) {
    auto it = rects.find(id);
    if (it == rects.end()) continue;
    it->second.width = std::max(0, it->second.width + dw);
    it->second.height = std::max(0, it->second.height + dh);
  }
}

// A missing id gives a value-initialised ControlRect, so later sums still have a rect to work
// with.
ControlRect At(const ControlRects& rects, int id) {
  const auto it = rects.find(id);
  return it == rects.end() ? ControlRect{} : it->second;
}

}  // namespace

// Taken once from the rects as first placed: the gaps from the meanings list's right and bottom
// edges to the client edges, and the height below the word part button, which later serves as the
// height removed when the word part is hidden.
LayoutBase MeasureLayout(int client_width, int client_height, const ControlRects& rects) {
  const ControlRect meanings = At(rects, kIdMeanings);
  return LayoutBase{client_width, client_height, client_width - meanings.right(),
                    client_height - meanings.bottom(),
                    client_height - At(rects, kIdWordPart).bottom()};
}

ControlRects LayOutControls(const LayoutBase& base, int w, int h, int hidden, ControlRects rects) {
  const int width = std::max(w, base.width);
  // Example: base height 400, hidden 120, client height 250: max(250, 280) + 120 = 400, so the
  // controls are laid out as if the hidden height were still there.
  const int height = std::max(h, base.height - hidden) + hidden;
  const ControlRect meanings = At(rects, kIdMeanings);
  // Measured from the rects as they stand now, so dy and dx are the changes still needed. A second
  // call at the same size gives 0 and moves nothing.
  const int dy = height - base.bottom_margin - meanings.bottom();
  const int dx = width - base.right_margin - meanings.right();
  // The growth is shared between the two upper boxes. Example: dy 220 moves the translation box
  // down 110 and grows the source and translation boxes by 110 each.
  const int half = dy / 2;
  Move(rects, {kIdTranslation}, 0, half);
  Move(rects, {kIdSourceFlag, kIdPaste}, dx, 0);
  Move(rects, {kIdTargetFlag, kIdCopy}, dx, half);
  Move(rects, {kIdLanguagesLabel, kIdDirections, kIdLine, kIdLine2, kIdLookUp, kIdWordLabel,
               kIdTypesLabel, kIdMeaningsLabel, kIdWord, kIdTypes, kIdTranslate},
       0, dy);
  Move(rects, {kIdOptions, kIdDictionary, kIdEnd, kIdClose}, dx, dy);
  // Taken after the moves above, which leave the line's x alone. It is the width the full-width
  // controls gain.
  const int g = width - base.right_margin - At(rects, kIdLine).right();
  Grow(rects, {kIdSource, kIdTranslation}, g, dy - half);
  Grow(rects, {kIdLine, kIdLine2, kIdMeanings, kIdFrame}, g, 0);
  // These two have just grown by g. Shifting them by dx - g moves their right edges by dx in all.
  Move(rects, {kIdFrame, kIdMeanings}, dx - g, dy);
  // Half the widening keeps the word part button centred under the controls that grew.
  Move(rects, {kIdWordPart}, g / 2, dy);
  return rects;
}

}  // namespace sidekin
