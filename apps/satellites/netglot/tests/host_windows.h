// The browser's windows of an in-process host, for the web translator's
// tests.
#pragma once

#include "browser/browser_host.h"
#include "netglot/window_path.h"

namespace netglot::test {

// Forwards each BrowserWindows call to an in-process BrowserHost, so tests drive the window search
// and shell windows with no real browser. The host is held by reference and must outlive this
// object.
class HostWindows final : public BrowserWindows {
 public:
  explicit HostWindows(browser::BrowserHost& host) : host_(host) {}
  std::optional<browser::WindowTree> Windows() override { return host_.Tree(); }
  // Registered messages go out with both extra parameters 0.
  std::optional<int64_t> Send(int64_t window, const std::string& message) override {
    return host_.SendRegisteredMessage(window, message, 0, 0);
  }
  std::string ForegroundClass() override { return host_.ForegroundClass(); }
  std::optional<std::vector<browser::ShellWindow>> ShellWindows() override {
    return host_.ShellWindows();
  }

 private:
  browser::BrowserHost& host_;
};

}  // namespace netglot::test
