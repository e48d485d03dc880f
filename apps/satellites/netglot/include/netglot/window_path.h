// Finding a window by its path in a window tree, and handing the browser's
// translation toolbar the translation.
//
// A path is a list of elements, one per level below the desktop. A window
// matches element i when "[" + its class name + "]" occurs in the element;
// an element that begins with "{" further needs a non-empty window title
// with which the element's text after the "{" begins. The walk is depth
// first with backtracking to siblings; it never goes deeper than
// kMaxPathLevels, so its cost stays bounded by the tree's size.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "browser/browser_channel.h"
#include "browser/window_tree.h"

namespace netglot {

inline constexpr size_t kMaxPathLevels = 200;
inline constexpr size_t kMaxClassChars = 1020;

// The window of the last element when every element matched, else 0.
int64_t FindWindowByPath(const browser::WindowTree& tree, const std::vector<std::string>& elements);

// The path of the browser's translation toolbar.
std::vector<std::string> ToolbarPath();

// What FindBrowserToolbar needs of the browser: its window tree and a
// message sent to one of its windows (the browser stand-in's channel in the
// program, an in-process host in tests).
class BrowserWindows {
 public:
  virtual ~BrowserWindows() = default;
  virtual std::optional<browser::WindowTree> Windows() = 0;
  virtual std::optional<int64_t> Send(int64_t window, const std::string& message) = 0;
  // The class name of the foreground window; empty when unknown.
  virtual std::string ForegroundClass() = 0;
  // The shell-window collection; nullopt when it cannot be had.
  virtual std::optional<std::vector<browser::ShellWindow>> ShellWindows() = 0;
};

// Looks for the toolbar and sends it "WM_TRD_FROM_TRDBAR" (0, 0), waiting
// for it; true when it was found, whatever it answered.
bool FindBrowserToolbar(BrowserWindows& browser);

}  // namespace netglot

namespace netglot {

// The browser stand-in's windows, what a real browser's windows become on
// this desktop.
class StandInWindows final : public BrowserWindows {
 public:
  std::optional<browser::WindowTree> Windows() override { return channel_.Windows(); }
  std::optional<int64_t> Send(int64_t window, const std::string& message) override {
    return channel_.SendRegisteredMessage(window, message, 0, 0);
  }
  std::string ForegroundClass() override { return channel_.ForegroundClass(); }
  std::optional<std::vector<browser::ShellWindow>> ShellWindows() override {
    return channel_.ShellWindows();
  }

 private:
  browser::BrowserChannel channel_;
};

}  // namespace netglot
