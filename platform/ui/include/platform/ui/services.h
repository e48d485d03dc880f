// The UI service bundle: what server objects, dialogs and programs ask of
// the desktop, behind small interfaces. A host makes one bundle at start
// (the wxWidgets one of libqobui, the silent one without a display, or the
// fakes of fakes.h in tests) and each object receives it from its module
// (injection); no object reaches for a global.
//
// Clock and sleeper are not part of the bundle: they are the platform's
// process-wide clock (platform/system/clock.h), which tests replace.
#pragma once

#include <memory>

#include "platform/api.h"
#include "platform/system/pump.h"
#include "platform/ui/desktop.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/launcher.h"
#include "platform/ui/message_box.h"

namespace platform::ui {

// The services one module hands to its objects. Every pointer stays owned
// by the host, outlives the module's use of it, and is set in a complete
// bundle.
struct UiServices {
  MessageBoxService* message_box = nullptr;
  const UrlOpener* url_opener = nullptr;
  Launcher* launcher = nullptr;
  DialogFactory* dialogs = nullptr;
  ProgressViewFactory* progress = nullptr;
  HelpService* help = nullptr;
  WindowService* windows = nullptr;
  ClipboardService* clipboard = nullptr;
  TrayService* tray = nullptr;
};

// The bundle of a host without a display: shows nothing (a message box
// answers SilentAnswer, no dialog or progress view is made, no help
// opens), knows no windows, keeps an in-memory clipboard, has no tray, and
// starts programs and opens addresses for real. Lives for the whole
// process.
PLATFORM_API const UiServices& SilentServices();

// The bundle the host installed at start (ServiceHooks), or the silent one
// while none is. A module reads it when it makes its objects and hands it to
// them; objects never call this. Thread-safe.
PLATFORM_API const UiServices& InstalledServices();

// A host's installation of its bundle: the bundle becomes InstalledServices,
// its clipboard the clipboard-text hook (platform/system/clipboard.h) and
// `pump` the pump hook (platform/system/pump.h; empty leaves the pump as it
// is). Restores what it replaced when destroyed, so installations nest (a
// test inside a host). Construct and destroy on the UI thread; the bundle
// and its services outlive it.
class PLATFORM_API ServiceHooks {
 public:
  ServiceHooks(const UiServices& services, platform::system::PumpHook pump);
  ~ServiceHooks();
  ServiceHooks(const ServiceHooks&) = delete;
  ServiceHooks& operator=(const ServiceHooks&) = delete;

 private:
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

}  // namespace platform::ui
