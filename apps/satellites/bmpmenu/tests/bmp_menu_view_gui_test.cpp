// The menu's window under a display: the web translator's six-item tray
// menu with its pictures opens at a point; a click on its greyed first item
// does nothing, a click on its second gives command 510; a screenshot for
// people.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include <string>

#include "../wx/bmp_menu_view.h"
#include "qob_test/gui.h"
#include "recording_owner.h"

namespace bmpmenu {
namespace {

// A 22 x 20 picture in the four colours the menu maps, and a strip.
Picture ItemPicture(int shade) {
  Picture p{22, 20, {}};
  const uint32_t mapped[] = {0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF};
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 22; ++x) p.pixels.push_back(mapped[(x / 6 + y / 5 + shade) % 4]);
  return p;
}

Picture Strip() {
  Picture p{16, 156, {}};
  for (int y = 0; y < 156; ++y)
    for (int x = 0; x < 16; ++x) p.pixels.push_back(y < 78 ? 0x1F4E99 : 0x3A7BD5);
  return p;
}

std::shared_ptr<MenuDescription> TrayMenu() {
  const std::pair<const char*, int32_t> entries[] = {{"&Translate", 500}, {"Dictionary &Editor", 510},
                                                      {"&Options ...", 520}, {"&Help", 530},
                                                      {"&About ...", 540}, {"&Uninstall", 550}};
  auto menu = std::make_shared<MenuDescription>();
  int shade = 0;
  for (const auto& [text, command] : entries) {
    if (!menu->items.empty()) menu->items.push_back(MenuItem{kSeparator, 0, 0, nullptr, {}, {}, ""});
    MenuItem item;
    item.text = text;
    item.command = command;
    item.checked_picture = item.unchecked_picture = ItemPicture(shade++);
    menu->items.push_back(std::move(item));
  }
  menu->items[0].state = kGrayed;  // no browser answers: the first item is greyed
  return menu;
}

TEST(BmpMenuViewTest, TheTrayMenuOpensAtAPointAndAClickChoosesTheSecondItem) {
  auto* owner_window = new wxFrame(nullptr, wxID_ANY, "owner");
  owner_window->Show();
  RecordingOwner owner;
  CBmpMenu menu(16, false, Strip(), false);
  menu.Attach(TrayMenu());
  wx::BmpMenuView view;
  bool shown = false;
  bool open_after_grey_click = false;
  std::string screenshot;
  auto click_row = [&](int index) {
    wxFrame* frame = view.windows().front();
    const Rect& row = menu.rows()[static_cast<size_t>(index)];
    const wxPoint at =
        frame->ClientToScreen(wxPoint(menu.strip_width() + row.left + 30, (row.top + row.bottom) / 2));
    wxUIActionSimulator simulator;
    simulator.MouseMove(at);
    simulator.MouseClick();
  };
  qob::test::WhenIdle([&] {
    shown = qob::test::WaitFor([&] { return !view.windows().empty() && view.windows().front()->IsShownOnScreen(); });
    if (!shown) {
      menu.CloseMenuChain();
      return;
    }
    qob::test::WaitFor([] { return false; }, 300);  // painted
    screenshot = qob::test::SaveScreenshot(view.windows().front(), "bmpmenu_tray_menu");
    click_row(0);
    qob::test::WaitFor([&] { return menu.LoopEnded(); }, 500);
    open_after_grey_click = !menu.LoopEnded();
    click_row(2);  // the second item: separators stand between the items
  });
  EXPECT_EQ(menu.TrackPopupMenu(0, 200, 150, &owner, view), 1);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(open_after_grey_click);
  EXPECT_EQ(owner.Commands(), std::vector<std::string>{"Post(510)"});
  EXPECT_EQ(menu.window_rect().left, 200);
  EXPECT_EQ(menu.window_rect().top, 150);
  EXPECT_TRUE(view.windows().empty());
  EXPECT_FALSE(screenshot.empty());
  owner_window->Destroy();
}

}  // namespace
}  // namespace bmpmenu
