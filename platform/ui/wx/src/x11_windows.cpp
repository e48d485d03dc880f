// Top-level windows by X11 window id, and the suite's windows of other
// processes: confirmed by window class, activated and asked to close
// through the window manager's protocols. Every request goes through the
// toolkit's own display connection, inside its error trap.
#include "x11_windows.h"

// The toolkit's headers first: Xlib's macros (None, Status, Bool ...) would
// clash with them.
#include <wx/window.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

#include "platform/ui/wx/wx_services.h"

namespace platform::ui::wx {
namespace {

// The display when it is an X11 one; null otherwise (Wayland, none).
GdkDisplay* X11Display() {
  GdkDisplay* display = gdk_display_get_default();
  return display && GDK_IS_X11_DISPLAY(display) ? display : nullptr;
}

Atom AtomOf(GdkDisplay* display, const char* name) {
  return gdk_x11_get_xatom_by_name_for_display(display, name);
}

// Holds the display's error trap for its scope: a failed request (a window
// that no longer exists) is recorded instead of ending the process.
class ErrorTrap {
 public:
  explicit ErrorTrap(GdkDisplay* display) : display_(display) {
    gdk_x11_display_error_trap_push(display_);
  }
  ~ErrorTrap() {
    if (display_) gdk_x11_display_error_trap_pop_ignored(display_);
  }
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;

  // Waits until the server has handled every request so far (XSync) and
  // ends the trap; true when none of them failed.
  bool SyncAndEnd() {
    const int error = gdk_x11_display_error_trap_pop(display_);
    display_ = nullptr;
    return error == 0;
  }

 private:
  GdkDisplay* display_;
};

// A 32-bit client message about `window`: its type and first two values
// (the second a time stamp).
XEvent ClientMessageAbout(Window window, Atom type, long first) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = type;
  event.xclient.format = 32;
  event.xclient.data.l[0] = first;
  event.xclient.data.l[1] = CurrentTime;
  return event;
}

bool HasSuiteClass(Display* display, Window window) {
  XClassHint hint{};
  if (!XGetClassHint(display, window, &hint)) return false;
  const bool suite = hint.res_class && std::strcmp(hint.res_class, kSuiteWindowClass) == 0;
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
  return suite;
}

// Runs `act` on the X11 window of `id` when it is a suite window of another
// process; true when it was one, `act` answered true and no request failed
// (a window that died on the way reads as none).
template <typename Act>
bool OnOtherSuiteWindow(WindowId id, Act act) {
  if (id <= 0 || id >= kX11IdBound) return false;
  GdkDisplay* display = X11Display();
  if (!display) return false;
  const auto window = static_cast<Window>(id);
  // A window of this process's toolkit that the window table did not find
  // (one being destroyed, one the toolkit made on its own) is no other
  // process's.
  if (gdk_x11_window_lookup_for_display(display, window)) return false;
  Display* x = GDK_DISPLAY_XDISPLAY(display);
  ErrorTrap trap(display);
  const bool acted = HasSuiteClass(x, window) && act(display, x, window);
  return trap.SyncAndEnd() && acted;
}

// Gives the X11 window of a top-level widget the suite's class, its
// instance name (the program's) kept.
void GiveSuiteClass(GdkWindow* gdk_window) {
  if (!gdk_window || !GDK_IS_X11_WINDOW(gdk_window)) return;
  Display* x = GDK_WINDOW_XDISPLAY(gdk_window);
  const Window window = gdk_x11_window_get_xid(gdk_window);
  XClassHint hint{};
  const bool had = XGetClassHint(x, window, &hint);
  if (!had || !hint.res_class || std::strcmp(hint.res_class, kSuiteWindowClass) != 0) {
    const char* name = had && hint.res_name ? hint.res_name : g_get_prgname();
    XClassHint suite{const_cast<char*>(name ? name : ""), const_cast<char*>(kSuiteWindowClass)};
    XSetClassHint(x, window, &suite);
    XFlush(x);  // other processes may look at it as soon as its id is stored
  }
  if (hint.res_name) XFree(hint.res_name);
  if (hint.res_class) XFree(hint.res_class);
}

// Runs on every widget's "realize", after the toolkit has created the
// widget's window and before it is shown.
gboolean OnRealize(GSignalInvocationHint*, guint count, const GValue* values, gpointer) {
  if (count >= 1) {
    auto* widget = static_cast<GtkWidget*>(g_value_get_object(&values[0]));
    // Windows the window manager sees; not menus and tips.
    if (widget && GTK_IS_WINDOW(widget) &&
        gtk_window_get_window_type(GTK_WINDOW(widget)) == GTK_WINDOW_TOPLEVEL)
      GiveSuiteClass(gtk_widget_get_window(widget));
  }
  return TRUE;  // stay installed
}

}  // namespace

