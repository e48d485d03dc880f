/*
 * A popup menu that copies its description's items into rows, places its window on the desktop and
 * runs a modal loop through a MenuWindow, telling a MenuOwner what is selected and chosen. Each
 * submenu is a second CBmpMenu built on the stack by OpenSubMenu, whose TrackPopupMenu runs a
 * nested loop inside its parent's. The links parent_ and submenu_ form a chain: keys and
 * characters are passed down to the innermost menu, and closing walks up to the top and then down
 * again. Every TrackPopupMenu call starts from cleared state and leaves items and rows empty when
 * it returns.
 */
#include "bmpmenu/bmp_menu.h"

#include <algorithm>

#include "platform/text/case_table.h"

namespace bmpmenu {

namespace {

// Marks a menu opened by OpenSubMenu, which keeps the owner set there and gets InitMenuPopup
// instead of InitMenu and BringToForeground.
constexpr uint32_t kSubMenuFlag = 0x1;
// Set when a submenu is opened from the keyboard, so its first row goes hot once its window is
// open; it is cleared after that one use.
constexpr uint32_t kFirstHotFlag = 0x100;
// Room around a row's text: the picture box's gap and the frame.
constexpr int kTextMargin = 8;

// The character after the first "&", 0 when there is none.
char MnemonicOf(std::string_view text) {
  // A trailing "&" also gives 0; "E&xit" gives 'x' and "&&" gives '&'.
  const size_t amp = text.find('&');
  return amp == std::string_view::npos || amp + 1 >= text.size() ? '\0' : text[amp + 1];
}

// Drops each "&" that has a character after it and keeps that character, so "E&xit" becomes
// "Exit", "&&" becomes "&" and a trailing "&" stays; used only to measure row text.
std::string Visible(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out.push_back(text[i]);
  }
  return out;
}

}  // namespace

// A negative strip width becomes 0 and a strip picture that is not valid becomes an empty one.
CBmpMenu::CBmpMenu(int strip_width, bool submenus_show_strip, Picture strip, bool stretch)
    : strip_width_(std::max(strip_width, 0)),
      submenus_show_strip_(submenus_show_strip),
      strip_(strip.IsValid() ? std::move(strip) : Picture{}),
      stretch_(stretch) {}

CBmpMenu::~CBmpMenu() = default;

// Follows submenu_ from this menu down to the deepest open submenu, or this menu when none is
// open.
CBmpMenu* CBmpMenu::Innermost() {
  CBmpMenu* menu = this;
  while (menu->submenu_) menu = menu->submenu_;
  return menu;
}

// Returns 0 when nothing was shown (no owner, owner not a window, no menu attached, already open,
// or the window refused to open) and 1 after the loop has run. The first argument is not used.
int CBmpMenu::TrackPopupMenu(uint32_t, int x, int y, MenuOwner* owner, MenuWindow& window,
                             const Rect* item) {
  // A submenu keeps the owner OpenSubMenu set and ignores this argument.
  if (!(flags_ & kSubMenuFlag)) owner_ = owner;
  if (!owner_ || !owner_->IsWindow() || !menu_ || open_) return 0;
  if (flags_ & kSubMenuFlag)
    owner_->InitMenuPopup(*menu_);
  else
    owner_->InitMenu(*menu_);
  window_ = &window;
  // A new window: nothing hot, hovered or open yet.
  loop_ended_ = false;
  hot_ = last_selected_ = open_item_ = hover_item_ = -1;
  hover_point_ = {-1, -1};
  last_move_ = {0, 0};
  hover_requested_ = false;
  BuildRows({x, y}, item);
  // On refusal the rows are dropped so no stale rows remain for hit tests; the owner has had its
  // Init call but no EnterMenuLoop or ExitMenuLoop.
  if (!window.Open(*this)) {
    items_.clear();
    rows_.clear();
    return 0;
  }
  open_ = true;
  // The parent is linked only once the window is open, so a submenu that failed to open never
  // appears in the chain.
  if (parent_) parent_->submenu_ = this;
  if (!(flags_ & kSubMenuFlag)) owner_->BringToForeground();
  if (flags_ & kFirstHotFlag) {
    SetHot(0);
    flags_ &= ~kFirstHotFlag;
  }
  if (owner_->IsWindow()) owner_->EnterMenuLoop(*menu_, *this);
  // Blocks until this menu's loop ends; any submenu opened meanwhile runs its own nested Run
  // inside this one and has closed before it returns.
  window.Run(*this);
  // Destroying the window: the owner hears of it once per window.
  if (parent_ && parent_->submenu_ == this) parent_->submenu_ = nullptr;
  owner_->ExitMenuLoop();
  window.Close(*this);
  open_ = false;
  items_.clear();
  rows_.clear();
  return 1;
}

