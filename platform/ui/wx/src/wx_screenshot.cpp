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
#include <vector>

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

namespace {

// Reads `screen_rect` (screen coordinates, already cut to the screen) out
// of X window `xid`, cut to that window; null when they do not meet or the
// server refuses. `origin` receives the screen position of the pixels read.
std::unique_ptr<XImage, ImageDeleter> ReadWindow(Display* display, Window xid, const wxRect& screen_rect,
                                                 wxPoint* origin) {
  XWindowAttributes attributes;
  int x = 0, y = 0;
  Window child = 0;
  if (!XGetWindowAttributes(display, xid, &attributes) || attributes.map_state != IsViewable ||
      !XTranslateCoordinates(display, DefaultRootWindow(display), xid, screen_rect.x, screen_rect.y, &x,
                             &y, &child)) {
    return nullptr;
  }
  const int left = std::max(x, 0), top = std::max(y, 0);
  const int right = std::min(x + screen_rect.width, attributes.width);
  const int bottom = std::min(y + screen_rect.height, attributes.height);
  if (right <= left || bottom <= top) return nullptr;
  *origin = wxPoint(screen_rect.x + left - x, screen_rect.y + top - y);
  return std::unique_ptr<XImage, ImageDeleter>(XGetImage(display, xid, left, top,
                                                          static_cast<unsigned>(right - left),
                                                          static_cast<unsigned>(bottom - top), AllPlanes,
                                                          ZPixmap));
}

// Puts `pixels`, read at screen position `origin`, into `image`, whose top
// left lies at `image_origin`. A 32-bit picture (a window with an alpha
// channel, premultiplied) is laid over what the image holds.
void Paste(const XImage& pixels, const wxPoint& origin, wxImage& image, const wxPoint& image_origin) {
  XImage& source = const_cast<XImage&>(pixels);
  const bool alpha = source.depth == 32;
  const unsigned long colour_bits = source.red_mask | source.green_mask | source.blue_mask;
  for (int row = 0; row < source.height; ++row) {
    const int y = origin.y - image_origin.y + row;
    if (y < 0 || y >= image.GetHeight()) continue;
    for (int column = 0; column < source.width; ++column) {
      const int x = origin.x - image_origin.x + column;
      if (x < 0 || x >= image.GetWidth()) continue;
      const unsigned long pixel = XGetPixel(&source, column, row);
      unsigned char* out = image.GetData() + 3 * (static_cast<size_t>(y) * image.GetWidth() + x);
      const unsigned char rgb[3] = {Channel(pixel, source.red_mask), Channel(pixel, source.green_mask),
                                    Channel(pixel, source.blue_mask)};
      const unsigned a = alpha ? Channel(pixel, 0xFFFFFFFFUL & ~colour_bits) : 255;
      for (int c = 0; c < 3; ++c) out[c] = static_cast<unsigned char>(rgb[c] + out[c] * (255 - a) / 255);
    }
  }
}

// This process's open pop-ups (menus, tooltips), bottom first as the
// toolkit lists them: GTK draws each in an X window of its own above the
// others, which a read of the window under it does not hold.
std::vector<GtkWidget*> OpenPopups() {
  std::vector<GtkWidget*> popups;
  GList* toplevels = gtk_window_list_toplevels();
  for (GList* it = toplevels; it != nullptr; it = it->next) {
    auto* widget = static_cast<GtkWidget*>(it->data);
    if (!GTK_IS_WINDOW(widget) || gtk_window_get_window_type(GTK_WINDOW(widget)) != GTK_WINDOW_POPUP ||
        !gtk_widget_get_mapped(widget)) {
      continue;
    }
    GdkWindow* window = gtk_widget_get_window(widget);
    if (window != nullptr && GDK_IS_X11_WINDOW(window)) popups.push_back(widget);
  }
  g_list_free(toplevels);
  return popups;
}

void CountPaint(GdkFrameClock*, gpointer painted) { ++*static_cast<int*>(painted); }

// Asks every open pop-up to draw itself again and runs the toolkit's
// events until each has painted (its frame clock's "after-paint"), so that
// a menu opened just before is drawn when its picture is taken. The
// deadline only guards against a clock that never ticks.
void WaitForPopupsPainted() {
  constexpr int kDeadlineMillis = 3000;
  struct Waiting {
    GdkFrameClock* clock;
    gulong handler;
    int painted = 0;
  };
  std::vector<std::unique_ptr<Waiting>> waiting;
  for (GtkWidget* popup : OpenPopups()) {
    GdkFrameClock* clock = gdk_window_get_frame_clock(gtk_widget_get_window(popup));
    if (clock == nullptr) continue;
    auto entry = std::make_unique<Waiting>();
    entry->clock = clock;
    entry->handler = g_signal_connect(clock, "after-paint", G_CALLBACK(CountPaint), &entry->painted);
    gtk_widget_queue_draw(popup);
    waiting.push_back(std::move(entry));
  }
  if (waiting.empty()) return;
  const auto all_painted = [&waiting] {
    return std::all_of(waiting.begin(), waiting.end(), [](const auto& w) { return w->painted > 0; });
  };
  const wxLongLong until = wxGetLocalTimeMillis() + kDeadlineMillis;
  while (!all_painted() && wxGetLocalTimeMillis() < until) {
    // Blocks in the main loop until the next event or frame arrives.
    g_main_context_iteration(nullptr, TRUE);
  }
  for (const auto& w : waiting) g_signal_handler_disconnect(w->clock, w->handler);
}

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

  // Cut to the screen: asking for pixels outside it fails the request.
  const int screen_left = std::max(screen_rect.x, 0), screen_top = std::max(screen_rect.y, 0);
  const int screen_right = std::min(screen_rect.x + screen_rect.width,
                                    DisplayWidth(display, DefaultScreen(display)));
  const int screen_bottom = std::min(screen_rect.y + screen_rect.height,
                                     DisplayHeight(display, DefaultScreen(display)));
  if (screen_right <= screen_left || screen_bottom <= screen_top) return false;
  const wxRect on_screen(screen_left, screen_top, screen_right - screen_left, screen_bottom - screen_top);

  gdk_x11_display_error_trap_push(gdk_display);
  // Every drawing request sent so far is handled before the pixels are read.
  XSync(display, False);
  wxPoint origin;
  std::unique_ptr<XImage, ImageDeleter> pixels = ReadWindow(display, xid, on_screen, &origin);
  wxImage copy;
  if (pixels) {
    copy = wxImage(pixels->width, pixels->height, false);
    Paste(*pixels, origin, copy, origin);
    // Open pop-ups over the window, read from their own windows.
    const wxRect taken(origin, copy.GetSize());
    for (GtkWidget* popup : OpenPopups()) {
      const Window popup_xid = gdk_x11_window_get_xid(gtk_widget_get_window(popup));
      if (popup_xid == xid) continue;
      wxPoint popup_origin;
      std::unique_ptr<XImage, ImageDeleter> over = ReadWindow(display, popup_xid, taken, &popup_origin);
      if (over) Paste(*over, popup_origin, copy, origin);
    }
  }
  const bool failed = gdk_x11_display_error_trap_pop(gdk_display) != 0;
  if (failed || !pixels) return false;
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
  WaitForPopupsPainted();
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
