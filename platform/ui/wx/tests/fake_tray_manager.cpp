/*
 * Claims the display's system-tray selection through a connection and a 1×1 unmapped window of its
 * own, so tray code sees a tray; the destructor destroys that window and closes the connection,
 * which ends the ownership.
 */
#include "fake_tray_manager.h"

#include <X11/Xlib.h>

#include <string>

namespace qob::test {

bool FakeTrayManager::Start() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  display_ = display;
  const int screen = DefaultScreen(display);
  window_ = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 1, 1, 0, 0, 0);
  const std::string name = "_NET_SYSTEM_TRAY_S" + std::to_string(screen);
  const Atom selection = XInternAtom(display, name.c_str(), False);
  XSetSelectionOwner(display, selection, window_, CurrentTime);
  // The sync makes the claim reach the server before ownership is read back, so a refused claim
  // returns false.
  XSync(display, False);
  return XGetSelectionOwner(display, selection) == window_;
}

FakeTrayManager::~FakeTrayManager() {
  if (!display_) return;
  auto* display = static_cast<Display*>(display_);
  if (window_) XDestroyWindow(display, window_);
  XCloseDisplay(display);
}

}  // namespace qob::test
