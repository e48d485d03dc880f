/*
 * Stands in for the browser: browser windows and other windows live in one WindowTree, and each
 * browser window has a page, a site object and the helper objects listed in the registry.
 * OpenWindow and CloseWindow keep the tree, the window list and the front order in step, and
 * SetForeground and ActiveWindow work on that order. Programs reach the host through conversations
 * named by a service and one of three topics: window info reports the active page, activate brings
 * a window forward, and open-url opens a page found by PageFor. Registered messages and bar
 * requests are recorded, up to kMaxRecords of each.
 */
#include "browser/browser_host.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>

#include "platform/component/activation.h"
#include "platform/system/paths.h"
#include "platform/system/registry.h"
#include "platform/text/case_table.h"

namespace browser {

namespace pc = platform::component;
namespace sys = platform::system;

namespace {

// Records kept of messages and toolbar requests; a stand-in that runs for
// long must not grow without end.
constexpr size_t kMaxRecords = 4096;
// How much of a file is read for its <title>.
constexpr size_t kTitleScanBytes = 64 * 1024;

bool HasScheme(std::string_view target) {
  const size_t colon = target.find(':');
  // "C:\..." is a drive path, not a scheme.
  if (colon == std::string_view::npos || colon < 2) return false;
  for (size_t i = 0; i < colon; ++i) {
    const unsigned char c = target[i];
    if (!(platform::text::IsLetter(c) || platform::text::IsDigit(c) || c == '+' || c == '-' ||
          c == '.')) {
      return false;
    }
  }
  return true;
}

// The text of the first <title> element in the first bytes of the file, or
// empty. The file must be a regular file; it is read with a bound.
std::string TitleOfFile(const std::string& native) {
  // O_NONBLOCK keeps the open from waiting should the path name a FIFO.
  const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {};
  std::string head(kTitleScanBytes, '\0');
  size_t got = 0;
  // Stops at kTitleScanBytes, at the end of the file or on a read error; a title further in is not
  // found.
  while (got < head.size()) {
    const ssize_t n = ::read(fd, head.data() + got, head.size() - got);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  head.resize(got);
  // The tags are found in a lowercased copy, so "<TITLE>" matches too. The text is cut from the
  // original at the same offsets, which needs ToLower to keep every byte in place.
  const std::string lower = platform::text::ToLower(head);
  const size_t open = lower.find("<title>");
  if (open == std::string::npos) return {};
  // 7 is the length of "<title>".
  const size_t start = open + 7;
  const size_t close = lower.find("</title>", start);
  if (close == std::string::npos) return {};
  return head.substr(start, std::min(close - start, kMaxTitleBytes));
}

}  // namespace

// The site of one browser window. It reaches its host only while the window
// is open; the host detaches it when the window closes, so a helper that
// keeps the site longer holds a harmless object.
class BrowserSite final : public pc::Object<IWebBrowser2> {
 public:
  BrowserSite(pc::ServerModule& module, BrowserHost* host, int64_t window)
      : Object(module), host_(host), window_(window) {}

  // Records the request only while attached; after the window closed it fails with E_UNEXPECTED.
  HRESULT ShowBrowserBar(BSTR clsid, bool show) override {
    if (!host_) return pc::E_UNEXPECTED;
    host_->RecordBar(window_, pc::BstrToAnsi(clsid), show);
    return pc::S_OK;
  }
  void Detach() { host_ = nullptr; }

