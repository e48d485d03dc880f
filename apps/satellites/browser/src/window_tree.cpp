/*
 * Keeps a tree of window records keyed by handle in nodes_, where each entry holds its node and an
 * ordered list of child handles. The constructor creates the desktop entry, and Remove refuses to
 * remove it. Add appends a child to the end of its parent's list and takes increasing handles from
 * next_handle_, while Remove deletes a whole subtree. The query methods answer 0 or an empty
 * string for unknown handles. Nodes lists the tree in pre-order from the desktop, which is the
 * order FromNodes accepts, so a tree can be rebuilt from its own listing.
 */
#include "browser/window_tree.h"

#include <algorithm>

namespace browser {

// Handles are handed out from just above the desktop's, so Add never gives out the desktop's
// handle; the desktop's parent is 0, the same value the queries give for "none".
WindowTree::WindowTree() : next_handle_(kDesktopWindow + 1) {
  nodes_[kDesktopWindow].node = {kDesktopWindow, 0, "#32769", ""};
}

int64_t WindowTree::Add(int64_t parent, std::string class_name, std::string title) {
  auto it = nodes_.find(parent);
  // Gives 0 when the parent is unknown or the tree already holds kMaxWindows entries, the desktop
  // counted among them.
  if (it == nodes_.end() || nodes_.size() >= kMaxWindows) return 0;
  const int64_t handle = next_handle_++;
  // Appending keeps children in creation order, so FirstChild gives the oldest child and
  // NextSibling walks on from there.
  it->second.children.push_back(handle);
  nodes_[handle].node = {handle, parent, std::move(class_name), std::move(title)};
  return handle;
}

bool WindowTree::Remove(int64_t handle) {
  auto it = nodes_.find(handle);
  // The desktop is the root every listing starts from, so it is never removed.
  if (it == nodes_.end() || handle == kDesktopWindow) return false;
  auto& siblings = nodes_[it->second.node.parent].children;
  // The handle is unlinked from its parent first; every entry erased below lies inside the removed
  // subtree, so no other child list names it.
  siblings.erase(std::find(siblings.begin(), siblings.end(), handle));
  // Iterative, so a deep tree cannot exhaust the stack.
  std::vector<int64_t> doomed{handle};
  while (!doomed.empty()) {
    const int64_t h = doomed.back();
    doomed.pop_back();
    auto found = nodes_.find(h);
    // The children are queued before their parent's entry is erased, because erasing destroys the
    // list they are read from.
    doomed.insert(doomed.end(), found->second.children.begin(), found->second.children.end());
    nodes_.erase(found);
  }
  return true;
}

int64_t WindowTree::Parent(int64_t handle) const {
  auto it = nodes_.find(handle);
  return it == nodes_.end() ? 0 : it->second.node.parent;
}

int64_t WindowTree::FirstChild(int64_t handle) const {
  auto it = nodes_.find(handle);
  return it == nodes_.end() || it->second.children.empty() ? 0 : it->second.children.front();
}

int64_t WindowTree::NextSibling(int64_t handle) const {
  auto it = nodes_.find(handle);
  // The desktop has no parent list, so it has no siblings.
  if (it == nodes_.end() || handle == kDesktopWindow) return 0;
  const auto& siblings = nodes_.at(it->second.node.parent).children;
  auto pos = std::find(siblings.begin(), siblings.end(), handle);
  // Steps past the handle's own position: the last child gives 0.
  return ++pos == siblings.end() ? 0 : *pos;
}

std::string WindowTree::ClassName(int64_t handle) const {
  auto it = nodes_.find(handle);
  return it == nodes_.end() ? std::string() : it->second.node.class_name;
}

std::string WindowTree::Title(int64_t handle) const {
  auto it = nodes_.find(handle);
  return it == nodes_.end() ? std::string() : it->second.node.title;
}

bool WindowTree::SetTitle(int64_t handle, std::string title) {
  auto it = nodes_.find(handle);
  if (it == nodes_.end()) return false;
  it->second.node.title = std::move(title);
  return true;
}

std::vector<WindowNode> WindowTree::Nodes() const {
  std::vector<WindowNode> out;
  out.reserve(nodes_.size());
  std::vector<int64_t> todo{kDesktopWindow};
  while (!todo.empty()) {
    const Entry& e = nodes_.at(todo.back());
    todo.pop_back();
    out.push_back(e.node);
    // Children are pushed in reverse so they pop in list order, which gives pre-order; for
    // desktop→{A, C} and A→{B} the listing is desktop, A, B, C.
    todo.insert(todo.end(), e.children.rbegin(), e.children.rend());
  }
  return out;
}

std::optional<WindowTree> WindowTree::FromNodes(const std::vector<WindowNode>& nodes) {
  // The listing must start with the desktop at parent 0 and stay within kMaxWindows.
  if (nodes.empty() || nodes.size() > kMaxWindows || nodes[0].handle != kDesktopWindow ||
      nodes[0].parent != 0) {
    return std::nullopt;
  }
  WindowTree tree;
  tree.nodes_[kDesktopWindow].node = nodes[0];
  int64_t highest = kDesktopWindow;
  for (size_t i = 1; i < nodes.size(); ++i) {
    const WindowNode& n = nodes[i];
    auto parent = tree.nodes_.find(n.parent);
    // Each node's parent must already have been added, so a parent always comes before its
    // children. A handle of 0 or below is refused, and so is a handle that is already present.
    if (n.handle <= 0 || parent == tree.nodes_.end() || tree.nodes_.count(n.handle)) {
      return std::nullopt;
    }
    parent->second.children.push_back(n.handle);
    tree.nodes_[n.handle].node = n;
    highest = std::max(highest, n.handle);
  }
  // Later Add calls start above every rebuilt handle, so they cannot collide with one.
  tree.next_handle_ = highest + 1;
  return tree;
}

}  // namespace browser
