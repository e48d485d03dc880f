// The X11 side of window ids (internal to libqobui). Top-level windows are
// known by their X11 window id, so an id stored in the shared settings file
// names the same window in every process of the suite; every suite window
// carries the one window class kSuiteWindowClass, and a window of another
// process is acted on only when it carries that class. Where the display is
// not X11 (Wayland, none) nothing here finds or touches a window.
#pragma once

#include "platform/ui/desktop.h"

class wxWindow;

namespace platform::ui::wx {

// X11 window ids have their top three bits clear (the protocol guarantees
// it), so every id below this bound may be one and no id of the window
// table's own (kFirstTableId and up) ever is.
inline constexpr WindowId kX11IdBound = WindowId{1} << 29;

// While it lives, every top-level window of the toolkit that is made real
// gets the suite's window class. Make and destroy on the UI thread.
class SuiteWindowClass {
 public:
  SuiteWindowClass();
  ~SuiteWindowClass();
  SuiteWindowClass(const SuiteWindowClass&) = delete;
  SuiteWindowClass& operator=(const SuiteWindowClass&) = delete;

 private:
  unsigned long hook_ = 0;
};

// The X11 window id of top-level window `top`, made real on the way when
// the toolkit has not yet created it and given the suite's window class;
// 0 when the display is not X11.
WindowId X11IdOf(wxWindow* top);
// The X11 window id `top` has already; 0 while it has none.
WindowId ExistingX11IdOf(wxWindow* top);

// Windows of other processes, by X11 window id. Each acts only on a window
// that exists, is none of this process's own and carries the suite's window
// class; anything else (a dead id, a window of another program, an id out of
// the X11 range, a display that is not X11) counts as no window: false, and
// nothing is sent. Errors of the display (a window that dies meanwhile) are
// caught, never fatal.
bool IsOtherSuiteWindow(WindowId id);
// Asks the window manager to activate the window (and raises it on a
// display without one).
bool RaiseOtherSuiteWindow(WindowId id);
// Sends the window manager's close request, as the window's close box
// would; false as well when the window does not take that request.
bool AskOtherSuiteWindowToClose(WindowId id);

}  // namespace platform::ui::wx
