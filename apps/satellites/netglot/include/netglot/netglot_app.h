// The web translator (program Sarnet): its start with the single-instance
// handshake and command line, and its hidden main window's presenter with
// the tray menu and the six commands.
//
// The program is identified by its own path (product number 99). It stays
// resident with a tray icon; another start hands it commands over the
// instance channel: 550 (close, waited for) and 500 (translate, posted: the
// answer comes at once and the command runs from the resident's loop).
// While a command runs (a translation, a dialog), the channel is served on
// a thread of its own: the running-instance query is answered, so a second
// start hands over instead of staying resident, and a command is dropped as
// the busy window drops it.
//
// Command line: upper-cased; "-D" and "-I" count anywhere in it.
//
// UI thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "client/instance_channel.h"
#include "client/vlm_win_app.h"
#include "netglot/running_marker.h"
#include "netglot/window_path.h"

namespace netglot {

enum Command : int {
  kTranslate = 500,
  kDictionary = 510,
  kOptions = 520,
  kHelp = 530,
  kAbout = 540,
  kClose = 550,
};

// The help topic and type of command 530.
inline constexpr int32_t kHelpTopic = 0x200001;
inline constexpr int32_t kHelpType = 15;

struct CommandSwitches {
  bool end_running = false;  // "-D"
  bool no_translate = false; // "-I"
};
CommandSwitches ReadSwitches(std::string_view command_line);

// How a start ended.
enum class StartOutcome {
  kHandedOver,      // a resident answered; 550 and/or 500 went to it
  kNothingToEnd,    // "-D" with none running
  kNotInstalled,    // the product was not identified
  kNoInterface,     // the interface language could not be applied
  kResidentRan,     // this process was the resident until 550
};

class CNetglotApp;

// What the presenter drives of its window (a toolkit view in the program,
// a recording fake in tests).
class NetglotView {
 public:
  virtual ~NetglotView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Destroys the window (ends the resident's loop).
  virtual void Destroy() = 0;
  // Opens the tray menu at the cursor; item 500 enabled or greyed.
  virtual void ShowTrayMenu(bool translate_enabled) = 0;
  // The window id given to the automation server and the marker.
  virtual intptr_t WindowId() const = 0;
};

// The hidden main window's behaviour.
class CNetglotDlg {
 public:
  // `translate_page` runs the page translation with this window as its
  // progress window; `browser_available` tells whether a browser answers.
  CNetglotDlg(CNetglotApp& app, NetglotView& view, BrowserWindows& browser,
              std::function<void()> translate_page, std::function<bool()> browser_available);

  // A command; false when it was dropped because another one runs.
  bool OnCommand(int command);
  // A press (left or right) on the tray icon.
  void OnTrayPress();
  // Cancel button or Escape: asks the server to cancel; the window stays.
  void OnCancel();
  // The window's close box: nothing.
  void OnClose() {}
  // The window is going: help closed, tray icon removed, files cleaned.
  void OnDestroy();
  // A request from another instance; its answer.
  int64_t OnRequest(const client::InstanceRequest& request);
  // Runs the commands posted by other instances (from the loop).
  void RunPosted();

  // Called with true before a command other than close runs and with false
  // after it (the resident serves other instances meanwhile).
  void set_on_busy(std::function<void(bool running)> on_busy) { on_busy_ = std::move(on_busy); }

  bool busy() const { return busy_; }
  bool destroyed() const { return destroyed_; }
  const std::string& page() const { return page_; }
  void set_page(std::string page) { page_ = std::move(page); }

 private:
  CNetglotApp& app_;
  NetglotView& view_;
  BrowserWindows& browser_;
  std::function<void()> translate_page_;
  std::function<bool()> browser_available_;
  bool busy_ = false;
  bool destroyed_ = false;
  std::string page_;  // control 1007
  std::deque<int> posted_;
  std::function<void(bool)> on_busy_;
};

// The resident's answer to another instance while a command runs: "running"
// to the running-instance query, 0 (dropped) to a command.
int64_t AnswerWhileBusy(const client::InstanceRequest& request);

class CNetglotApp : public client::CVlmWinApp {
 public:
  // Runs the resident: builds the window, calls `run` with the presenter
  // until it is destroyed. `translate_now` says whether the page is to be
  // translated before the loop starts.
  using Resident = std::function<void(CNetglotApp& app, bool translate_now)>;

  CNetglotApp(client::ClientSetup setup, BrowserWindows& browser);

  // The program's start (steps 2 to 15 but the window itself).
  StartOutcome InitInstance(const Resident& resident);
  bool ApplyIfazLng() override;
  int ExitInstance() override;

  // The resident's loop over `dlg`: listens on the instance channel under
  // the window's id, writes the marker, translates at once when asked,
  // then serves requests and posted commands until the window is
  // destroyed; `pump` (when given) dispatches the toolkit's events between
  // rounds. The marker is removed at the end.
  void RunResident(CNetglotDlg& dlg, NetglotView& view, bool translate_now,
                   const std::function<void()>& pump, int poll_ms = 50);

  // The name string and icons of the edition.
  uint32_t name_string() const { return 100 * static_cast<uint32_t>(ifaz_lng()) + 117 + edition(); }
  uint32_t tray_icon() const { return 123 + edition(); }
  uint32_t dialog_icon() const { return 121 + edition(); }
  uint32_t side_bitmap() const { return edition() == 0 ? 137 : 141; }
  long applied_language() const { return applied_language_; }
  // The program's catalogue ("<program>.cat" beside it), loaded by
  // ApplyIfazLng; null when it cannot be read.
  const platform::ui::CatalogueRef& catalogue() const { return catalogue_; }
  // String 100 * the interface language + n; empty without it.
  std::string Text(uint32_t n) const;
  CAppRunning& marker() { return marker_; }
  BrowserWindows& browser() { return browser_; }

 private:
  uint32_t edition() const { return company_code() == 1 ? 0 : 1; }

  BrowserWindows& browser_;
  CAppRunning marker_;
  long applied_language_ = -1;
  platform::ui::CatalogueRef catalogue_;
};

}  // namespace netglot
