#include "platform/ui/wx/wx_screenshot.h"

// The toolkit's headers first: Xlib's macros (None, Status, Bool ...) would
// clash with them.
#include <wx/app.h>
#include <wx/image.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace platform::ui {
namespace {

// One channel of a pixel: the bits of `mask`, scaled to 0..255.
unsigned char Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = 0;
  while (!((mask >> shift) & 1)) ++shift;
  const unsigned long max = mask >> shift;
  return static_cast<unsigned char>(((pixel & mask) >> shift) * 255 / max);
}

// Long enough for a few frames of the toolkit's frame clock.
constexpr int kPaintMillis = 100;

bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

struct ImageDeleter {
  void operator()(XImage* image) const { XDestroyImage(image); }
};

}  // namespace

bool CaptureFromXServer(wxWindow* window, const wxRect& screen_rect, wxImage* image) {
  wxWindow* top = wxGetTopLevelParent(window);
  if (!top) return false;
  // Under GTK a window's handle is its widget.
  auto* widget = static_cast<GtkWidget*>(top->GetHandle());
  if (!widget || !GTK_IS_WIDGET(widget)) return false;
  GdkWindow* gdk_window = gtk_widget_get_window(widget);
  if (!gdk_window || !GDK_IS_X11_WINDOW(gdk_window)) return false;
  GdkDisplay* gdk_display = gdk_window_get_display(gdk_window);
  Display* display = gdk_x11_display_get_xdisplay(gdk_display);
  const Window xid = gdk_x11_window_get_xid(gdk_window);

  gdk_x11_display_error_trap_push(gdk_display);
  // Every drawing request sent so far is handled before the pixels are read.
  XSync(display, False);
  XWindowAttributes attributes;
  int x = 0, y = 0;
  Window child = 0;
  std::unique_ptr<XImage, ImageDeleter> pixels;
  // Cut to the screen and to the X window: asking for pixels outside either
  // fails the request.
  const int screen_left = std::max(screen_rect.x, 0), screen_top = std::max(screen_rect.y, 0);
  const int screen_right = std::min(screen_rect.x + screen_rect.width,
                                    DisplayWidth(display, DefaultScreen(display)));
  const int screen_bottom = std::min(screen_rect.y + screen_rect.height,
                                     DisplayHeight(display, DefaultScreen(display)));
  if (XGetWindowAttributes(display, xid, &attributes) &&
      XTranslateCoordinates(display, DefaultRootWindow(display), xid, screen_left, screen_top,
                            &x, &y, &child)) {
    const int left = std::max(x, 0), top_edge = std::max(y, 0);
    const int right = std::min(x + screen_right - screen_left, attributes.width);
    const int bottom = std::min(y + screen_bottom - screen_top, attributes.height);
    if (right > left && bottom > top_edge) {
      pixels.reset(XGetImage(display, xid, left, top_edge, static_cast<unsigned>(right - left),
                             static_cast<unsigned>(bottom - top_edge), AllPlanes, ZPixmap));
    }
  }
  const bool failed = gdk_x11_display_error_trap_pop(gdk_display) != 0;
  if (failed || !pixels) return false;

  const int width = pixels->width, height = pixels->height;
  wxImage copy(width, height, false);
  unsigned char* out = copy.GetData();
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const unsigned long pixel = XGetPixel(pixels.get(), column, row);
      *out++ = Channel(pixel, pixels->red_mask);
      *out++ = Channel(pixel, pixels->green_mask);
      *out++ = Channel(pixel, pixels->blue_mask);
    }
  }
  *image = std::move(copy);
  return true;
}

std::string SaveWindowPicture(wxWindow* window, const std::string& folder,
                              const std::string& name) {
  if (!window || !window->IsShownOnScreen() || !IsPlainName(name) || folder.empty()) return {};
  window->Refresh();
  const wxLongLong until = wxGetLocalTimeMillis() + kPaintMillis;
  while (wxGetLocalTimeMillis() < until) {
    if (wxTheApp) wxTheApp->Yield(true);
    wxMilliSleep(5);
  }
  const wxRect rect = window->GetScreenRect();
  if (rect.IsEmpty()) return {};
  wxImage image;
  if (!CaptureFromXServer(window, rect, &image)) return {};
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::string path = (std::filesystem::path(folder) / (name + ".png")).string();
  return image.SaveFile(path, wxBITMAP_TYPE_PNG) ? path : std::string();
}

}  // namespace platform::ui
