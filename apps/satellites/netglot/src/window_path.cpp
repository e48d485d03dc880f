// The window path search and the toolbar hand-over.

#include "netglot/window_path.h"

namespace netglot {
namespace {

// The window's class name, cut to kMaxClassChars, must appear in brackets anywhere in the element.
// An element starting with '{' also needs a non-empty title that the text after '{' begins with,
// so title "VlmIETrdBar" matches "{VlmIETrdBar}[ToolbarWindow32]".
bool Matches(const browser::WindowTree& tree, int64_t window, const std::string& element) {
  std::string name = tree.ClassName(window);
  if (name.size() > kMaxClassChars) name.resize(kMaxClassChars);
  if (element.find("[" + name + "]") == std::string::npos) return false;
  if (!element.empty() && element[0] == '{') {
    const std::string title = tree.Title(window);
    if (title.empty() || element.compare(1, title.size(), title) != 0) return false;
  }
  return true;
}

}  // namespace

// Depth-first search from the desktop's children. A window matching the element for its level is
// pushed, and its children are searched for the next element. When a level runs out, the search
// resumes at the next sibling of the last pushed window. Returns the window matching the last
// element, or 0 when none does or a match would pass kMaxPathLevels levels.
int64_t FindWindowByPath(const browser::WindowTree& tree, const std::vector<std::string>& elements) {
  if (elements.empty()) return 0;
  std::vector<int64_t> matched;  // one window per level matched so far
  int64_t current = tree.FirstChild(browser::kDesktopWindow);
  for (;;) {
    if (current == 0) {
      if (matched.empty()) return 0;
      current = tree.NextSibling(matched.back());
      matched.pop_back();
      continue;
    }
    if (Matches(tree, current, elements[matched.size()])) {
      if (matched.size() >= kMaxPathLevels) return 0;
      matched.push_back(current);
      if (matched.size() == elements.size()) return current;
      current = tree.FirstChild(current);
    } else {
      current = tree.NextSibling(current);
    }
  }
}

std::vector<std::string> ToolbarPath() {
  return {"[IEFrame]", "[WorkerW]", "[ReBarWindow32]", "{VlmIETrdBar}[ToolbarWindow32]"};
}

bool FindBrowserToolbar(BrowserWindows& browser) {
  const auto tree = browser.Windows();
  if (!tree) return false;
  const int64_t toolbar = FindWindowByPath(*tree, ToolbarPath());
  if (toolbar == 0) return false;
  // Send's result is not checked, so true means the toolbar was found and the message sent to it.
  browser.Send(toolbar, "WM_TRD_FROM_TRDBAR");
  return true;
}

}  // namespace netglot