 private:
  BrowserHost* host_;
  int64_t window_;
};

BrowserHost::BrowserHost() = default;

BrowserHost::~BrowserHost() {
  while (!windows_.empty()) CloseWindow(windows_.back().handle);
}

BrowserHost::Window* BrowserHost::Find(int64_t window) {
  for (Window& w : windows_)
    if (w.handle == window) return &w;
  return nullptr;
}

const BrowserHost::Window* BrowserHost::Find(int64_t window) const {
  // Shares the search with the non-const Find; nothing is changed through the result.
  return const_cast<BrowserHost*>(this)->Find(window);
}

int64_t BrowserHost::OpenWindow(const PageSpec& page) {
  // 0 when the tree is full, and then nothing else is created.
  const int64_t frame = tree_.Add(kDesktopWindow, kFrameClass, page.title);
  if (!frame) return 0;
  if (toolbar_) AddToolbarPath(frame);
  windows_.push_back(Window{frame, page, nullptr, {}});
  // Also puts the window last in the front order, which makes it the active window.
  SetForeground(frame);
  if (on_open) on_open(frame, page);
  // Helpers come last: a helper may call back into the host (ShowBrowserBar)
  // and must find its window complete.
  CreateHelpers(windows_.back());
  return frame;
}

bool BrowserHost::CloseWindow(int64_t window) {
  auto it = std::find_if(windows_.begin(), windows_.end(),
                         [&](const Window& w) { return w.handle == window; });
  if (it == windows_.end()) return false;
  // Helpers let go of the site before the window leaves the list and the tree; Remove takes the
  // toolbar path below the frame too.
  ReleaseHelpers(*it);
  windows_.erase(it);
  tree_.Remove(window);
  std::erase(front_order_, window);
  // Falls back to the browser window fronted most recently, or 0 when none is left.
  if (foreground_ == window) foreground_ = front_order_.empty() ? 0 : front_order_.back();
  return true;
}

std::vector<ShellWindow> BrowserHost::ShellWindows() const {
  std::vector<ShellWindow> out;
  for (const Window& w : windows_) out.push_back({w.handle, w.page});
  return out;
}

const PageSpec* BrowserHost::Page(int64_t window) const {
  const Window* w = Find(window);
  return w ? &w->page : nullptr;
}

std::optional<PageSpec> BrowserHost::PageFor(std::string_view target) {
  if (target.empty()) return std::nullopt;
  constexpr std::string_view kFile = "file://";
  std::string path;
  if (target.size() > kFile.size() &&
      platform::text::EqualsNoCase(target.substr(0, kFile.size()), kFile)) {
    path = std::string(target.substr(kFile.size()));
    // "file:///C:/x" names a drive path, "file:///tmp/x" a native one.
    if (path.size() > 3 && path[0] == '/' && path[2] == ':') path.erase(0, 1);
  } else if (HasScheme(target)) {
    return PageSpec{std::string(target), std::string(target), true, {}};
  } else {
    path = std::string(target);
  }
  std::string native;
  if (!sys::ToNativePath(path, native) || native.empty() || native[0] != '/') return std::nullopt;
  struct stat st{};
  if (::stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  PageSpec page;
  page.address = "file://" + sys::FromNativePath(native);
  page.title = TitleOfFile(native);
  // For /tmp/a.html with no title, the title becomes a.html.
  if (page.title.empty()) page.title = sys::FromNativePath(native.substr(native.rfind('/') + 1));
  return page;
}

void BrowserHost::AddToolbarPath(int64_t frame) {
  // Each level needs the one before, so a full tree leaves the path short.
  const int64_t worker = tree_.Add(frame, "WorkerW", "");
  const int64_t rebar = worker ? tree_.Add(worker, "ReBarWindow32", "") : 0;
  if (rebar) tree_.Add(rebar, "ToolbarWindow32", kToolbarTitle);
}

void BrowserHost::ShowToolbar(bool shown) {
  if (shown == toolbar_) return;
  toolbar_ = shown;
  for (const Window& w : windows_) {
    if (shown) {
      AddToolbarPath(w.handle);
    } else {
      for (int64_t c = tree_.FirstChild(w.handle); c;) {
        // The next sibling is taken before Remove, which also takes the WorkerW's subtree.
        const int64_t next = tree_.NextSibling(c);
        if (tree_.ClassName(c) == "WorkerW") tree_.Remove(c);
        c = next;
      }
    }
  }
}

// Makes the window the foreground without entering the front order, so ActiveWindow still names
// the last browser window.
int64_t BrowserHost::AddOtherWindow(std::string class_name, std::string title) {
  const int64_t h = tree_.Add(kDesktopWindow, std::move(class_name), std::move(title));
  if (h) foreground_ = h;
  return h;
}

bool BrowserHost::SetForeground(int64_t window) {
  // Only top-level windows can come forward, and only browser windows are ranked in the front
  // order.
  if (!tree_.IsWindow(window) || tree_.Parent(window) != kDesktopWindow) return false;
  foreground_ = window;
  if (Find(window)) {
    std::erase(front_order_, window);
    front_order_.push_back(window);
  }
  return true;
}

int64_t BrowserHost::ActiveWindow() const {
  return front_order_.empty() ? 0 : front_order_.back();
}

std::optional<int64_t> BrowserHost::SendRegisteredMessage(int64_t window, std::string_view message,
                                                          int64_t wparam, int64_t lparam) {
  if (!tree_.IsWindow(window)) return std::nullopt;
  // A message with no answer set answers 0.
  if (sent_.size() < kMaxRecords) sent_.push_back({window, std::string(message), wparam, lparam});
  auto it = answers_.find(std::string(message));
  return it == answers_.end() ? 0 : it->second;
}

void BrowserHost::SetMessageAnswer(std::string message, int64_t answer) {
  answers_[std::move(message)] = answer;
}

void BrowserHost::RecordBar(int64_t window, std::string clsid, bool show) {
  // The callback sees every request, even after the record list is full.
  if (on_bar) on_bar(window, clsid, show);
  if (bars_.size() < kMaxRecords) bars_.push_back({window, std::move(clsid), show});
}

size_t BrowserHost::HelperCount(int64_t window) const {
  const Window* w = Find(window);
  return w ? w->helpers.size() : 0;
}

// Without the registry key there is no site and there are no helpers. Each subkey names a class
// id; one that does not parse or create is noted and skipped. All helpers of a window share its
// one site.
void BrowserHost::CreateHelpers(Window& w) {
  std::vector<std::string> classes;
  if (sys::registry::ListSubKeys(sys::Hive::kLocalMachine, kBrowserHelperObjectsKey, classes) !=
      sys::ERROR_SUCCESS) {
    return;
  }
  const int64_t handle = w.handle;
  BrowserSite* site = new BrowserSite(sites_module_, this, handle);
  site->AddRef();
  w.site = site;
  for (const std::string& name : classes) {
    pc::CLSID clsid;
    pc::ComPtr<IObjectWithSite> helper;
    if (!pc::ParseGuid(name, clsid) || pc::Failed(pc::CreateInstance(clsid, helper))) {
      if (helper_failures_.size() < kMaxRecords) helper_failures_.push_back(name);
      continue;
    }
    // SetSite may call back into the host; the window is found again after.
    helper->SetSite(static_cast<IWebBrowser2*>(site));
    // SetSite may have added or removed windows, which can move windows_ and leave `w` dangling,
    // so the window is looked up by its handle.
    Window* again = Find(handle);
    if (!again) {
      // The helper closed its own window meanwhile.
      helper->SetSite(nullptr);
      return;
    }
    // The helper's reference moves into the window; ReleaseHelpers drops it.
    again->helpers.push_back(helper.Detach());
  }
}

void BrowserHost::ReleaseHelpers(Window& w) {
  std::vector<IObjectWithSite*> helpers = std::move(w.helpers);
  // Cleared explicitly, since a moved-from vector need not be empty.
  w.helpers.clear();
  for (IObjectWithSite* helper : helpers) {
    helper->SetSite(nullptr);
    helper->Release();
  }
  // The site is detached before the host drops it, so a helper still holding it gets E_UNEXPECTED
  // from then on.
  if (BrowserSite* site = std::exchange(w.site, nullptr)) {
    site->Detach();
    site->Release();
  }
}

// Conversations.

bool BrowserHost::MakeRoom() {
  // Only a full table drops conversations idle longer than kConversationIdleSeconds; if every one
  // is busy, Connect gets 0.
  if (conversations_.size() < kMaxConversations) return true;
  const auto cutoff =
      std::chrono::steady_clock::now() - std::chrono::seconds(kConversationIdleSeconds);
  std::erase_if(conversations_, [&](const auto& c) { return c.second.used < cutoff; });
  return conversations_.size() < kMaxConversations;
}

uint32_t BrowserHost::Connect(std::string_view service, std::string_view topic) {
  // Service and topic names compare without case; anything else gets 0.
  const bool served = std::any_of(services_.begin(), services_.end(), [&](const std::string& s) {
    return platform::text::EqualsNoCase(s, service);
  });
  if (!served) return 0;
  Topic t;
  if (platform::text::EqualsNoCase(topic, "www_GetWindowInfo")) {
    t = Topic::kWindowInfo;
  } else if (platform::text::EqualsNoCase(topic, "WWW_Activate")) {
    t = Topic::kActivate;
  } else if (platform::text::EqualsNoCase(topic, "www_OpenUrl")) {
    t = Topic::kOpenUrl;
  } else {
    return 0;
  }
  if (!MakeRoom()) return 0;
  uint32_t id = next_conversation_++;
  // 0 marks failure, so the id skips it when the counter wraps.
  if (id == 0) id = next_conversation_++;
  conversations_[id] = {t, std::chrono::steady_clock::now()};
  return id;
}

bool BrowserHost::Disconnect(uint32_t conversation) { return conversations_.erase(conversation); }

std::optional<std::string> BrowserHost::Request(uint32_t conversation, std::string_view item) {
  auto it = conversations_.find(conversation);
  if (it == conversations_.end()) return std::nullopt;
  // Any request marks the conversation as used, even one that is refused.
  it->second.used = std::chrono::steady_clock::now();
  if (it->second.topic != Topic::kWindowInfo || item != "-1") return std::nullopt;
  const Window* w = Find(ActiveWindow());
  if (!w) return std::nullopt;
  return "\"" + w->page.address + "\",\"" + w->page.title + "\"";
}

bool BrowserHost::Execute(uint32_t conversation, std::string_view command) {
  auto it = conversations_.find(conversation);
  // refuse_commands_ fails every command before the conversation is touched.
  if (it == conversations_.end() || refuse_commands_) return false;
  it->second.used = std::chrono::steady_clock::now();
  switch (it->second.topic) {
    case Topic::kWindowInfo:
      return false;
    case Topic::kActivate: {
      // "-1" fronts the active window; anything else must be a whole decimal handle of a browser
      // window.
      if (command == "-1") return SetForeground(ActiveWindow());
      int64_t handle = 0;
      const auto [end, ec] = std::from_chars(command.data(), command.data() + command.size(), handle);
      return ec == std::errc() && end == command.data() + command.size() && Find(handle) &&
             SetForeground(handle);
    }
    case Topic::kOpenUrl: {
      // A target PageFor cannot resolve, or a full tree, gives false.
      const std::optional<PageSpec> page = PageFor(command);
      return page && OpenWindow(*page) != 0;
    }
  }
  return false;
}

}  // namespace browser
