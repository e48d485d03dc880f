#include "other_dialog.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <wx/button.h>
#include <wx/uiaction.h>

#include <cstring>
#include <vector>

#include "platform/ui/wx/wx_services.h"

namespace netglot::test {
namespace {

constexpr int kBorder = 12;
constexpr int kGap = 8;

// The viewable top-level windows of the suite, bottom to top.
std::vector<Window> SuiteWindows(Display* display) {
  std::vector<Window> found;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return found;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable) continue;
    XClassHint hint{};
    if (!XGetClassHint(display, children[i], &hint)) continue;
    if (hint.res_class && std::strcmp(hint.res_class, platform::ui::kSuiteWindowClass) == 0) {
      found.push_back(children[i]);
    }
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

bool ConfirmTopSuiteWindow(int windows) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  const std::vector<Window> shown = SuiteWindows(display);
  const bool enough = static_cast<int>(shown.size()) >= windows;
  int x = 0, y = 0;
  XWindowAttributes attributes{};
  if (enough) {
    Window child = 0;
    XGetWindowAttributes(display, shown.back(), &attributes);
    XTranslateCoordinates(display, shown.back(), DefaultRootWindow(display), 0, 0, &x, &y, &child);
  }
  XCloseDisplay(display);
  if (!enough) return false;
  // The question's buttons sit in its bottom row, 12 pixels in from the
  // edges, OK 8 pixels left of Cancel, both of the toolkit's default size
  // (the same theme here as in the program).
  const wxSize button = wxButton::GetDefaultSize();
  const int ok_x = x + attributes.width - kBorder - button.x - kGap - button.x / 2;
  const int ok_y = y + attributes.height - kBorder - button.y / 2;
  wxUIActionSimulator simulator;
  simulator.MouseMove(ok_x, ok_y);
  simulator.MouseClick();
  return true;
}

}  // namespace netglot::test
