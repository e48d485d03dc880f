// The application base of the suite's programs: the one application object
// of a process, which makes sure the automation server is registered,
// creates the server's application object, identifies the product through
// it and keeps the parameters the program needs. Every other part of a
// program reaches the server through GetApplication.
//
// The object is made first thing in a program's main, before any window:
// the two fatal start-up messages ("COM Object is not registered", the
// failed identification) therefore come before anything else and end the
// process through FatalExit. UI thread only.
//
// The framework's help-mode flag and idle message have no counterpart here:
// help is shown through the server (ShowHelp), and WinHelp is only the route
// to it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lingoport/interfaces.h"
#include "platform/component/unknown.h"
#include "platform/ui/catalogue.h"
#include "platform/ui/desktop.h"

namespace client {

using platform::component::ComPtr;
using platform::component::HRESULT;
using lingoport::IVlmApplication;

// The product number that identifies a program by its executable's path.
inline constexpr long kProductByExecPath = 99;

// The shared engine folder: the newest existing "Qob M.m" below
// "<CommonFilesDir>\Velmora Shared" (10.9 down to 6.0), or the 6.0
// candidate when none exists.
std::string GetSharedEngineDir();

// Makes sure `prog_id` is registered, registering `library` when it is not:
// up to 17 tests a second apart; after the failed tests 0, 5, 10 and 15 the
// library is registered (qob::common::RegisterServer) and another second
// waited. A library name without a folder is taken from the shared engine
// folder; a path that is not absolute is never registered (it would name a
// file of the current directory), so only the waits remain. Waits pump the
// thread's messages on the process-wide clock. True once the ProgID exists.
bool EnsureProgIdRegistered(std::string_view prog_id, std::string_view library);

// What ends the process after a fatal start-up message: std::_Exit by
// default (no clean-up, as the message says the installation is broken).
// Tests install a hook that throws to unwind instead; the hook must not
// return. Empty restores the default; returns the previous hook.
using FatalExitHook = std::function<void()>;
FatalExitHook SetFatalExitHook(FatalExitHook hook);

// Creates the server's application object; the default creates it
// in-process by its class identifier through platform/component.
using ApplicationFactory = std::function<HRESULT(ComPtr<IVlmApplication>&)>;

struct ClientSetup {
  // The program's own executable; empty for this process's.
  std::string program_path;
  // Empty for the default creation.
  ApplicationFactory create;
  // The command line as the program received it (arguments after the
  // program's name, joined by blanks).
  std::string command_line;
  // False for a library loaded into another program: the fatal start-up
  // messages are shown but its host keeps running (with no application
  // object, or with the product not identified, app type 0).
  bool end_process_on_fatal = true;
};

// The command line of a program: its arguments after its name (UTF-8, as
// the shell handed them, quotes already removed) joined by single blanks,
// in Windows-1252.
std::string CommandLineOf(const std::vector<std::string>& arguments);

// Whether the switch `name` ("-D", upper case) occurs anywhere in the
// upper-cased command line, as the satellites read their switches: "-d",
// or "-D" inside a longer word, counts too.
bool HasSwitch(std::string_view command_line, std::string_view name);

class CVlmWinApp {
 public:
  // Ensures registration, creates and identifies the application object
  // (may end the process, see FatalExit). Once the object exists, the
  // module locator's installation folders are filled from it (when the
  // process has none), as the server itself does.
  CVlmWinApp(long product, ClientSetup setup = {});
  virtual ~CVlmWinApp();
  CVlmWinApp(const CVlmWinApp&) = delete;
  CVlmWinApp& operator=(const CVlmWinApp&) = delete;

  void CreateApplication(long product);
  // The application object with a reference for the caller (created on
  // first need); null when it cannot be created.
  ComPtr<IVlmApplication> GetApplication(long product = kProductByExecPath);
  void InitProduct(long product);
  void ReadAppParams();
  long RefreshIfazLng();
  virtual bool ApplyIfazLng();
  // An empty name changes nothing; otherwise parameter 8192 and the
  // program's own name.
  void SetAppName(std::string_view name);
  // The server's help file of `pattern` ("%s" the interface language) when
  // that file exists; otherwise the current path stays.
  void SetHelpFile(std::string_view pattern, std::string_view value_name);
  // Opens the dictionary editor on `word`, on "a" when none is given.
  void ShowEditDictionary(intptr_t parent, std::optional<std::string_view> word, int32_t direction);
  void ShowAbout(intptr_t parent);
  void ShowHelp(intptr_t window, std::string_view popup_file, int32_t topic, int32_t type);
  void CloseHelp();
  // Help asked for by a window: the route to ShowHelp for the main window.
  void WinHelp(int32_t topic, int32_t type);
  void ReleaseApplication();
  virtual int ExitInstance();

