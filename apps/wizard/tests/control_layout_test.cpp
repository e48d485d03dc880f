// The anchored layout: one edge at a time, then whole controls recorded in
// one client size and applied in another, and the driver over a window.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "wizard/control_layout.h"

namespace wizard {
namespace {

TEST(WizardFrameworkTestLayout, ComputeControlEdgeTable) {
  const ControlRects current{{57, {100, 40, 160, 60}}};
  const struct {
    Axis axis;
    int start, anchor, measure, extent;
    std::optional<int> edge;
  } cases[] = {
      {Axis::kHorizontal, 0, kMargin, 15, 400, 385},    // keeps its right margin
      {Axis::kVertical, 0, kMargin, 30, 250, 220},      // keeps its bottom margin
      {Axis::kHorizontal, 120, kFixed, 75, 400, 195},   // keeps its width after its left
      {Axis::kVertical, 0, kFixed, 12, 250, 12},        // a top edge that stays put
      {Axis::kHorizontal, 0, 57, 8, 400, 92},           // 8 left of control 57's left
      {Axis::kVertical, 0, 57, -4, 250, 44},            // 4 below control 57's top
      {Axis::kHorizontal, 0, 58, 8, 400, std::nullopt},  // no control 58
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ComputeControlEdge(c.axis, c.start, c.anchor, c.measure, c.extent, current), c.edge)
        << c.anchor << " " << c.measure;
  }
}

TEST(WizardFrameworkTestLayout, EachKindOfAnchoringFollowsTheClientArea) {
  // Recorded in a 400x300 client area, applied in a larger one, a smaller
  // one and the same one.
  const AnchoredControl table[] = {
      {175, kStretch},                   // the page area
      {132, kFollowCorner},              // Finish, bottom-right
      {157, BesideControl(132)},         // Next, left of Finish
      {290, kStretchAcrossAtBottom},     // separator above the buttons
      {40, kStretchAcross},              // a title line
  };
  const ControlRects recorded{
      {175, {10, 20, 390, 240}}, {132, {320, 270, 390, 290}}, {157, {240, 270, 310, 290}},
      {290, {10, 255, 390, 257}}, {40, {10, 4, 390, 16}},
  };
  const RecordedLayout layout = RecordLayout(table, {400, 300}, recorded);
  ASSERT_EQ(layout.size(), 5u);

  const struct {
    Size client;
    ControlRects want;
  } cases[] = {
      {{500, 360},
       {{175, {10, 20, 490, 300}}, {132, {420, 330, 490, 350}}, {157, {340, 330, 410, 350}},
        {290, {10, 315, 490, 317}}, {40, {10, 4, 490, 16}}}},
      {{300, 250},
       {{175, {10, 20, 290, 190}}, {132, {220, 220, 290, 240}}, {157, {140, 220, 210, 240}},
        {290, {10, 205, 290, 207}}, {40, {10, 4, 290, 16}}}},
      {{400, 300}, recorded},
  };
  for (const auto& c : cases) {
    ControlRects current = recorded;
    const auto moves = ApplyLayout(layout, c.client, current);
    ASSERT_EQ(moves.size(), 5u);
    for (const auto& [id, rect] : moves) {
      EXPECT_EQ(rect, c.want.at(id)) << "control " << id << " in " << c.client.width << "x"
                                     << c.client.height;
    }
    EXPECT_EQ(current, c.want);
  }
}

TEST(WizardFrameworkTestLayout, MissingControlsAreLeftOutNotGuessed) {
  // 12 is not in the dialog; 13 is placed beside 14, which is not there
  // when recorded (so 13 keeps its place) ...
  const AnchoredControl table[] = {{12, kStretch}, {13, BesideControl(14)}, {15, BesideControl(16)}};
  const ControlRects recorded{{13, {5, 5, 25, 15}}, {15, {50, 5, 70, 15}}, {16, {80, 5, 100, 15}}};
  const RecordedLayout layout = RecordLayout(table, {200, 100}, recorded);
  ASSERT_EQ(layout.size(), 2u);
  // ... and 15 stays unmoved once its anchor 16 is gone.
  ControlRects current{{13, {5, 5, 25, 15}}, {15, {50, 5, 70, 15}}};
  const auto moves = ApplyLayout(layout, {300, 150}, current);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].first, 13);
  EXPECT_EQ(moves[0].second, (Rect{5, 5, 25, 15}));
  EXPECT_EQ(current.at(15), (Rect{50, 5, 70, 15}));
}

// A window of controls that records every move.
class FakeWindow : public LayoutWindow {
 public:
  Size ClientSize() const override { return client; }
  std::optional<Rect> ControlRect(int id) const override {
    const auto found = controls.find(id);
    return found == controls.end() ? std::nullopt : std::optional<Rect>(found->second);
  }
  void MoveControl(int id, const Rect& rect) override {
    controls[id] = rect;
    ++moves;
  }
  void Repaint() override { ++repaints; }

  Size client{400, 300};
  ControlRects controls;
  int moves = 0;
  int repaints = 0;
};

TEST(WizardFrameworkTestLayout, ArrangeControlsRecordsOnceAndAppliesOneMoveEach) {
  // Next is placed beside Finish, which is not listed itself: its rectangle
  // is read from the window all the same.
  const AnchoredControl table[] = {{175, kStretch}, {157, BesideControl(132)}};
  FakeWindow window;
  window.controls = {{175, {10, 20, 390, 240}}, {157, {240, 270, 310, 290}},
                     {132, {320, 270, 390, 290}}};
  RecordedLayout layout;
  ArrangeControls(false, table, layout, window);  // nothing recorded yet
  EXPECT_EQ(window.moves + window.repaints, 0);

  ArrangeControls(true, table, layout, window);
  EXPECT_EQ(window.moves + window.repaints, 0);
  window.client = {450, 320};
  window.controls[132] = {370, 290, 440, 310};  // moved by its own owner
  ArrangeControls(false, table, layout, window);
  EXPECT_EQ(window.moves, 2);
  EXPECT_EQ(window.repaints, 1);
  EXPECT_EQ(window.controls.at(175), (Rect{10, 20, 440, 260}));
  EXPECT_EQ(window.controls.at(157), (Rect{290, 290, 360, 310}));
}

}  // namespace
}  // namespace wizard
