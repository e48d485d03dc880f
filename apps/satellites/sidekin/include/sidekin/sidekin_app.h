// The translator assistant's application object: its start, the one running
// instance, its window title and its interface catalogue.
//
// The program is identified by its own path (product number 99). Its window
// title is taken by interface language from one of three lists of five,
// chosen once at start: the product caption (parameter 8193) five times
// when it is set, else the maker's titles (company code 1) or the
// publisher's. The same list serves the search for a running assistant, so
// one of another interface language is found too.
//
// Command line: upper-cased, and "-D" / "-I" count anywhere in it. "-D"
// ends a running assistant and never opens a window; "-I" starts hidden in
// the notification area.
//
// UI thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/vlm_win_app.h"

namespace sidekin {

// Command of the main window that removes its tray icon and ends it.
inline constexpr int64_t kCloseCommand = 1015;
// Interface catalogue patterns and value names of the two editions.
inline constexpr std::string_view kMakerModule = "RcSidekin%s.dll";
inline constexpr std::string_view kPublisherModule = "RcQuintorOnLine%s.dll";
inline constexpr std::string_view kMakerHelp = "TolvaneOnline%s.chm";
inline constexpr std::string_view kPublisherHelp = "QuintorOnLine%s.chm";
// Catalogue numbers of the fallback titles and the icons of each edition.
inline constexpr uint32_t kMakerTitleString = 135;
inline constexpr uint32_t kPublisherTitleString = 136;
inline constexpr uint32_t kMakerDialogIcon = 121;
inline constexpr uint32_t kPublisherDialogIcon = 122;
inline constexpr uint32_t kMakerTrayIcon = 123;
inline constexpr uint32_t kPublisherTrayIcon = 124;

// The switches of a command line.
struct CommandSwitches {
  bool end_running = false;  // "-D"
  bool hidden = false;       // "-I"
};
CommandSwitches ReadSwitches(std::string_view command_line);

// The five titles for the caption and company code (see above). A caption
// is kept whole, whatever its length.
std::vector<std::string> ChooseTitleList(std::string_view caption, long company_code);

// How a start ended.
enum class StartOutcome {
  kBroughtToFront,   // a running assistant was shown instead
  kEndedRunning,     // "-D": the running assistant was told to end
  kNothingToEnd,     // "-D" with none running
  kNotInstalled,     // the product was not identified
  kNoInterface,      // no interface catalogue
  kDialogRan,        // the main window ran and closed
};

class CSidekinApp : public client::CVlmWinApp {
 public:
  // Runs the main window with its title and the switches; returns when it
  // has closed.
  using MainWindow = std::function<void(CSidekinApp& app, const std::string& title,
                                        const CommandSwitches& switches)>;

  explicit CSidekinApp(client::ClientSetup setup = {});

  // The program's start (the six steps): finds a running assistant or runs
  // `main_window`. The program ends when this returns.
  StartOutcome InitInstance(const MainWindow& main_window);

  // Loads the interface catalogue of the interface language and sets the
  // program's title and help file; false when no catalogue loads.
  bool ApplyIfazLng() override;

  // The entry of the title list for the interface language; entry 1 for a
  // language beyond the list.
  std::string GetAssistantTitle() const;

  const std::vector<std::string>& titles() const { return titles_; }
  // The interface language ApplyIfazLng last applied; -1 before.
  long applied_language() const { return applied_language_; }
  // The edition's tray and dialog icons.
  uint32_t tray_icon() const { return maker() ? kMakerTrayIcon : kPublisherTrayIcon; }
  uint32_t dialog_icon() const { return maker() ? kMakerDialogIcon : kPublisherDialogIcon; }
  // Set by the main window while it translates: commands dispatched
  // meanwhile do nothing.
  bool busy() const { return busy_; }
  void set_busy(bool busy) { busy_ = busy; }

 private:
  bool maker() const { return company_code() == 1; }
  void ChooseTitles();

  std::vector<std::string> titles_;
  long applied_language_ = -1;
  bool busy_ = false;
};

}  // namespace sidekin
