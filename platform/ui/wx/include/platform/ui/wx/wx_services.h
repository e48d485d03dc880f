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
#pragma once

#include <memory>

#include "platform/ui/catalogue.h"
#include "platform/ui/services.h"

#define QOBUI_API __attribute__((visibility("default")))

class wxWindow;

namespace platform::ui {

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
  // window until the window is destroyed and never another one.
  WindowId IdOf(wxWindow* window);
  // The live window of `id`, null for none.
  wxWindow* WindowOf(WindowId id) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::ui
