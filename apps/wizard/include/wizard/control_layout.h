// The anchored layout of a resizable dialog (or page): the geometry of
// listed controls is recorded once relative to the client rectangle and
// re-applied on every resize. Each edge of a control has an anchor:
//
//   kMargin (-1)  the edge keeps its distance to the right (or bottom)
//                 border of the client area;
//   kFixed (-2)   on a right or bottom edge the control keeps its width (or
//                 height); on a left or top edge the edge stays where it was;
//   a control id  the edge keeps its distance to that control's left (or
//                 top) edge as that control stands when it is applied (a
//                 control listed earlier has moved already).
//
// The pure functions work on rectangles; ArrangeControls drives a window.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "wizard/geometry.h"

namespace wizard {

inline constexpr int kMargin = -1;
inline constexpr int kFixed = -2;

struct EdgeAnchors {
  int left = kFixed;
  int top = kFixed;
  int right = kFixed;
  int bottom = kFixed;
};

// The kinds of anchoring the dialogs use.
// Left and top fixed, right and bottom margins kept.
inline constexpr EdgeAnchors kStretch{kFixed, kFixed, kMargin, kMargin};
// Size fixed, right and bottom margins kept.
inline constexpr EdgeAnchors kFollowCorner{kMargin, kMargin, kFixed, kFixed};
// Left and top fixed, right margin kept, height fixed.
inline constexpr EdgeAnchors kStretchAcross{kFixed, kFixed, kMargin, kFixed};
// Left edge and height kept, right margin kept, and the bottom margin kept
// (a separator above the buttons).
inline constexpr EdgeAnchors kStretchAcrossAtBottom{kFixed, kMargin, kMargin, kFixed};
// Size fixed, placed at its recorded distance left of (and aligned with the
// top of) control `id`.
constexpr EdgeAnchors BesideControl(int id) { return {id, id, kFixed, kFixed}; }

// One line of a dialog's layout table.
struct AnchoredControl {
  int id;
  EdgeAnchors anchors;
};

enum class Axis { kHorizontal, kVertical };

// The controls' rectangles by id, in the client coordinates of their window.
using ControlRects = std::map<int, Rect>;

// One edge: anchor kMargin gives `extent` minus the stored margin; kFixed
// gives `start` plus the stored size (start is 0 for a left or top edge,
// the newly computed left or top for a right or bottom one); a control id
// gives that control's left (kHorizontal) or top (kVertical) in `current`
// minus the stored gap. Nullopt when that control is not in `current`.
std::optional<int> ComputeControlEdge(Axis axis, int start, int anchor, int measure, int extent,
                                      const ControlRects& current);

// What one control's anchoring needs, as recorded.
struct RecordedControl {
  int id = 0;
  EdgeAnchors anchors;
  Rect measures;  // per edge: the margin, size (or position) or gap
};
using RecordedLayout = std::vector<RecordedControl>;

// Records the measures of the `table` controls found in `rects` against a
// client area of `client`. A control missing from `rects` is left out; an
// edge anchored to a control missing from `rects` is recorded as kFixed.
RecordedLayout RecordLayout(std::span<const AnchoredControl> table, Size client,
                            const ControlRects& rects);

// The new rectangle of each recorded control for a client area of
// `client`, in table order; `current` holds the controls as they stand and
// is updated as each one moves. A control whose anchor control is gone is
// not moved (left out of the result).
std::vector<std::pair<int, Rect>> ApplyLayout(const RecordedLayout& layout, Size client,
                                              ControlRects& current);

// A window whose controls the layout moves.
class LayoutWindow {
 public:
  virtual ~LayoutWindow() = default;
  virtual Size ClientSize() const = 0;
  // The control's rectangle in client coordinates; nullopt for none.
  virtual std::optional<Rect> ControlRect(int id) const = 0;
  virtual void MoveControl(int id, const Rect& rect) = 0;
  // Invalidates and repaints the window once the controls have moved.
  virtual void Repaint() = 0;
};

// With `record`, stores in `layout` the measures of `table` as `window`
// stands; without, moves each recorded control with one move and repaints.
// Applying before anything was recorded does nothing.
void ArrangeControls(bool record, std::span<const AnchoredControl> table, RecordedLayout& layout,
                     LayoutWindow& window);

}  // namespace wizard