SuiteWindowClass::SuiteWindowClass() {
  // The toolkit names a window's class after the program (wx after the
  // application's display name) when it creates the window; the hook
  // renames it before the window is first shown. It sees the toolkit's own
  // dialogs (message boxes, file choosers) as well.
  hook_ = g_signal_add_emission_hook(g_signal_lookup("realize", GTK_TYPE_WIDGET), 0, OnRealize,
                                     nullptr, nullptr);
}

SuiteWindowClass::~SuiteWindowClass() {
  if (hook_) g_signal_remove_emission_hook(g_signal_lookup("realize", GTK_TYPE_WIDGET), hook_);
}

namespace {

// The X11 window of top-level window `top`, made real first when `make`;
// null when it has none or the display is not X11.
GdkWindow* X11WindowOf(wxWindow* top, bool make) {
  // Under GTK a window's handle is its widget.
  auto* widget = static_cast<GtkWidget*>(top->GetHandle());
  if (!widget || !GTK_IS_WIDGET(widget) || !GDK_IS_X11_DISPLAY(gtk_widget_get_display(widget)))
    return nullptr;
  if (make && !gtk_widget_get_realized(widget)) gtk_widget_realize(widget);
  GdkWindow* gdk_window = gtk_widget_get_window(widget);
  return gdk_window && GDK_IS_X11_WINDOW(gdk_window) ? gdk_window : nullptr;
}

}  // namespace

WindowId X11IdOf(wxWindow* top) {
  GdkWindow* gdk_window = X11WindowOf(top, true);
  if (!gdk_window) return 0;
  // A window made before the class hook was installed gets its class here.
  GiveSuiteClass(gdk_window);
  return static_cast<WindowId>(gdk_x11_window_get_xid(gdk_window));
}

WindowId ExistingX11IdOf(wxWindow* top) {
  GdkWindow* gdk_window = X11WindowOf(top, false);
  return gdk_window ? static_cast<WindowId>(gdk_x11_window_get_xid(gdk_window)) : 0;
}

bool IsOtherSuiteWindow(WindowId id) {
  return OnOtherSuiteWindow(id, [](GdkDisplay*, Display*, Window) { return true; });
}

bool RaiseOtherSuiteWindow(WindowId id) {
  return OnOtherSuiteWindow(id, [](GdkDisplay* display, Display* x, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x, window, &attributes)) return false;
    // Source 2 (a pager: the user's own choice), which window managers do
    // not hold back as focus stealing.
    XEvent event = ClientMessageAbout(window, AtomOf(display, "_NET_ACTIVE_WINDOW"), 2);
    XSendEvent(x, attributes.root, False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XRaiseWindow(x, window);  // what a display without a window manager obeys
    return true;
  });
}

bool AskOtherSuiteWindowToClose(WindowId id) {
  return OnOtherSuiteWindow(id, [](GdkDisplay* display, Display* x, Window window) {
    const Atom delete_window = AtomOf(display, "WM_DELETE_WINDOW");
    Atom* protocols = nullptr;
    int count = 0;
    bool takes_it = false;
    if (XGetWMProtocols(x, window, &protocols, &count)) {
      for (int i = 0; i < count; ++i) takes_it = takes_it || protocols[i] == delete_window;
      XFree(protocols);
    }
    if (!takes_it) return false;
    XEvent event = ClientMessageAbout(window, AtomOf(display, "WM_PROTOCOLS"),
                                      static_cast<long>(delete_window));
    XSendEvent(x, window, False, NoEventMask, &event);
    return true;
  });
}

}  // namespace platform::ui::wx
