/*
 * Keeps dialog controls anchored while a window resizes. Recording turns each listed control's
 * edges into measures: a margin to the client border, a size or position, or a gap to another
 * control's leading edge. Applying turns those measures back into rectangles for the new client
 * size. ArrangeControls reads the rectangles from a LayoutWindow and chooses between the two;
 * RecordLayout uses MeasureEdge for each edge and ApplyLayout uses its inverse,
 * ComputeControlEdge.
 */
#include "wizard/control_layout.h"

namespace wizard {
namespace {

int Leading(Axis axis, const Rect& rect) {
  return axis == Axis::kHorizontal ? rect.left : rect.top;
}

// The measure that reproduces `edge` under `anchor`: the margin, the
// distance from `start`, or the gap to the anchor control's leading edge.
// `anchor` becomes kFixed when its control is not in `rects`.
int MeasureEdge(Axis axis, int& anchor, int edge, int start, int extent,
                const ControlRects& rects) {
  // A right edge of 380 in a 400-wide client gives a margin of 20, which puts the edge at 480 once
  // the client is 500 wide.
  if (anchor == kMargin) return extent - edge;
  if (anchor != kFixed) {
    const auto other = rects.find(anchor);
    if (other != rects.end()) return Leading(axis, other->second) - edge;
    // The anchor is changed in the recorded control, so applying treats this edge as fixed instead
    // of looking for a control it cannot find.
    anchor = kFixed;
  }
  // With start 0 this stores the left or top position; with start at the control's left or top it
  // stores its width or height.
  return edge - start;
}

}  // namespace

std::optional<int> ComputeControlEdge(Axis axis, int start, int anchor, int measure, int extent,
                                      const ControlRects& current) {
  if (anchor == kMargin) return extent - measure;
  if (anchor == kFixed) return start + measure;
  const auto other = current.find(anchor);
  if (other == current.end()) return std::nullopt;
  // A gap of 50, recorded against an anchor control whose left was 150, puts this edge at 200 once
  // that control stands at 250.
  return Leading(axis, other->second) - measure;
}

RecordedLayout RecordLayout(std::span<const AnchoredControl> table, Size client,
                            const ControlRects& rects) {
  RecordedLayout layout;
  for (const AnchoredControl& line : table) {
    const auto found = rects.find(line.id);
    if (found == rects.end()) continue;
    const Rect& r = found->second;
    RecordedControl control{line.id, line.anchors, {}};
    EdgeAnchors& a = control.anchors;
    Rect& m = control.measures;
    const int w = client.width, h = client.height;
    m.left = MeasureEdge(Axis::kHorizontal, a.left, r.left, 0, w, rects);
    m.top = MeasureEdge(Axis::kVertical, a.top, r.top, 0, h, rects);
    m.right = MeasureEdge(Axis::kHorizontal, a.right, r.right, r.left, w, rects);
    m.bottom = MeasureEdge(Axis::kVertical, a.bottom, r.bottom, r.top, h, rects);
    layout.push_back(control);
  }
  return layout;
}

std::vector<std::pair<int, Rect>> ApplyLayout(const RecordedLayout& layout, Size client,
                                              ControlRects& current) {
  std::vector<std::pair<int, Rect>> moves;
  moves.reserve(layout.size());
  for (const RecordedControl& c : layout) {
    const EdgeAnchors& a = c.anchors;
    const Rect& m = c.measures;
    const auto left = ComputeControlEdge(Axis::kHorizontal, 0, a.left, m.left, client.width, current);
    const auto top = ComputeControlEdge(Axis::kVertical, 0, a.top, m.top, client.height, current);
    // Right and bottom are computed from the new left and top, so a control missing either one is
    // skipped before its far edges are tried.
    if (!left || !top) continue;
    const auto right =
        ComputeControlEdge(Axis::kHorizontal, *left, a.right, m.right, client.width, current);
    const auto bottom =
        ComputeControlEdge(Axis::kVertical, *top, a.bottom, m.bottom, client.height, current);
    if (!right || !bottom) continue;
    const Rect moved{*left, *top, *right, *bottom};
    // Storing the moved rectangle lets controls later in the table anchor to this one's new
    // position.
    current[c.id] = moved;
    moves.emplace_back(c.id, moved);
  }
  return moves;
}

void ArrangeControls(bool record, std::span<const AnchoredControl> table, RecordedLayout& layout,
                     LayoutWindow& window) {
  if (record) {
    ControlRects rects;
    for (const AnchoredControl& line : table) {
      if (const auto rect = window.ControlRect(line.id)) rects[line.id] = *rect;
      // Anchor controls need not be listed themselves.
      for (const int anchor : {line.anchors.left, line.anchors.top, line.anchors.right,
                               line.anchors.bottom}) {
        // Negative anchors are kMargin or kFixed; only non-negative ones name controls.
        if (anchor >= 0 && !rects.contains(anchor)) {
          if (const auto rect = window.ControlRect(anchor)) rects[anchor] = *rect;
        }
      }
    }
    layout = RecordLayout(table, window.ClientSize(), rects);
    return;
  }
  // Without a recording there are no measures to apply, so nothing moves and no repaint is asked
  // for.
  if (layout.empty()) return;
  ControlRects current;
  auto add = [&](int id) {
    if (id >= 0 && !current.contains(id)) {
      if (const auto rect = window.ControlRect(id)) current[id] = *rect;
    }
  };
  for (const RecordedControl& c : layout) {
    add(c.id);
    add(c.anchors.left);
    add(c.anchors.top);
    add(c.anchors.right);
    add(c.anchors.bottom);
  }
  for (const auto& [id, rect] : ApplyLayout(layout, window.ClientSize(), current))
    window.MoveControl(id, rect);
  window.Repaint();
}

}  // namespace wizard
