// The web translator's bitmap popup menu, toolkit-free: a menu description
// shown as a window of rows beside a picture strip, with the mouse, key and
// owner behaviour of a popup menu. A view (the toolkit's window) drives it
// through MenuWindow and feeds it input; tests drive it with a script.
//
// A menu's window exists only inside TrackPopupMenu, which runs the
// window's modal loop (MenuWindow::Run) until CloseSubMenus or
// CloseMenuChain ends it. A submenu is a second CBmpMenu made inside its
// parent's loop, whose own loop runs nested inside; submenus nest to any
// depth. One thread, the owner's.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bmpmenu/menu_geometry.h"
#include "bmpmenu/recolor.h"

namespace bmpmenu {

// Item flags, as the menu's items carry them.
inline constexpr uint32_t kSeparator = 0x800;  // type
inline constexpr uint32_t kGrayed = 0x1;       // state
inline constexpr uint32_t kDisabled = 0x2;     // state
inline constexpr uint32_t kChecked = 0x8;      // state
inline constexpr uint32_t kPopup = 0x10;       // MenuSelect and MenuChar flag of a submenu
// The longest item text kept, as its 260-character buffer holds it.
inline constexpr size_t kMaxItemText = 259;

struct MenuDescription;

struct MenuItem {
  uint32_t type = 0;
  uint32_t state = 0;
  int32_t command = 0;
  std::shared_ptr<const MenuDescription> submenu;  // null: a plain item
  Picture checked_picture;
  Picture unchecked_picture;
  std::string text;  // with its "&" mark; cut to kMaxItemText

  bool IsSeparator() const { return (type & kSeparator) != 0; }
  bool IsDisabled() const { return (state & (kGrayed | kDisabled)) != 0; }
  bool IsChecked() const { return (state & kChecked) != 0; }
};

struct MenuDescription {
  std::vector<MenuItem> items;
};

class CBmpMenu;

// What the menu tells its owner window.
class MenuOwner {
 public:
  virtual ~MenuOwner() = default;
  virtual bool IsWindow() { return true; }
  virtual void InitMenu(const MenuDescription&) {}
  virtual void InitMenuPopup(const MenuDescription&) {}
  virtual void EnterMenuLoop(const MenuDescription&, const CBmpMenu&) {}
  // `item`: the command number, or a submenu item's row; `flags`: the
  // item's state, or kPopup for a submenu item.
  virtual void MenuSelect(int32_t /*item*/, uint32_t /*flags*/, const MenuDescription&) {}
  // A typed character no item has as its mnemonic; high word 1 closes the
  // menu, 2 asks for the command of the low word while the menu stays.
  virtual uint32_t MenuChar(char /*character*/, uint32_t /*flags*/, const MenuDescription&) { return 0; }
  virtual void ExitMenuLoop() {}
  // The chosen command, posted: it arrives after the menu has closed.
  virtual void PostCommand(int32_t command) = 0;
  // A command sent and waited for while the menu stays open.
  virtual void SendCommand(int32_t command) = 0;
  virtual void BringToForeground() {}
};

// The toolkit's side of a menu window.
class MenuWindow {
 public:
  virtual ~MenuWindow() = default;
  // Makes and shows the window at menu.window_rect(); false when it cannot.
  virtual bool Open(CBmpMenu& menu) = 0;
  // Dispatches input until menu.LoopEnded().
  virtual void Run(CBmpMenu& menu) = 0;
  // Destroys the window.
  virtual void Close(CBmpMenu& menu) = 0;
  // The desktop and how large texts are drawn.
  virtual Rect Desktop() = 0;
  virtual int TextWidth(std::string_view text) = 0;
  virtual int RowHeight() { return 20; }
  virtual int SeparatorHeight() { return 8; }
  virtual int CheckSize() { return 16; }
};

enum class Key { kEnter, kRight, kLeft, kEscape };

class CBmpMenu {
 public:
  // `strip` is only kept when it is a valid picture; the strip keeps its
  // width either way.
  CBmpMenu(int strip_width, bool submenus_show_strip, Picture strip, bool stretch);
  ~CBmpMenu();
  CBmpMenu(const CBmpMenu&) = delete;
  CBmpMenu& operator=(const CBmpMenu&) = delete;

  void Attach(std::shared_ptr<const MenuDescription> menu) { menu_ = std::move(menu); }
  std::shared_ptr<const MenuDescription> Detach() { return std::move(menu_); }

  // Shows the menu at (x, y) (a submenu beside `item`) and returns 1 once it
  // and all its submenus have closed; 0 with no owner window, no menu, or a
  // window that could not be made. The flags are not used.
  int TrackPopupMenu(uint32_t flags, int x, int y, MenuOwner* owner, MenuWindow& window,
                     const Rect* item = nullptr);
  void CloseSubMenus();
  void CloseMenuChain();

  // --- Input, in the menu's row coordinates (rows start at x 0) ---
  void MouseDown(Point at, bool keyboard = false);
  void MouseMove(Point at);
  // The hover notification asked for by MouseMove.
  void MouseHover();
  // Special keys go to the innermost open menu.
  void KeyDown(Key key);
  // A typed character (the mnemonic rule), to the innermost open menu.
  void Char(char character);
  // A system key: the whole chain closes.
  void SystemKey();
  // Another window became active; a menu window of the chain is no reason
  // to close.
  void Deactivated(bool other_is_menu_window);

  // --- State ---
  const MenuDescription* menu() const { return menu_.get(); }
  const std::vector<MenuItem>& items() const { return items_; }
  const std::vector<Rect>& rows() const { return rows_; }
  CBmpMenu* parent() const { return parent_; }
  CBmpMenu* submenu() const { return submenu_; }
  // The deepest open menu of this one's chain below it (itself when none).
  CBmpMenu* Innermost();
  bool IsOpen() const { return open_; }
  bool LoopEnded() const { return loop_ended_; }
  int hot() const { return hot_; }
  int open_item() const { return open_item_; }
  bool hover_requested() const { return hover_requested_; }
  const Rect& window_rect() const { return window_rect_; }
  int strip_width() const { return strip_width_; }
  const Picture& strip() const { return strip_; }
  bool stretch() const { return stretch_; }
  // The row under a point, -1 for none.
  int HitTest(Point at) const;
  // Makes row `index` hot (-1 none); disabled rows and separators never
  // are. The owner hears of every change.
  void SetHot(int index);

 private:
  void BuildRows(Point at, const Rect* item);
  void CarryOut(int index, bool keyboard);
  void OpenSubMenu(int index, bool keyboard);
  void Mnemonic(char character);
  void EndLoop() { loop_ended_ = true; }
  Point InsideRow(int index) const;

  int strip_width_;
  bool submenus_show_strip_;
  Picture strip_;
  bool stretch_;
  uint32_t flags_ = 0;  // 1: a submenu; 0x100: first row hot once shown
  std::shared_ptr<const MenuDescription> menu_;
  MenuOwner* owner_ = nullptr;
  MenuWindow* window_ = nullptr;
  CBmpMenu* parent_ = nullptr;
  CBmpMenu* submenu_ = nullptr;
  std::vector<MenuItem> items_;  // the records, copied when the window opens
  std::vector<Rect> rows_;
  Rect window_rect_;
  bool open_ = false;
  bool loop_ended_ = false;
  int hot_ = -1;
  int last_selected_ = -1;
  int open_item_ = -1;
  int hover_item_ = -1;
  Point hover_point_{-1, -1};
  Point last_move_{0, 0};
  bool hover_requested_ = false;
};

}  // namespace bmpmenu
