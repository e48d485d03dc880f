// A browser of our own: the windows, pages, conversations and helper objects
// that the suite's web translator and toolbar restorer deal with, kept in
// memory so that they run against it in a test or in the browser stand-in
// program (qob_browserhost).
//
// Windows. Each browser window shows one page (an address, a title and, for
// an HTML page, its frames, each with its own address; a frame from another
// site can be unreadable). The shell-window collection lists the windows in
// the order they were opened. Every window is also a top-level "IEFrame"
// window in the window tree below the desktop, titled with its page's title;
// with the toolbar shown, each frame window holds "WorkerW" > "ReBarWindow32"
// > "ToolbarWindow32" titled kToolbarTitle. One window is in the foreground:
// the last opened or activated, or another program's window added with
// AddOtherWindow.
//
// Registered messages sent to a window are recorded and answered with the
// answer set for the message's name (0 unless set).
//
// Helper objects. Opening a window creates one object of every class listed
// below kBrowserHelperObjectsKey (HKEY_LOCAL_MACHINE) through the component
// model and hands each the window's site, which answers IWebBrowser2;
// ShowBrowserBar calls are recorded. Closing the window (or the host)
// calls SetSite(nullptr) on each and releases it, and drops the site; a site
// that a helper still holds afterwards answers E_UNEXPECTED.
//
// Conversations. The services "iexplore", "Netscape" and "NSSHELL" (unless
// SetServices changes them) with the topics "www_GetWindowInfo" (request
// item "-1": the active window's address and title as quoted fields,
// "\"address\",\"title\""), "WWW_Activate" (command "-1" or a window handle
// in decimal: that window comes to the foreground) and "www_OpenUrl"
// (command: an address, or a file's path, opened in a new window). Names of
// services and topics compare without case. At most kMaxConversations are
// open at once; when full, conversations idle for kConversationIdleSeconds
// make room, else Connect fails.
//
// One thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "browser/interfaces.h"
#include "browser/window_tree.h"
#include "platform/component/object.h"

namespace browser {

inline constexpr const char* kFrameClass = "IEFrame";
inline constexpr const char* kToolbarTitle = "VlmIETrdBar";
inline constexpr size_t kMaxConversations = 64;
inline constexpr int kConversationIdleSeconds = 30;
// The longest page title taken from a file.
inline constexpr size_t kMaxTitleBytes = 1024;

struct FrameInfo {
  std::string address;
  bool readable = true;  // false: a frame whose document cannot be read
};

struct PageSpec {
  std::string address;
  std::string title;
  bool html = true;
  std::vector<FrameInfo> frames;  // in document order
};

// One window of the shell-window collection.
struct ShellWindow {
  int64_t window = 0;
  PageSpec page;
};

struct SentMessage {
  int64_t window;
  std::string message;
  int64_t wparam;
  int64_t lparam;
};

struct BarRequest {
  int64_t window;
  std::string clsid;
  bool show;
};

class BrowserSite;

class BrowserHost {
 public:
  BrowserHost();
  ~BrowserHost();
  BrowserHost(const BrowserHost&) = delete;
  BrowserHost& operator=(const BrowserHost&) = delete;

  // Opens a window showing `page`, brings it to the foreground and creates
  // its helper objects; its "IEFrame" handle, 0 when the tree is full.
  int64_t OpenWindow(const PageSpec& page);
  // Releases the window's helpers and removes it; false for no such window.
  bool CloseWindow(int64_t window);
  // Open browser windows, in the order they were opened.
  std::vector<ShellWindow> ShellWindows() const;
  const PageSpec* Page(int64_t window) const;

  // The page for an address or a file path as www_OpenUrl opens it:
  // addresses with a scheme as they are; an existing regular file (native
  // path, or a drive path through the drive map) as a "file://" address
  // titled from its <title> or its name. nullopt for anything else.
  static std::optional<PageSpec> PageFor(std::string_view target);

  // The window tree and the foreground.
  const WindowTree& Tree() const { return tree_; }
  void ShowToolbar(bool shown);
  // A top-level window of another program; it becomes the foreground.
  int64_t AddOtherWindow(std::string class_name, std::string title);
  bool SetForeground(int64_t window);
  int64_t Foreground() const { return foreground_; }
  std::string ForegroundClass() const { return tree_.ClassName(foreground_); }
  // The browser window in front: the foreground one when it is a browser
  // window, else the one most recently in front; 0 when none is open.
  int64_t ActiveWindow() const;

  // Records the message and answers it; nullopt when there is no such window.
  std::optional<int64_t> SendRegisteredMessage(int64_t window, std::string_view message,
                                               int64_t wparam, int64_t lparam);
  void SetMessageAnswer(std::string message, int64_t answer);
  const std::vector<SentMessage>& SentMessages() const { return sent_; }

  // Helper objects.
  size_t HelperCount(int64_t window) const;
  // Classes listed for helpers that could not be created (for diagnostics).
  const std::vector<std::string>& HelperFailures() const { return helper_failures_; }
  const std::vector<BarRequest>& BarRequests() const { return bars_; }
  // Sites created and not yet destroyed.
  long LiveSites() const { return sites_module_.ObjectCount(); }

  // Conversations. 0 when the service is not served or the topic unknown.
  uint32_t Connect(std::string_view service, std::string_view topic);
  bool Disconnect(uint32_t conversation);
  std::optional<std::string> Request(uint32_t conversation, std::string_view item);
  bool Execute(uint32_t conversation, std::string_view command);
  size_t OpenConversations() const { return conversations_.size(); }
  void SetServices(std::vector<std::string> services) { services_ = std::move(services); }
  // Every execute transaction is refused (answered false).
  void RefuseCommands(bool refuse) { refuse_commands_ = refuse; }

  // Called with each page a window opens.
  std::function<void(int64_t window, const PageSpec& page)> on_open;
  // Called with each toolbar a helper object asks to show or hide.
  std::function<void(int64_t window, const std::string& clsid, bool show)> on_bar;

  // Called by a window's site.
  void RecordBar(int64_t window, std::string clsid, bool show);

 private:
  struct Window {
    int64_t handle;
    PageSpec page;
    BrowserSite* site = nullptr;  // one reference held
    std::vector<IObjectWithSite*> helpers;  // one reference each
  };
  enum class Topic { kWindowInfo, kActivate, kOpenUrl };
  struct Conversation {
    Topic topic;
    std::chrono::steady_clock::time_point used;
  };

  Window* Find(int64_t window);
  const Window* Find(int64_t window) const;
  void CreateHelpers(Window& w);
  void ReleaseHelpers(Window& w);
  void AddToolbarPath(int64_t frame);
  bool MakeRoom();

  WindowTree tree_;
  std::vector<Window> windows_;
  int64_t foreground_ = 0;
  std::vector<int64_t> front_order_;  // browser windows, most recently in front last
  bool toolbar_ = false;
  std::map<std::string, int64_t> answers_;
  std::vector<SentMessage> sent_;
  std::vector<BarRequest> bars_;
  std::vector<std::string> helper_failures_;
  platform::component::ServerModule sites_module_;
  std::vector<std::string> services_{"iexplore", "Netscape", "NSSHELL"};
  bool refuse_commands_ = false;
  uint32_t next_conversation_ = 1;
  std::map<uint32_t, Conversation> conversations_;
};

}  // namespace browser