// Works on a copy of the items, so cutting texts leaves the description alone. All rows share one
// width and stack from top 0 in window coordinates; with rows 20 high and separators 8, tops run
// 0, 20, 40, 48.
void CBmpMenu::BuildRows(Point at, const Rect* item) {
  items_ = menu_->items;
  int widest = 0;
  for (MenuItem& i : items_) {
    if (i.text.size() > kMaxItemText) i.text.resize(kMaxItemText);
    if (!i.IsSeparator()) widest = std::max(widest, window_->TextWidth(Visible(i.text)));
  }
  const int check = window_->CheckSize();
  const int row_height = window_->RowHeight();
  // The measured button (picture box, text, margins) and the check size
  // again for the submenu arrow.
  const int width = row_height + widest + kTextMargin + check;
  rows_.clear();
  int top = 0;
  for (const MenuItem& i : items_) {
    const int h = i.IsSeparator() ? window_->SeparatorHeight() : row_height;
    rows_.push_back({0, top, width, top + h});
    top += h;
  }
  // An empty menu gives empty rectangles, so the window is only the strip and the frame.
  const Rect first = rows_.empty() ? Rect{} : rows_.front();
  const Rect last = rows_.empty() ? Rect{} : rows_.back();
  const Size size = MenuWindowSize(strip_width_, first, last);
  const Rect desktop = window_->Desktop();
  // With a parent item the submenu placement is used and `at` is ignored.
  const Point corner = item ? PlaceSubMenu(*item, size, desktop).corner : PlaceTopMenu(at, size, desktop);
  window_rect_ = {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
}

// Rows are in window coordinates with right and bottom outside; the first row holding the point
// wins, -1 when none does.
int CBmpMenu::HitTest(Point at) const {
  for (size_t i = 0; i < rows_.size(); ++i)
    if (Contains(rows_[i], at)) return static_cast<int>(i);
  return -1;
}

// A point one pixel inside the row's top-left corner, which HitTest maps back to `index`; keyboard
// actions replay clicks through it. `index` must be a valid row.
Point CBmpMenu::InsideRow(int index) const {
  const Rect& r = rows_[static_cast<size_t>(index)];
  return {r.left + 1, r.top + 1};
}

// -1 clears the hot row; an index past the end, or a separator or disabled row, leaves it
// unchanged. MenuSelect is sent only when the index differs from last_selected_, which -1 never
// resets, so leaving a row and coming back reports nothing. A submenu row reports its index with
// kPopup, any other its command and state.
void CBmpMenu::SetHot(int index) {
  if (index >= 0 && (static_cast<size_t>(index) >= items_.size() ||
                     items_[static_cast<size_t>(index)].IsSeparator() ||
                     items_[static_cast<size_t>(index)].IsDisabled()))
    return;
  if (index == hot_) return;
  hot_ = index;
  if (index < 0 || index == last_selected_) return;
  last_selected_ = index;
  const MenuItem& i = items_[static_cast<size_t>(index)];
  if (i.submenu)
    owner_->MenuSelect(index, kPopup, *menu_);
  else
    owner_->MenuSelect(i.command, i.state, *menu_);
}

void CBmpMenu::MouseDown(Point at, bool keyboard) {
  if (!open_) return;
  const int index = HitTest(at);
  // Clicking the row whose submenu is already open does nothing, so that submenu is not rebuilt.
  if (index < 0 || index == open_item_) return;
  const MenuItem& i = items_[static_cast<size_t>(index)];
  if (i.IsSeparator() || i.IsDisabled()) return;
  // Any open submenu closes before the new item acts, so at most one submenu is open below each
  // menu.
  CloseSubMenus();
  open_item_ = index;
  CarryOut(index, keyboard);
}

// A submenu item opens a nested loop that returns only after the submenu closes; a plain item
// posts its command and closes every menu in the chain.
void CBmpMenu::CarryOut(int index, bool keyboard) {
  const MenuItem& i = items_[static_cast<size_t>(index)];
  if (i.submenu) {
    OpenSubMenu(index, keyboard);
    return;
  }
  owner_->PostCommand(i.command);
  CloseMenuChain();
}

void CBmpMenu::OpenSubMenu(int index, bool keyboard) {
  // The parent row in screen coordinates, its left edge moved left by the
  // strip, as the placement expects.
  const Rect& row = rows_[static_cast<size_t>(index)];
  // E.g. window left 100, top 100, strip 24 and row {0, 48, 107, 68} give {100, 148, 231, 168}.
  const Rect item{window_rect_.left + row.left, window_rect_.top + row.top,
                  window_rect_.left + strip_width_ + row.right, window_rect_.top + row.bottom};
  // Submenus carry the strip only when submenus_show_strip_ is set.
  CBmpMenu sub(submenus_show_strip_ ? strip_width_ : 0, submenus_show_strip_,
               submenus_show_strip_ ? strip_ : Picture{}, stretch_);
  sub.Attach(items_[static_cast<size_t>(index)].submenu);
  // Set directly so TrackPopupMenu sends InitMenuPopup and keeps the owner given here.
  sub.flags_ = kSubMenuFlag | (keyboard ? kFirstHotFlag : 0);
  sub.owner_ = owner_;
  sub.parent_ = this;
  // x and y are unused because the item rectangle is passed; this call blocks until the submenu
  // closes, after which it is detached while still on the stack.
  sub.TrackPopupMenu(0, 0, 0, owner_, *window_, &item);
  sub.Detach();
}

// Closes from the deepest submenu upward, ending each one's loop; the link is cleared at once, so
// this menu shows no submenu even before the nested loops return.
void CBmpMenu::CloseSubMenus() {
  if (!submenu_) return;
  submenu_->CloseSubMenus();
  submenu_->EndLoop();
  submenu_ = nullptr;
}

// First climbs to the top menu, then each menu closes its submenus and ends its own loop, so every
// loop in the chain ends whichever menu asked.
void CBmpMenu::CloseMenuChain() {
  if (!open_) return;
  if (parent_) parent_->CloseMenuChain();
  if (open_) {
    CloseSubMenus();
    EndLoop();
  }
}

// A disabled row is ignored entirely: the hot row stays and no hover is requested. Repeating the
// last point does nothing; a new row records the hover point and asks for a hover, and leaving all
// rows clears the hot row but keeps hover_item_.
void CBmpMenu::MouseMove(Point at) {
  if (!open_) return;
  const int index = HitTest(at);
  if (index >= 0 && items_[static_cast<size_t>(index)].IsDisabled()) return;
  if (at == last_move_) return;
  last_move_ = at;
  if (index >= 0 && index != hover_item_) {
    hover_point_ = at;
    hover_item_ = index;
    hover_requested_ = true;
  }
  SetHot(index);
}

// Acts once per request. Over a submenu row it clicks at the recorded point, which does nothing if
// that submenu is already open; over a plain row it closes any open submenu.
void CBmpMenu::MouseHover() {
  if (!open_ || !hover_requested_) return;
  hover_requested_ = false;
  if (hover_item_ < 0) return;
  if (items_[static_cast<size_t>(hover_item_)].submenu) {
    MouseDown(hover_point_);
  } else {
    CloseSubMenus();
    open_item_ = -1;
  }
}

// Keys always go to the innermost menu. Enter on any hot row, or Right on a hot submenu row,
// replays a click from the keyboard; Escape closes the whole chain; Left closes this submenu
// through its parent. Other keys, and Left in a top menu, do nothing.
void CBmpMenu::KeyDown(Key key) {
  if (!open_) return;
  if (submenu_) {
    submenu_->KeyDown(key);
    return;
  }
  switch (key) {
    case Key::kEnter:
    case Key::kRight:
      if (hot_ >= 0 && (key == Key::kEnter || items_[static_cast<size_t>(hot_)].submenu)) {
        // Cleared so the click is not ignored as a click on the already open item.
        open_item_ = -1;
        MouseDown(InsideRow(hot_), true);
      }
      break;
    case Key::kEscape:
      CloseMenuChain();
      break;
    case Key::kLeft:
      if (parent_) {
        CBmpMenu* parent = parent_;
        parent->CloseSubMenus();
        parent->open_item_ = -1;
      }
      break;
  }
}

void CBmpMenu::Char(char character) {
  if (!open_) return;
  if (submenu_) {
    submenu_->Char(character);
    return;
  }
  Mnemonic(character);
}

void CBmpMenu::Mnemonic(char character) {
  // Case is ignored on both sides.
  const unsigned char typed = platform::text::ToLower(static_cast<unsigned char>(character));
  std::vector<int> matches;
  for (size_t i = 0; i < items_.size(); ++i) {
    const char m = MnemonicOf(items_[i].text);
    if (m != '\0' && platform::text::ToLower(static_cast<unsigned char>(m)) == typed)
      matches.push_back(static_cast<int>(i));
  }
  // No mnemonic matches: the owner's answer decides. A high word of 1 closes the chain, 2 sends
  // the low word as a command with the menu still open, anything else does nothing.
  if (matches.empty()) {
    const uint32_t answer = owner_->MenuChar(character, kPopup, *menu_);
    if ((answer >> 16) == 1) {
      CloseMenuChain();
    } else if ((answer >> 16) == 2) {
      owner_->SendCommand(static_cast<int32_t>(answer & 0xFFFF));
    }
    return;
  }
  // A single match is made hot and clicked; a disabled one is ignored by both SetHot and
  // MouseDown, so nothing happens.
  if (matches.size() == 1) {
    SetHot(matches[0]);
    open_item_ = -1;
    MouseDown(InsideRow(matches[0]));
    return;
  }
  // Several: the hot row moves on among those that can be chosen.
  std::erase_if(matches, [&](int m) { return items_[static_cast<size_t>(m)].IsDisabled(); });
  if (matches.empty()) return;
  // The first match after the hot row, wrapping to the first; e.g. matches {1, 6} take the hot row
  // from -1 to 1, then 6, then 1.
  const auto next = std::find_if(matches.begin(), matches.end(), [&](int m) { return m > hot_; });
  SetHot(next == matches.end() ? matches.front() : *next);
}

void CBmpMenu::SystemKey() {
  // Starting from the innermost still closes everything, since CloseMenuChain climbs to the top
  // first.
  if (open_) Innermost()->CloseMenuChain();
}

void CBmpMenu::Deactivated(bool other_is_menu_window) {
  // Focus moving to another menu window of the chain leaves the menus open.
  if (open_ && !other_is_menu_window) CloseMenuChain();
}

}  // namespace bmpmenu
