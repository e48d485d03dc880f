// The menu model with a recording owner and a window whose modal loop runs
// a script: clicks, hovering, keys, mnemonics, submenus two levels deep,
// and what the owner hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "bmpmenu/bmp_menu.h"
#include "recording_owner.h"

namespace bmpmenu {
namespace {

// Each loop takes steps from the script until its menu's loop ends; a
// script that runs dry leaves the menus open, which the test reports.
class ScriptedWindow : public MenuWindow {
 public:
  using Step = std::function<void(CBmpMenu& running)>;
  // Shared by all nested loops: whichever menu is running takes the next step.
  std::deque<Step> script;
  // Makes Open fail, to check that TrackPopupMenu returns 0.
  bool refuse_open = false;
  bool ran_dry = false;
  // Open minus Close; zero after a track means every window was closed.
  int open_windows = 0;
  // The rectangle of each window in the order opened, top menu first.
  std::vector<Rect> opened;
  bool Open(CBmpMenu& menu) override {
    if (refuse_open) return false;
    ++open_windows;
    opened.push_back(menu.window_rect());
    return true;
  }
  // Each step gets the menu whose loop is running, which is the innermost one once a submenu is
  // open, since that submenu's nested Run reads the same script.
  void Run(CBmpMenu& menu) override {
    while (!menu.LoopEnded()) {
      if (script.empty()) {
        ran_dry = true;
        // Closing from the innermost menu ends every loop, so each nested Run returns and the test
        // can finish.
        menu.CloseMenuChain();
        return;
      }
      Step step = std::move(script.front());
      script.pop_front();
      step(menu);
    }
  }
  void Close(CBmpMenu&) override { --open_windows; }
  Rect Desktop() override { return {0, 0, 1000, 800}; }
  // 7 pixels a character; "Translate" and "Languages", the longest visible texts, give 63.
  int TextWidth(std::string_view text) override { return 7 * static_cast<int>(text.size()); }
};

MenuItem Plain(const char* text, int32_t command, uint32_t state = 0) {
  MenuItem i;
  i.text = text;
  i.command = command;
  i.state = state;
  return i;
}

MenuItem Sub(const char* text, std::vector<MenuItem> items) {
  MenuItem i;
  i.text = text;
  // A submenu row reports its index to MenuSelect, so this command is never seen.
  i.command = -1;
  i.submenu = std::make_shared<MenuDescription>(MenuDescription{std::move(items)});
  return i;
}

MenuItem Separator() {
  MenuItem i;
  i.type = kSeparator;
  return i;
}

// Rows 20 high, separators 8: row tops 0, 20, 40 (separator), 48, 68, 88, 108.
std::shared_ptr<MenuDescription> WebMenu() {
  // 'T' is shared by rows 1 and 6, row 4 is disabled, and row 3 opens a submenu whose third row
  // opens another.
  auto menu = std::make_shared<MenuDescription>();
  menu->items = {
      Plain("&Open", 501),
      Plain("&Translate", 510),
      Separator(),
      Sub("&Languages", {Plain("&English", 601), Plain("&Spanish", 602), Sub("&More", {Plain("&French", 701)})}),
      Plain("&Disabled", 520, kGrayed),
      Plain("E&xit", 530),
      Plain("&Tools", 540),
  };
  return menu;
}

constexpr int kRowTop[] = {0, 20, 40, 48, 68, 88, 108};
// A point 10 across and 5 down inside row `index`.
Point Row(int index) { return {10, kRowTop[index] + 5}; }

class BmpMenuTest : public ::testing::Test {
 protected:
  // A strip 24 wide with no picture, not shown on submenus.
  BmpMenuTest() : menu_(24, false, Picture{}, false) { menu_.Attach(WebMenu()); }
  // Tracks the menu at (100, 100) with the script; the result of
  // TrackPopupMenu.
  int Track(std::vector<ScriptedWindow::Step> steps) {
    window_.script.assign(steps.begin(), steps.end());
    // Blocks until the script closes the menu; the checks below confirm that every window was
    // closed.
    const int result = menu_.TrackPopupMenu(0, 100, 100, &owner_, window_);
    EXPECT_FALSE(window_.ran_dry) << "the script ended with the menu open";
    EXPECT_EQ(window_.open_windows, 0);
    EXPECT_FALSE(menu_.IsOpen());
    return result;
  }
  // Turns a lambda into a Step, so braced lists of different lambdas have one element type.
  static ScriptedWindow::Step On(std::function<void(CBmpMenu&)> step) { return step; }

