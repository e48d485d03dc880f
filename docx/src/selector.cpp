// The path selector over a parsed part (see xml.h for the paths it takes).
// Paths are the converter's own constants and formatted ids, so an unusual
// path simply selects nothing.
#include <vector>

#include "xml.h"

namespace papyrin {
namespace {

enum class Axis { kChild, kDescendant, kSelf, kAttribute };

struct Step {
  Axis axis = Axis::kChild;
  std::string_view name;        // qualified name or "*"
  std::string_view pred_name;   // predicate attribute, empty for none
  std::string_view pred_value;  // predicate literal
};

// Splits a path into steps; false for a path this selector does not take.
bool ParsePath(std::string_view path, bool& absolute, std::vector<Step>& steps) {
  absolute = false;
  size_t i = 0;
  if (!path.empty() && path[0] == '/') {
    absolute = true;
    i = 1;
  }
  bool descendant = false;
  if (absolute && i < path.size() && path[i] == '/') {
    descendant = true;
    ++i;
  }
  while (i < path.size()) {
    Step step;
    size_t end = i;
    // A step ends at the next "/" outside a predicate.
    bool in_literal = false;
    char quote = 0;
    for (; end < path.size(); ++end) {
      const char c = path[end];
      if (in_literal) {
        if (c == quote) in_literal = false;
      } else if (c == '"' || c == '\'') {
        in_literal = true;
        quote = c;
      } else if (c == '/') {
        break;
      }
    }
    std::string_view text = path.substr(i, end - i);
    if (text.empty()) return false;
    if (text == ".") {
      step.axis = Axis::kSelf;
    } else if (text[0] == '@') {
      if (end != path.size()) return false;  // an attribute ends the path
      step.axis = Axis::kAttribute;
      step.name = text.substr(1);
    } else {
      step.axis = descendant ? Axis::kDescendant : Axis::kChild;
      const size_t bracket = text.find('[');
      step.name = text.substr(0, bracket);
      if (bracket != std::string_view::npos) {
        // [@qname="literal"]
        std::string_view pred = text.substr(bracket);
        if (pred.size() < 7 || pred[1] != '@' || pred.back() != ']') return false;
        const size_t eq = pred.find('=');
        if (eq == std::string_view::npos || eq + 2 >= pred.size() - 1) return false;
        const char q = pred[eq + 1];
        if ((q != '"' && q != '\'') || pred[pred.size() - 2] != q) return false;
        step.pred_name = pred.substr(2, eq - 2);
        step.pred_value = pred.substr(eq + 2, pred.size() - eq - 4);
      }
      if (step.name.empty()) return false;
    }
    steps.push_back(step);
    descendant = false;
    i = end;
    if (i < path.size()) {
      ++i;  // the "/"
      if (i < path.size() && path[i] == '/') {
        descendant = true;
        ++i;
      }
      if (i >= path.size()) return false;  // a trailing "/"
    }
  }
  return !steps.empty() || absolute;
}

bool ElementMatches(const XmlNode* node, const Step& step) {
  if (node->type != XML_ELEMENT_NODE) return false;
  if (step.name.size() > 2 && step.name.ends_with(":*")) {
    // "w:*": any element of that prefix.
    const std::string_view prefix = step.name.substr(0, step.name.size() - 2);
    const char* own = node->ns != nullptr && node->ns->prefix != nullptr
                          ? reinterpret_cast<const char*>(node->ns->prefix)
                          : nullptr;
    if (own == nullptr || prefix != own) return false;
  } else if (step.name != "*" && !NodeIs(node, step.name)) {
    return false;
  }
  if (step.pred_name.empty()) return true;
  const XmlNode* attr = FindAttribute(node, step.pred_name);
  return attr != nullptr && NodeTextUtf8(attr) == step.pred_value;
}

// Walks the steps from `node` in document order; `emit` returns false to
// stop. Returns false once stopped.
template <class Emit>
bool Walk(const std::vector<Step>& steps, size_t index, const XmlNode* node, Emit& emit) {
  if (index == steps.size()) return emit(node);
  const Step& step = steps[index];
  switch (step.axis) {
    case Axis::kSelf:
      return Walk(steps, index + 1, node, emit);
    case Axis::kAttribute: {
      const XmlNode* attr = FindAttribute(node, step.name);
      return attr == nullptr || emit(attr);
    }
    case Axis::kChild:
      for (const XmlNode* child = node->children; child != nullptr; child = child->next) {
        if (ElementMatches(child, step) && !Walk(steps, index + 1, child, emit)) return false;
      }
      return true;
    case Axis::kDescendant: {
      // Iterative pre-order walk of the subtree below `node`.
      const XmlNode* current = node->children;
      while (current != nullptr) {
        if (ElementMatches(current, step) && !Walk(steps, index + 1, current, emit)) return false;
        if (current->type == XML_ELEMENT_NODE && current->children != nullptr) {
          current = current->children;
          continue;
        }
        while (current != nullptr && current->next == nullptr) {
          current = current->parent;
          if (current == node) current = nullptr;
        }
        if (current != nullptr) current = current->next;
      }
      return true;
    }
  }
  return true;
}

template <class Emit>
void Select(const XmlNode* node, std::string_view path, Emit&& emit) {
  if (node == nullptr) return;
  bool absolute = false;
  std::vector<Step> steps;
  if (!ParsePath(path, absolute, steps)) return;
  if (absolute) node = reinterpret_cast<const XmlNode*>(node->doc);
  if (node == nullptr) return;
  Walk(steps, 0, node, emit);
}

}  // namespace

const XmlNode* SelectSingleNode(const XmlNode* node, std::string_view path) {
  const XmlNode* found = nullptr;
  Select(node, path, [&](const XmlNode* n) {
    found = n;
    return false;
  });
  return found;
}

std::vector<const XmlNode*> SelectNodes(const XmlNode* node, std::string_view path) {
  std::vector<const XmlNode*> found;
  Select(node, path, [&](const XmlNode* n) {
    found.push_back(n);
    return true;
  });
  return found;
}

}  // namespace papyrin
