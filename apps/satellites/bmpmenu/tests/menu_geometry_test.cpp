// The menu's placement on the desktop, an item row's parts, pictures in
// their box and the recolouring of item pictures.
#include <gtest/gtest.h>

#include "bmpmenu/menu_geometry.h"
#include "bmpmenu/recolor.h"

namespace bmpmenu {
namespace {

const Rect kDesktop{0, 0, 1000, 800};

TEST(BmpMenuGeometryTest, TopMenuPlacementTable) {
  struct Case {
    const char* what;
    Point at;
    Size size;
    Point corner;
  } cases[] = {
      {"room everywhere: as it is", {100, 100}, {200, 300}, {100, 100}},
      {"near the lower right corner: up and left", {950, 750}, {200, 300}, {750, 450}},
      {"near the right edge: to the left", {900, 100}, {200, 300}, {700, 100}},
      {"near the bottom: upwards", {100, 700}, {200, 300}, {100, 400}},
      {"reaching the right edge exactly", {800, 100}, {200, 300}, {600, 100}},
      {"no room anywhere: as it is", {500, 400}, {900, 700}, {500, 400}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceTopMenu(c.at, c.size, kDesktop), c.corner) << c.what;
}

TEST(BmpMenuGeometryTest, SubMenuPlacementTriesFourPlacesThenKeepsTheLast) {
  const Size size{200, 300};
  struct Case {
    const char* what;
    Rect item;
    SubMenuPlacement placement;
    Point corner;
    bool fits;
  } cases[] = {
      {"(a) right, down", {100, 100, 300, 120}, SubMenuPlacement::kRightDown, {300, 100}, true},
      {"(b) right, up: no room below", {100, 600, 300, 620}, SubMenuPlacement::kRightUp, {300, 320}, true},
      {"(c) left, down: no room right", {700, 100, 900, 120}, SubMenuPlacement::kLeftDown, {500, 100}, true},
      {"(d) left, up: no room right or below", {700, 600, 900, 620}, SubMenuPlacement::kLeftUp,
       {500, 320}, true},
      // The right edge of (a) at the desktop's right is not strictly inside.
      {"(a) touching the right edge", {400, 100, 800, 120}, SubMenuPlacement::kLeftDown, {200, 100}, true},
      {"none fits: the last tried", {150, 100, 850, 700}, SubMenuPlacement::kLeftUp, {-50, 400}, false},
  };
  for (const Case& c : cases) {
    const SubMenuPosition p = PlaceSubMenu(c.item, size, kDesktop);
    EXPECT_EQ(p.placement, c.placement) << c.what;
    EXPECT_EQ(p.corner, c.corner) << c.what;
    EXPECT_EQ(p.fits, c.fits) << c.what;
  }
}

TEST(BmpMenuGeometryTest, ItemRowsPicturesAndWindowSize) {
  EXPECT_EQ(MenuWindowSize(24, {0, 0, 120, 20}, {0, 108, 120, 128}), (Size{150, 134}));

  const ItemLayout l = LayOutItem({0, 20, 120, 40}, 20);
  EXPECT_EQ(l.background, (Rect{1, 20, 120, 40}));
  EXPECT_EQ(l.picture_box, (Rect{1, 20, 21, 40}));  // as wide as the row is high
  EXPECT_EQ(l.text_left, 23);
  EXPECT_EQ(l.arrow_box, (Rect{105, 20, 125, 40}));  // 3/4 of the check size from the right
  EXPECT_EQ(l.arrow[0], (Point{111, 26}));             // inset 3/10
  EXPECT_EQ(l.arrow[1], (Point{111, 34}));
  EXPECT_EQ(l.arrow[2], (Point{115, 30}));             // halfway to 3/10 from the right

  const Rect box{10, 10, 30, 30};
  const ImagePlacement small = PlaceItemImage(box, {10, 8});
  EXPECT_EQ(small.destination, (Point{15, 16}));
  EXPECT_EQ(small.source, (Rect{0, 0, 10, 8}));
  // A picture wider than its box keeps its centre.
  const ImagePlacement wide = PlaceItemImage(box, {40, 20});
  EXPECT_EQ(wide.source, (Rect{10, 0, 30, 20}));
  EXPECT_EQ(wide.destination, (Point{10, 10}));
  const ImagePlacement tall = PlaceItemImage(box, {20, 40});
  EXPECT_EQ(tall.source, (Rect{0, 10, 20, 30}));
}

TEST(BmpMenuGeometryTest, RecolorTable) {
  MenuColours colours;
  colours.btn_text = 0x010101;
  colours.btn_shadow = 0x020202;
  colours.highlight = 0x030303;
  colours.menu = 0x040404;
  colours.btn_highlight = 0x050505;
  const Picture picture{6, 1, {0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x123456, 0x7F7F7F}};
  struct Case {
    bool hot;
    std::vector<uint32_t> pixels;
  } cases[] = {
      {false, {0x010101, 0x020202, 0x040404, 0x050505, 0x123456, 0x7F7F7F}},
      {true, {0x010101, 0x020202, 0x030303, 0x050505, 0x123456, 0x7F7F7F}},
  };
  for (const Case& c : cases) {
    const Picture out = RecolorBitmap(picture, c.hot, colours);
    EXPECT_EQ(out.width, 6);
    EXPECT_EQ(out.pixels, c.pixels) << c.hot;
  }
  // Disabled: one bit a pixel, white light and everything else dark, drawn
  // in the text and background colours.
  const OneBitPicture form = DisabledForm(picture);
  EXPECT_EQ(form.light, (std::vector<bool>{false, false, false, true, false, false}));
  EXPECT_EQ(Render(form, 0x6D6D6D, 0xF0F0F0).pixels,
            (std::vector<uint32_t>{0x6D6D6D, 0x6D6D6D, 0x6D6D6D, 0xF0F0F0, 0x6D6D6D, 0x6D6D6D}));
  // A picture whose sizes disagree with its pixels is none.
  EXPECT_FALSE(RecolorBitmap({3, 3, {0}}, false, colours).IsValid());
  EXPECT_TRUE(DisabledForm({0, 0, {}}).light.empty());
}

}  // namespace
}  // namespace bmpmenu
