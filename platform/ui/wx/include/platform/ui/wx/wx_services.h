// The wxWidgets 3.2 (GTK 3) bundle of UI services (libqobui.so): message
// boxes, window ids, the clipboard, notification-area icons, help files
// and popups, with a toolkit yield as the pump hook and its clipboard as
// the clipboard-text hook. Dialog views join its registry with their
// dialogs; its progress views show the catalogue's progress dialogs. While it
// lives it is the installed bundle (InstalledServices).
//
// Make one WxServices on the UI thread once the toolkit runs (after the
// program's wxApp has started), before any object asks for the services,
// and destroy it before the toolkit ends; it restores the hooks it
// replaced. Every service is called on the UI thread.
//
// Window ids: a top-level window's id is its X11 window id, the same in
// every process on the display, so another process of the suite can check,
// raise and close it by the id it finds in the shared settings file; every
// top-level window made while the bundle lives (and every one it hands an id
// to) carries the window class kSuiteWindowClass. The bundle acts on a
// window of another process only when it carries that class: an id of any
// other window counts as no window. Child windows, and top-level ones where
// the display is not X11, have ids of this process only (2^29 and up, out
// of the X11 range, from a random start); where the display is not X11 no
// window of another process is ever found.
#pragma once

#include <memory>

#include "platform/ui/catalogue.h"
#include "platform/ui/services.h"

#define QOBUI_API __attribute__((visibility("default")))

class wxWindow;

namespace platform::ui {

// The window class (the class part of X11's WM_CLASS) of the suite's
// top-level windows.
inline constexpr char kSuiteWindowClass[] = "Velmora";

class QOBUI_API WxServices {
 public:
  WxServices();
  ~WxServices();
  WxServices(const WxServices&) = delete;
  WxServices& operator=(const WxServices&) = delete;

  // The bundle; its pointers live as long as this object.
  const UiServices& services() const;

  // Where dialog views register by dialog name.
  DialogRegistry& dialogs();
  // The interface-language catalogue the progress windows take their texts
  // from (dialogs 101 and 102); none shows no progress window.
  void SetCatalogue(CatalogueRef catalogue);

  // The id of `window` (0 for null), handed out on first ask; it names the
  // window until the window is destroyed. A top-level window is made real
  // on the way (the toolkit creates its X11 window) and its id is that
  // window's id.
  WindowId IdOf(wxWindow* window);
  // The live window of `id`, null for none.
  wxWindow* WindowOf(WindowId id) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The bundle that is the installed one (InstalledServices) while it lives;
// null when the installed bundle is another (the silent one, a test's
// fakes). For a library loaded into a host that shows windows, to join its
// views to the host's bundle. UI thread only.
QOBUI_API WxServices* InstalledWxServices();

// The suite-wide id of top-level window `window` (its X11 window id, the
// window given the suite's window class on the way), for code that holds a
// window but not the bundle, such as a library's own dialog. 0 for null, a
// child window, or a display that is not X11.
QOBUI_API WindowId TopLevelWindowId(wxWindow* window);

}  // namespace platform::ui
