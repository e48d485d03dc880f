#include "xml_names.h"

#include <cstring>
#include <string>

namespace papyrin {
namespace {

struct KnownNamespace {
  const char* prefix;  // null: written without a prefix
  const char* uri;
};

// The namespaces the converter reads, with the prefix it writes their names
// with; the strict forms of the main ones read as the transitional ones.
constexpr KnownNamespace kKnown[] = {
    {"w", "http://schemas.openxmlformats.org/wordprocessingml/2006/main"},
    {"w", "http://purl.oclc.org/ooxml/wordprocessingml/main"},
    {"r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
    {"r", "http://purl.oclc.org/ooxml/officeDocument/relationships"},
    {"a", "http://schemas.openxmlformats.org/drawingml/2006/main"},
    {"a", "http://purl.oclc.org/ooxml/drawingml/main"},
    {"wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
    {"pic", "http://schemas.openxmlformats.org/drawingml/2006/picture"},
    {"m", "http://schemas.openxmlformats.org/officeDocument/2006/math"},
    {"m", "http://purl.oclc.org/ooxml/officeDocument/math"},
    {"v", "urn:schemas-microsoft-com:vml"},
    {"o", "urn:schemas-microsoft-com:office:office"},
    {"w10", "urn:schemas-microsoft-com:office:word"},
    {"mc", "http://schemas.openxmlformats.org/markup-compatibility/2006"},
    {nullptr, "http://schemas.openxmlformats.org/package/2006/content-types"},
    {nullptr, "http://schemas.openxmlformats.org/package/2006/relationships"},
};

constexpr const char* kMarkupCompatibility = "http://schemas.openxmlformats.org/markup-compatibility/2006";

const KnownNamespace* FindKnown(const xmlChar* uri) {
  if (uri == nullptr) return nullptr;
  const char* text = reinterpret_cast<const char*>(uri);
  for (const KnownNamespace& known : kKnown) {
    if (std::strcmp(known.uri, text) == 0) return &known;
  }
  return nullptr;
}

bool IsConverterPrefix(const xmlChar* prefix) {
  if (prefix == nullptr) return false;
  for (const KnownNamespace& known : kKnown) {
    if (known.prefix != nullptr && std::strcmp(known.prefix, reinterpret_cast<const char*>(prefix)) == 0) {
      return true;
    }
  }
  return false;
}

void SetPrefix(xmlNs* ns, const char* prefix) {
  if (ns->prefix != nullptr && prefix != nullptr &&
      std::strcmp(reinterpret_cast<const char*>(ns->prefix), prefix) == 0) {
    return;
  }
  // libxml2 owns declaration prefixes as separate allocations.
  if (ns->prefix != nullptr) xmlFree(const_cast<xmlChar*>(ns->prefix));
  ns->prefix = prefix == nullptr ? nullptr : xmlStrdup(reinterpret_cast<const xmlChar*>(prefix));
}

// The element's own declarations take the converter's prefixes.
void RenameDeclarations(xmlNode* element) {
  for (xmlNs* ns = element->nsDef; ns != nullptr; ns = ns->next) {
    if (ns->href == nullptr || ns->href[0] == 0) continue;
    if (const KnownNamespace* known = FindKnown(ns->href)) {
      SetPrefix(ns, known->prefix);
    } else if (IsConverterPrefix(ns->prefix)) {
      // "#" never starts a prefix of a well-formed part.
      SetPrefix(ns, ("#" + std::string(reinterpret_cast<const char*>(ns->prefix))).c_str());
    }
  }
}

bool IsMarkupCompatibility(const xmlNode* node, const char* local) {
  return node->type == XML_ELEMENT_NODE && node->ns != nullptr && node->ns->href != nullptr &&
         std::strcmp(reinterpret_cast<const char*>(node->ns->href), kMarkupCompatibility) == 0 &&
         std::strcmp(reinterpret_cast<const char*>(node->name), local) == 0;
}

// True when every prefix of the choice's Requires is bound, where the
// choice stands, to a namespace the converter knows. Runs before any
// declaration above the choice is renamed, so the prefixes are the part's.
bool ChoiceIsUnderstood(xmlDoc* doc, xmlNode* choice) {
  xmlChar* requires_ = xmlGetNoNsProp(choice, reinterpret_cast<const xmlChar*>("Requires"));
  if (requires_ == nullptr) return false;
  const std::string list(reinterpret_cast<const char*>(requires_));
  xmlFree(requires_);
  size_t i = 0;
  while (i < list.size()) {
    const size_t start = list.find_first_not_of(" \t\r\n", i);
    if (start == std::string::npos) break;
    size_t end = list.find_first_of(" \t\r\n", start);
    if (end == std::string::npos) end = list.size();
    const std::string prefix = list.substr(start, end - start);
    const xmlNs* ns = xmlSearchNs(doc, choice, reinterpret_cast<const xmlChar*>(prefix.c_str()));
    if (ns == nullptr || FindKnown(ns->href) == nullptr) return false;
    i = end;
  }
  return true;
}

void ChooseBranch(xmlDoc* doc, xmlNode* alternate) {
  xmlNode* chosen = nullptr;
  xmlNode* fallback = nullptr;
  for (xmlNode* child = alternate->children; child != nullptr; child = child->next) {
    if (chosen == nullptr && IsMarkupCompatibility(child, "Choice") && ChoiceIsUnderstood(doc, child)) {
      chosen = child;
    } else if (fallback == nullptr && IsMarkupCompatibility(child, "Fallback")) {
      fallback = child;
    }
  }
  if (chosen == nullptr) chosen = fallback;
  for (xmlNode* child = alternate->children; child != nullptr;) {
    xmlNode* next = child->next;
    if (child != chosen) {
      xmlUnlinkNode(child);
      xmlFreeNode(child);
    }
    child = next;
  }
}

}  // namespace

// An iterative walk (parts nest up to the parser's depth limit): branches
// are chosen on the way down, declarations renamed on the way up, so a
// choice's Requires is read while the prefixes above it are still the
// part's own.
void NormalizeNames(xmlDoc* doc) {
  xmlNode* node = doc == nullptr ? nullptr : xmlDocGetRootElement(doc);
  while (node != nullptr) {
    if (node->type == XML_ELEMENT_NODE) {
      if (IsMarkupCompatibility(node, "AlternateContent")) ChooseBranch(doc, node);
      if (node->children != nullptr) {
        node = node->children;
        continue;
      }
    }
    while (node != nullptr) {
      if (node->type == XML_ELEMENT_NODE) RenameDeclarations(node);
      if (node->next != nullptr) {
        node = node->next;
        break;
      }
      node = node->parent;
      if (node != nullptr && node->type != XML_ELEMENT_NODE) node = nullptr;
    }
  }
}

}  // namespace papyrin
