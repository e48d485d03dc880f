// The web translator's main window under wxWidgets: the hidden dialog of
// template 102 + the interface language, which the automation server drives
// as its progress window during a page translation (2001 title, 2000 bar,
// 2002 percentage; 1007 the page's file name), and the tray menu on the
// bitmap popup menu's window.
//
// The dialog stays hidden but while a page is translated. Its close box and
// Escape never end the program: Escape and Cancel ask the server to cancel
// a running translation, and only command 550 ends the resident. The
// minimised icon, the icon dragged and the taskbar button are the window
// manager's.
//
// Ownership: the view owns its dialog; the presenter and the bundle outlive
// it. UI thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "bmp_menu_view.h"
#include "netglot/netglot_app.h"
#include "platform/ui/catalogue.h"
#include "platform/ui/wx/wx_services.h"

class wxDialog;
class wxWindow;

namespace netglot::wx {

// Control ids of the template.
enum Control : int {
  kIdCancel = 2,
  kIdPageLabel = 1005,
  kIdPercentSign = 1006,
  kIdPage = 1007,
  kIdBar = 2000,
  kIdTitle = 2001,
  kIdPercent = 2002,
};

// A PNG file as the bitmap menu's picture; an invalid one when it cannot be
// read.
bmpmenu::Picture LoadMenuPicture(const std::filesystem::path& file);

class NetglotWxView final : public NetglotView {
 public:
  // Texts and pictures of the interface language come from the program's
  // catalogue (none shows none); `app` also gives the edition's icon and
  // side strip. The catalogue is kept while the window lives.
  NetglotWxView(platform::ui::WxServices& bundle, const CNetglotApp& app);
  ~NetglotWxView() override;
  NetglotWxView(const NetglotWxView&) = delete;
  NetglotWxView& operator=(const NetglotWxView&) = delete;

  // Where the window's commands, Cancel and tray presses go; set before the
  // window is used.
  void set_presenter(CNetglotDlg* presenter) { presenter_ = presenter; }

  wxDialog* dialog() const { return dialog_; }
  wxWindow* Control(int id) const;
  // Control 1007's text.
  void SetPage(std::string_view name);
  // Control 2001's text, shown at once.
  void SetTitleNow(std::string_view title);
  // The bitmap menu's window (its open menus, for tests).
  bmpmenu::wx::BmpMenuView& menu_window() { return menu_window_; }
  // The tray menu while it is open, else null.
  bmpmenu::CBmpMenu* open_menu() const { return open_menu_; }

  void Show() override;
  void Hide() override;
  void Destroy() override;
  void ShowTrayMenu(bool translate_enabled) override;
  intptr_t WindowId() const override { return id_; }

 private:
  void Build();

  platform::ui::WxServices& bundle_;
  platform::ui::CatalogueRef catalogue_;  // kept while the window lives
  long lng_;
  uint32_t side_bitmap_;
  CNetglotDlg* presenter_ = nullptr;
  wxDialog* dialog_ = nullptr;  // owned; destroyed with the view
  intptr_t id_ = 0;
  std::map<int, wxWindow*> controls_;
  bmpmenu::wx::BmpMenuView menu_window_;
  bmpmenu::CBmpMenu* open_menu_ = nullptr;
};

// The resident's window of `app`: the view, the presenter with the page
// translation over the browser stand-in, the tray icon, and the loop that
// serves other instances and the toolkit until command 550. `on_open`
// (tests) runs once the window exists, before the loop.
void RunNetglotWindow(platform::ui::WxServices& bundle, CNetglotApp& app, bool translate_now,
                      const std::function<void(NetglotWxView&, CNetglotDlg&)>& on_open = {});

// Whether a browser answers "www_GetWindowInfo" as "iexplore" or else as
// "Netscape" over `transport`; the conversation is closed again at once.
bool IsBrowserAvailable(browser::DdeTransport& transport);

}  // namespace netglot::wx
