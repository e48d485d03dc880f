// The windows of a desktop as a tree of class names and titles: what a
// program walks to find another program's window by its path.
//
// Window handles are positive numbers, never reused within one tree; the
// desktop is kDesktopWindow and has no parent. Children keep the order in
// which they were added (the first child is the first added). Texts are
// Windows-1252.
//
// A tree is a value: the browser host keeps one, and a client of the browser
// stand-in rebuilds a copy from the nodes it is sent (FromNodes).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace browser {

inline constexpr int64_t kDesktopWindow = 1;
// A tree holds at most this many windows; Add fails beyond it.
inline constexpr size_t kMaxWindows = 4096;

struct WindowNode {
  int64_t handle = 0;
  int64_t parent = 0;  // 0 for the desktop
  std::string class_name;
  std::string title;
};

class WindowTree {
 public:
  WindowTree();

  // Adds a window below `parent` as its last child; 0 when the parent does
  // not exist or the tree is full.
  int64_t Add(int64_t parent, std::string class_name, std::string title);
  // Removes the window and everything below it (not the desktop).
  bool Remove(int64_t handle);

  bool IsWindow(int64_t handle) const { return nodes_.count(handle) != 0; }
  // 0 when there is none.
  int64_t Parent(int64_t handle) const;
  int64_t FirstChild(int64_t handle) const;
  int64_t NextSibling(int64_t handle) const;
  // Empty for a window that does not exist.
  std::string ClassName(int64_t handle) const;
  std::string Title(int64_t handle) const;
  bool SetTitle(int64_t handle, std::string title);
  size_t size() const { return nodes_.size(); }

  // Every window, parents before children, siblings in order.
  std::vector<WindowNode> Nodes() const;
  // The tree of `nodes` as Nodes() gives them: the first is the desktop and
  // every other names an earlier node as its parent; nullopt otherwise, or
  // beyond kMaxWindows.
  static std::optional<WindowTree> FromNodes(const std::vector<WindowNode>& nodes);

 private:
  struct Entry {
    WindowNode node;
    std::vector<int64_t> children;
  };
  int64_t next_handle_;
  std::map<int64_t, Entry> nodes_;
};

}  // namespace browser