  RecordingOwner owner_;
  ScriptedWindow window_;
  CBmpMenu menu_;
};

TEST_F(BmpMenuTest, OneMnemonicCarriesItsItemOutOnce) {
  // The capital 'O' matches "&Open" since case is ignored; one match posts 501 and closes the
  // menu.
  EXPECT_EQ(Track({On([](CBmpMenu& m) { m.Char('O'); })}), 1);
  EXPECT_EQ(owner_.Commands(), std::vector<std::string>{"Post(501)"});
  EXPECT_EQ(owner_.log.front(), "InitMenu");
  // One window, so the loop's exit reaches the owner once, and last.
  EXPECT_EQ(owner_.Count("Exit"), 1);
  EXPECT_EQ(owner_.log.back(), "Exit");
}

TEST_F(BmpMenuTest, SharedMnemonicMovesTheHotItemAndWraps) {
  std::vector<int> hot;
  auto press = [&](CBmpMenu& m) {
    m.Char('t');
    hot.push_back(m.hot());
  };
  EXPECT_EQ(Track({press, press, press, On([](CBmpMenu& m) { m.KeyDown(Key::kEscape); })}), 1);
  // 't' matches rows 1 and 6: the hot row goes to 1, then 6, then wraps to 1, and nothing is
  // carried out.
  EXPECT_EQ(hot, (std::vector<int>{1, 6, 1}));
  EXPECT_TRUE(owner_.Commands().empty());
}

TEST_F(BmpMenuTest, UnknownCharacterAsksTheOwner) {
  // Answer 2: the command of the low word, sent while the menu stays open.
  owner_.menu_char_answer = (2u << 16) | 77;
  bool open_after = false;
  EXPECT_EQ(Track({On([&](CBmpMenu& m) {
                     m.Char('q');
                     // Answer 2 sends the command without ending the loop.
                     open_after = m.IsOpen() && !m.LoopEnded();
                   }),
                   On([](CBmpMenu& m) { m.KeyDown(Key::kEscape); })}),
            1);
  EXPECT_TRUE(open_after);
  EXPECT_EQ(owner_.Commands(), std::vector<std::string>{"Send(77)"});
  EXPECT_EQ(owner_.Count("Char(q,16)"), 1);

  // Answer 1 closes the menu without a command.
  owner_.log.clear();
  owner_.menu_char_answer = 1u << 16;
  // No Escape is needed: answer 1 ends the loop itself.
  EXPECT_EQ(Track({On([](CBmpMenu& m) { m.Char('q'); })}), 1);
  EXPECT_TRUE(owner_.Commands().empty());
}

TEST_F(BmpMenuTest, ADisabledItemCannotBeChosen) {
  // Clicks, hovering and the mnemonic on the disabled row, a click on the separator and one below
  // all rows each leave the menu open with no command.
  EXPECT_EQ(Track({On([](CBmpMenu& m) { m.MouseDown(Row(4)); }),
                   On([](CBmpMenu& m) {
                     m.MouseMove(Row(4));
                     // MouseMove ignores the disabled row before touching the hot row or the hover
                     // request.
                     EXPECT_EQ(m.hot(), -1);
                     EXPECT_FALSE(m.hover_requested());
                   }),
                   On([](CBmpMenu& m) { m.Char('d'); }),
                   On([](CBmpMenu& m) { m.MouseDown(Row(2)); }),       // a separator
                   On([](CBmpMenu& m) { m.MouseDown({10, 500}); }),    // outside the rows
                   On([](CBmpMenu& m) {
                     EXPECT_TRUE(m.IsOpen());
                     m.KeyDown(Key::kEscape);
                   })}),
            1);
  EXPECT_TRUE(owner_.Commands().empty());
}

TEST_F(BmpMenuTest, MenuSelectOncePerChangeOfTheHotItem) {
  // The repeated point is ignored and (12, 3) lies in row 0, already hot, so rows 0, 1 and 3 each
  // give one select.
  EXPECT_EQ(Track({On([](CBmpMenu& m) { m.MouseMove(Row(0)); }), On([](CBmpMenu& m) { m.MouseMove(Row(0)); }),
                   On([](CBmpMenu& m) { m.MouseMove({12, 3}); }), On([](CBmpMenu& m) { m.MouseMove(Row(1)); }),
                   On([](CBmpMenu& m) { m.MouseMove(Row(3)); }),
                   On([](CBmpMenu& m) { m.KeyDown(Key::kEscape); })}),
            1);
  std::vector<std::string> selects;
  for (const auto& e : owner_.log)
    if (e.starts_with("Select")) selects.push_back(e);
  // A submenu item reports its row and the popup flag.
  EXPECT_EQ(selects, (std::vector<std::string>{"Select(501,0)", "Select(510,0)", "Select(3,16)"}));
}

TEST_F(BmpMenuTest, LeftClosesASubmenuOnlyAndEscapeClosesAll) {
  CBmpMenu* top = &menu_;
  int opened_first_hot = -2;
  // Steps after the click run in the submenu's loop until Left ends it, then in the top menu's
  // loop again.
  EXPECT_EQ(Track({On([](CBmpMenu& m) { m.MouseDown(Row(3)); }),  // opens the submenu
                   On([&](CBmpMenu& sub) {
                     EXPECT_EQ(sub.parent(), top);
                     EXPECT_EQ(top->submenu(), &sub);
                     EXPECT_EQ(sub.hot(), -1);  // opened by the mouse
                     // Called on the top menu but passed on to the open submenu, whose parent
                     // closes it.
                     top->KeyDown(Key::kLeft);  // keys reach the innermost menu
                   }),
                   On([&](CBmpMenu& m) {
                     EXPECT_EQ(&m, top);
                     EXPECT_EQ(top->submenu(), nullptr);
                     EXPECT_EQ(top->open_item(), -1);
                     top->SetHot(3);
                     // Row 3 opens a submenu, so Right clicks it from the keyboard and the submenu
                     // opens with row 0 hot.
                     top->KeyDown(Key::kRight);  // opens it from the keyboard
                   }),
                   On([&](CBmpMenu& sub) {
                     opened_first_hot = sub.hot();
                     top->KeyDown(Key::kEscape);
                   })}),
            1);
  EXPECT_EQ(opened_first_hot, 0);
  EXPECT_EQ(owner_.Count("InitMenuPopup"), 2);
  // The top menu once and the submenu twice.
  EXPECT_EQ(owner_.Count("Enter"), 3);
  EXPECT_EQ(owner_.Count("Exit"), 3);  // once per menu window
  EXPECT_TRUE(owner_.Commands().empty());
}

TEST_F(BmpMenuTest, ASubmenuTwoLevelsDeepClosesWithItsChain) {
  CBmpMenu* top = &menu_;
  EXPECT_EQ(Track({On([](CBmpMenu& m) { m.MouseDown(Row(3)); }),
                   On([](CBmpMenu& sub) { sub.MouseDown({10, 45}); }),  // "&More"
                   On([&](CBmpMenu& deepest) {
                     EXPECT_EQ(top->Innermost(), &deepest);
                     EXPECT_EQ(deepest.parent()->parent(), top);
                     // Posting from the deepest menu ends all three loops.
                     deepest.MouseDown({10, 5});  // "&French"
                   })}),
            1);
  EXPECT_EQ(owner_.Commands(), std::vector<std::string>{"Post(701)"});
  EXPECT_EQ(owner_.Count("Exit"), 3);
  EXPECT_EQ(window_.opened.size(), 3u);
}

TEST_F(BmpMenuTest, HoverOpensASubmenuAndAPlainItemClosesIt) {
  CBmpMenu* top = &menu_;
  EXPECT_EQ(Track({On([](CBmpMenu& m) {
                     // Moving onto row 3 requests a hover, and the hover opens the submenu; the
                     // next step runs in the submenu's loop.
                     m.MouseMove(Row(3));
                     m.MouseHover();
                   }),
                   On([&](CBmpMenu& sub) {
                     EXPECT_EQ(top->open_item(), 3);
                     // Clicking the open item again is ignored.
                     top->MouseDown(Row(3));
                     EXPECT_EQ(top->submenu(), &sub);
                     // A plain row under the hover closes the submenu, so the next step runs in
                     // the top menu's loop.
                     top->MouseMove(Row(1));
                     top->MouseHover();
                   }),
                   On([&](CBmpMenu& m) {
                     EXPECT_EQ(&m, top);
                     EXPECT_EQ(top->submenu(), nullptr);
                     m.Deactivated(true);  // another menu window: stays
                     EXPECT_FALSE(m.LoopEnded());
                     m.Deactivated(false);  // any other window: closes
                   })}),
            1);
  EXPECT_TRUE(owner_.Commands().empty());
  EXPECT_EQ(owner_.Count("Exit"), 2);
}

TEST_F(BmpMenuTest, SystemKeyAndActivationCloseTheChainWithoutACommand) {
  EXPECT_EQ(Track({On([](CBmpMenu& m) { m.MouseDown(Row(3)); }),
                   On([](CBmpMenu& sub) { sub.SystemKey(); })}),
            1);
  EXPECT_EQ(owner_.Count("Exit"), 2);
  EXPECT_TRUE(owner_.Commands().empty());
}

TEST_F(BmpMenuTest, NoOwnerWindowOrNoWindowShowsNothing) {
  // No owner, an owner that is no window and a refused window each return 0 before any menu loop
  // starts.
  EXPECT_EQ(menu_.TrackPopupMenu(0, 100, 100, nullptr, window_), 0);
  owner_.is_window = false;
  EXPECT_EQ(menu_.TrackPopupMenu(0, 100, 100, &owner_, window_), 0);
  owner_.is_window = true;
  window_.refuse_open = true;
  EXPECT_EQ(menu_.TrackPopupMenu(0, 100, 100, &owner_, window_), 0);
  EXPECT_EQ(owner_.Count("Exit"), 0);
  EXPECT_EQ(owner_.Count("Enter"), 0);
}

TEST_F(BmpMenuTest, WindowSizeAndPlacementNearTheCorner) {
  window_.script = {[](CBmpMenu& m) { m.KeyDown(Key::kEscape); }};
  // Near the bottom-right corner neither down nor left alone fits, so the menu goes up and to the
  // left of the point.
  EXPECT_EQ(menu_.TrackPopupMenu(0, 990, 790, &owner_, window_), 1);
  ASSERT_EQ(window_.opened.size(), 1u);
  const Rect r = window_.opened[0];
  // Rows: 20 (picture box) + 63 (the widest text) + 8 + 16 (check) wide;
  // the window adds the strip and a frame of 6.
  EXPECT_EQ(r.width(), 24 + 107 + 6);
  // 128 is the last row's bottom, 108 + 20.
  EXPECT_EQ(r.height(), 128 + 6);
  EXPECT_EQ(r.right, 990);  // up and to the left of the point
  EXPECT_EQ(r.bottom, 790);
}

}  // namespace
}  // namespace bmpmenu
