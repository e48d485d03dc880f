/*
 * Reads and writes a tab-indented outline. Each line that is not empty and does not start with
 * "//" is a node: its leading tabs give its depth, its first tab-separated field its kind, and the
 * rest its items, with backslash escapes for tab, newline, CR, backslash and NUL. ParseOutline
 * checks each node against rules that say where a kind may stand and how many items it takes, then
 * builds the tree under a root whose kind stays empty. WriteOutline turns a tree back into lines.
 * Helpers read numeric items, pick children by kind and address nodes by 1-based dotted paths such
 * as "2.1".
 */
#include "office_hosts/memory/outline.h"

#include <charconv>

#include "office_hosts/memory/fixture.h"

namespace office_hosts::memory {
namespace {

// An unknown kind as an error shows it: a line of any length stays a short
// message.
std::string Shown(const std::string& kind) {
  // A 100-character kind, for example, shows as its first 40 characters followed by "...".
  constexpr size_t kShownChars = 40;
  return kind.size() <= kShownChars ? kind : kind.substr(0, kShownChars) + "...";
}

// Fails on an unknown escape such as "\x" or on a backslash at the end; `out` is cleared first and
// may hold part of the text after a failure.
bool Unescape(std::string_view text, std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return false;
    switch (text[i]) {
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case '\\':
        out += '\\';
        break;
      case '0':
        out += '\0';
        break;
      default:
        return false;
    }
  }
  return true;
}

// Writes the five characters Unescape knows as escapes, so "a<TAB>b" becomes the four characters
// a, backslash, t, b; every other byte is copied as is.
std::string Escape(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\0':
        out += "\\0";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Whether `kind` is one of the blank-separated words of `list`.
bool Listed(std::string_view list, std::string_view kind) {
  // For Listed("mail meeting", "meeting"), "mail" fails, "mail " is removed, and "meeting" then
  // matches as the last word through substr(0, npos). An empty list matches nothing, and a double
  // blank yields an empty word that matches an empty kind.
  while (!list.empty()) {
    const size_t blank = list.find(' ');
    if (list.substr(0, blank) == kind) return true;
    if (blank == std::string_view::npos) break;
    list.remove_prefix(blank + 1);
  }
  return false;
}

// Writes the node's tabs, its kind and its escaped items, then its children one tab deeper, in
// preorder; the kind is not escaped.
void WriteNode(const OutlineNode& node, size_t depth, std::vector<std::string>& lines) {
  std::string line(depth, '\t');
  line += node.kind;
  for (const auto& item : node.items) line += "\t" + Escape(item);
  lines.push_back(std::move(line));
  for (const auto& child : node.children) WriteNode(*child, depth + 1, lines);
}

}  // namespace

const std::string& OutlineNode::item(size_t index) const {
  // A missing item reads as an empty string; the static keeps the returned reference valid.
  static const std::string kNone;
  return index < items.size() ? items[index] : kNone;
}

OutlineNode& OutlineNode::Add(std::string kind, std::vector<std::string> items) {
  // Children are held by unique_ptr, so the returned reference and other node pointers stay valid
  // when later children are added.
  auto node = std::make_unique<OutlineNode>();
  node->kind = std::move(kind);
  node->items = std::move(items);
  children.push_back(std::move(node));
  return *children.back();
}

bool ParseOutline(std::string_view name, const std::vector<std::string>& lines,
                  std::span<const OutlineRule> rules, OutlineNode& root, std::string* error) {
  // Only the children are cleared; the root's own kind and items stay, and pointers into the old
  // tree no longer hold.
  root.children.clear();
  // The open nodes from the root down; path[d] holds the nodes at depth d - 1.
  std::vector<OutlineNode*> path{&root};
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    // Only lines that start with "//" at column 0 are skipped; a tab-indented "//" is read as a
    // node.
    if (line.empty() || line.starts_with("//")) continue;
    const size_t depth = line.find_first_not_of('\t');
    const auto fail = [&](const std::string& why) {
      *error = FixtureError(name, i + 1, why);
      return false;
    };
    if (depth == std::string_view::npos) return fail("a line of tabs alone");
    if (depth >= kMaxOutlineDepth) return fail("nested deeper than " + std::to_string(kMaxOutlineDepth));
    // `path` holds the root plus one entry for each open level, so a line may go at most one tab
    // deeper than the line before. After a top-level node, `path` has 2 entries, so depth 0 or 1
    // passes and depth 2 fails.
    if (depth >= path.size()) return fail("indented more than one tab below the line before");
    // Dropping the deeper entries closes those nodes, so this line's parent is the last open node
    // one level up.
    path.resize(depth + 1);
    OutlineNode& parent = *path.back();
    line.remove_prefix(depth);
    auto node = std::make_unique<OutlineNode>();
    node->line = i + 1;
    // The line is split on raw tabs before unescaping, so an escaped \t stays inside its field; a
    // trailing tab gives an empty last item.
    for (bool first = true;; first = false) {
      const size_t tab = line.find('\t');
      std::string text;
      if (!Unescape(line.substr(0, tab), text)) return fail("an unknown escape or a lone backslash");
      if (first) {
        node->kind = std::move(text);
      } else {
        node->items.push_back(std::move(text));
      }
      if (tab == std::string_view::npos) break;
      line.remove_prefix(tab + 1);
    }
    const OutlineRule* rule = nullptr;
    // A rule with no parents allows only the top level; otherwise the parent's kind must be in its
    // list. When several rules match, the last one wins.
    for (const auto& r : rules) {
      const bool here = r.parents.empty() ? &parent == &root : Listed(r.parents, parent.kind);
      if (r.kind == node->kind && here) rule = &r;
    }
    if (rule == nullptr) {
      return fail("\"" + Shown(node->kind) + "\" cannot stand " +
                  (parent.kind.empty() ? std::string("at the top") : "under \"" + parent.kind + "\""));
    }
    // Both limits are inclusive.
    if (node->items.size() < rule->min_items || node->items.size() > rule->max_items) {
      return fail("\"" + node->kind + "\" takes " + std::to_string(rule->min_items) + " to " +
                  std::to_string(rule->max_items) + " items");
    }
    parent.children.push_back(std::move(node));
    // The new node becomes the open node one level deeper, so the next line may nest under it.
    path.push_back(parent.children.back().get());
  }
  return true;
}

