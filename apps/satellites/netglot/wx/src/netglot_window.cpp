// The resident's window: the page translation of command 500 over the
// browser stand-in, the tray icon, and the loop that serves other instances
// and the toolkit until command 550.
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>

#include "browser/com_dde.h"
#include "netglot/web_trad.h"
#include "netglot/wx/netglot_view.h"
#include "platform/ui/services.h"

namespace netglot::wx {
namespace {

// How long one round of the loop waits for the toolkit's events before it
// looks at the instance channel again.
constexpr int kPumpMillis = 20;

void TranslateCurrentPage(CNetglotApp& app, CNetglotDlg& dlg, NetglotWxView& view) {
  dlg.set_page({});
  view.SetPage({});
  view.SetTitleNow(app.Text(kLoadingLanguage));
  WebTradSetup setup;
  setup.app = &app;
  setup.text = [&app](uint32_t n) { return app.Text(n); };
  setup.message_box = platform::ui::InstalledServices().message_box;
  setup.dde = &browser::DefaultTransport();
  setup.browser = &app.browser();
  setup.progress_window = view.WindowId();
  setup.show_page = [&dlg, &view](const std::string& name) {
    dlg.set_page(name);
    view.SetPage(name);
  };
  CWebTrad trad(std::move(setup));
  trad.TranslatePage();
}

}  // namespace

bool IsBrowserAvailable(browser::DdeTransport& transport) {
  for (const char* service : {"iexplore", "Netscape"}) {
    browser::CComDDE dde(transport);
    if (dde.Connect(service, "www_GetWindowInfo")) return true;
  }
  return false;
}

void RunNetglotWindow(platform::ui::WxServices& bundle, CNetglotApp& app, bool translate_now,
                      const std::function<void(NetglotWxView&, CNetglotDlg&)>& on_open) {
  NetglotWxView view(bundle, app);
  CNetglotDlg dlg(
      app, view, app.browser(), [&] { TranslateCurrentPage(app, dlg, view); },
      [] { return IsBrowserAvailable(browser::DefaultTransport()); });
  view.set_presenter(&dlg);
  // Without a notification area the icon is not shown; the program still
  // runs and answers other starts.
  std::string tip;
  if (const auto& catalogue = app.catalogue()) tip = std::string(catalogue->String(app.name_string()));
  wxDialog* window = view.dialog();
  app.AddTrayIconRes(view.WindowId(), tip, app.tray_icon(), [window, &dlg](platform::ui::TrayPress) {
    // Opened from the loop, not from inside the icon's own event.
    window->CallAfter([&dlg] { dlg.OnTrayPress(); });
  });
  if (on_open) on_open(view, dlg);

  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  const auto pump = [&loop] {
    loop.DispatchTimeout(kPumpMillis);
    while (loop.Pending()) loop.Dispatch();
    if (wxTheApp) {
      wxTheApp->ProcessPendingEvents();
      wxTheApp->ProcessIdle();
    }
  };
  app.RunResident(dlg, view, translate_now, pump);
  app.set_main_window(0);
}

}  // namespace netglot::wx