  long app_type() const { return app_type_; }
  long product() const { return product_; }
  long company_code() const { return company_code_; }
  const std::string& company_key() const { return company_key_; }
  const std::string& product_key() const { return product_key_; }
  const std::string& program_folder() const { return program_folder_; }
  const std::string& application_name() const { return application_name_; }
  const std::string& product_name() const { return product_name_; }
  long ifaz_lng() const { return ifaz_lng_; }
  // The program's own name and help file (the framework's, on Windows).
  const std::string& app_name() const { return app_name_; }
  const std::string& help_file() const { return help_file_; }
  void set_help_file(std::string path) { help_file_ = std::move(path); }
  const std::string& command_line() const { return command_line_; }
  intptr_t main_window() const { return main_window_; }
  void set_main_window(intptr_t window) { main_window_ = window; }
  const std::string& program_path() const { return program_path_; }

  // Shows `text` with the error icon and ends the process (also for a
  // library that makes an application object of its own).
  [[noreturn]] static void FatalExit(std::string_view text);

  // --- What the satellite programs share (satellite_members.cpp) ---

  // Adds the notification-area icon kTrayIconNumber of `owner` with the
  // picture `png`; an empty tip takes the program's name, and the tip is
  // cut to kMaxTrayTip characters. Presses on it go to `on_press` (none:
  // they are ignored).
  void AddTrayIcon(intptr_t owner, std::string_view tip, std::string_view png,
                   platform::ui::TrayService::PressHandler on_press = {});
  // The same with icon `icon` of the interface catalogue; no icon is added
  // when the catalogue has none.
  void AddTrayIconRes(intptr_t owner, std::string_view tip, uint32_t icon,
                      platform::ui::TrayService::PressHandler on_press = {});
  // Removes the icon; false when there was none or no tray.
  bool RemoveTrayIcon(intptr_t owner);
  // The window id of the running program whose window has `title` (its
  // non-zero answer to kRunningInstanceMessage), 0 when none answers.
  static intptr_t FindAppWindow(std::string_view title);
  // FindAppWindow for each title in order; the first found wins. *found
  // (when given) gets its title.
  static intptr_t FindAppWindowInList(const std::vector<std::string>& titles,
                                      std::string* found = nullptr);
  // The interface catalogue of the current interface language, found with
  // the server's GetFileFormatPath from `pattern` ("%s" the language; a
  // ".dll" pattern names a ".cat" catalogue) and `value_name`. A missing
  // file is looked for in the languages 1, 2, 3, 4, 0; when none loads,
  // "No user interface..." is shown and null returned.
  platform::ui::CatalogueRef LoadResourceModule(std::string_view pattern,
                                                std::string_view value_name);
  // The loaded interface catalogue (null before LoadResourceModule).
  const platform::ui::CatalogueRef& resource_module() const { return catalogue_; }
  long resource_language() const { return catalogue_lng_; }
  const std::string& resource_path() const { return catalogue_path_; }
  // The server's options dialog at tab `first_tab`, owned by `parent` when
  // given; the interface language is read again afterwards. Always true.
  bool ShowOptions(intptr_t parent, int32_t first_tab);

  // --- What a library loaded into another program adds (host_library_members.cpp) ---

  // The application object made at start, never created here (null when
  // there is none): a library must not repeat the registration waits on
  // every call of its host.
  const ComPtr<IVlmApplication>& application() const { return application_; }
  // Identifies the product from its registry key below HKEY_LOCAL_MACHINE;
  // app type 0 without an application object. Then ReadAppParams.
  void InitWithRegKey(std::string_view product_key);
  // Forwarded to the application object; nothing without one.
  void SetParentForeground();
  void RestoreParent();

 private:
  ComPtr<IVlmApplication> application_;
  long app_type_ = 0;
  long product_;
  long company_code_ = 0;
  std::string company_key_;
  std::string product_key_;
  std::string program_folder_;
  std::string application_name_;
  std::string product_name_;
  long ifaz_lng_ = 0;
  std::string program_path_;
  ApplicationFactory create_;
  bool end_process_on_fatal_ = true;
  std::string app_name_;
  std::string help_file_;
  std::string command_line_;
  intptr_t main_window_ = 0;
  platform::ui::CatalogueRef catalogue_;  // the interface catalogue
  long catalogue_lng_ = -1;               // its language; -1 none
  std::string catalogue_path_;            // its file
};

// The icon number of a satellite's notification-area icon, and the longest
// tip it shows.
inline constexpr unsigned kTrayIconNumber = 1000;
inline constexpr size_t kMaxTrayTip = 63;

// The clipboard's text, up to its first NUL; empty when it holds none.
std::string GetClipboardText();

}  // namespace client