std::vector<std::string> WriteOutline(const OutlineNode& root) {
  std::vector<std::string> lines;
  // The root's own kind and items are not written, and its children start at depth 0.
  for (const auto& child : root.children) WriteNode(*child, 0, lines);
  return lines;
}

bool OutlineNumber(const OutlineNode& node, size_t index, int32_t low, int32_t high, int32_t& value,
                   std::string* why) {
  // The whole item must be a decimal integer within [low, high]. An empty item, a leading '+' or a
  // space, trailing text and overflow all fail, and `why` must not be null.
  const std::string& text = node.item(index);
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
    *why =
        node.kind + " takes a number from " + std::to_string(low) + " to " + std::to_string(high);
    return false;
  }
  return true;
}

std::vector<OutlineNode*> OutlineChildren(const OutlineNode& parent, std::string_view kinds) {
  std::vector<OutlineNode*> out;
  for (const auto& child : parent.children) {
    // The matching children keep the parent's order.
    if (Listed(kinds, child->kind)) out.push_back(child.get());
  }
  return out;
}

// Paths count from 1: "2.1" is the first child of the second child. An empty path, an empty part
// as in "1..2", 0, or a number past the child count all give null.
OutlineNode* OutlineAt(const OutlineNode& parent, std::string_view path) {
  const OutlineNode* node = &parent;
  while (true) {
    const size_t dot = path.find('.');
    const std::string_view part = path.substr(0, dot);
    size_t index = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
    if (part.empty() || ec != std::errc() || end != part.data() + part.size() || index < 1 ||
        index > node->children.size()) {
      return nullptr;
    }
    node = node->children[index - 1].get();
    // The const_cast hands the caller a mutable node of the tree it passed as const.
    if (dot == std::string_view::npos) return const_cast<OutlineNode*>(node);
    path.remove_prefix(dot + 1);
  }
}

// A depth-first search that gives the path OutlineAt takes, such as "2.1"; it is empty when `node`
// is not below `parent`, and also when `node` is `parent` itself.
std::string OutlinePath(const OutlineNode& parent, const OutlineNode* node) {
  for (size_t i = 0; i < parent.children.size(); ++i) {
    const OutlineNode* child = parent.children[i].get();
    if (child == node) return std::to_string(i + 1);
    const std::string below = OutlinePath(*child, node);
    if (!below.empty()) return std::to_string(i + 1) + "." + below;
  }
  return {};
}

}  // namespace office_hosts::memory
