// The XML parts of a package and the readers every model object uses.
//
// Parts are parsed by libxml2 into a tree: no network, no entity
// substitution, no DTD loading, the default depth limit (256 levels, which
// also bounds the recursion of the model walk), a bounded number of nodes,
// and a part holding a DOCTYPE is refused. White space is kept, so the text
// of w:t stays whole. The bytes are decoded first (xml_text.h).
//
// Names are qualified names ("w:p", "a:latin", "Relationship"), but the
// prefix stands for a namespace, not for the text a producer wrote: after the
// parse every namespace the converter knows carries its usual prefix,
// whatever the part bound it to (xml_names.h), so "w:p" matches a paragraph
// written "ns0:p" or in a default namespace, and never an element of another
// namespace that a part happened to bind to "w". Prefixes of namespaces the
// converter does not know stay as written. Text nodes are named "#text",
// comments "#comment", CDATA sections "#cdata-section".
//
// Values read from attributes become Windows-1252 (a character that code
// page lacks becomes "?"); ReadAttrTextW keeps UTF-16 for body text.
#pragma once

#include <libxml/tree.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace papyrin {

// A node of a loaded part: an element, a text or comment node, the document
// node, or (as a selector result) an attribute. Owned by its XmlDocument.
using XmlNode = xmlNode;

// The unset value of every integer the model reads.
inline constexpr int32_t kUnset = -5000000;

// One parsed XML part. Move-only; owns its tree.
class XmlDocument {
 public:
  XmlDocument() = default;
  ~XmlDocument();
  XmlDocument(XmlDocument&& other) noexcept;
  XmlDocument& operator=(XmlDocument&& other) noexcept;
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // True when a part was parsed into this document.
  bool IsLoaded() const { return doc_ != nullptr; }
  // The document node (paths starting at the root element's name are
  // evaluated from here); null when nothing is loaded.
  const XmlNode* DocumentNode() const { return reinterpret_cast<const XmlNode*>(doc_); }
  // The root element, or null.
  const XmlNode* Root() const;
  // Drops the tree.
  void Reset();

  // Why the last Load failed; empty after a success.
  const std::string& LastError() const { return error_; }
  // The nodes the last load built (elements, attributes, texts, comments),
  // also when it stopped at its allowance.
  uint64_t NodeCount() const { return nodes_; }
  // True when the last load stopped because it reached its node allowance.
  bool NodeLimitReached() const { return node_limit_; }

 private:
  friend const XmlNode* LoadXmlPart(std::string_view text, XmlDocument& doc, uint64_t max_nodes);
  xmlDoc* doc_ = nullptr;
  std::string error_;
  uint64_t nodes_ = 0;
  bool node_limit_ = false;
};

// The node allowance of a part parsed on its own (the package layer gives
// parts of a package what is left of the package's allowance).
inline constexpr uint64_t kDefaultMaxXmlNodes = 1000000;

// LoadXmlPart: decodes the bytes (DecodePartText), parses them, stopping
// once more than `max_nodes` nodes were built, and gives the known
// namespaces their prefixes (NormalizeNames). Returns the root element, or
// null (with doc.LastError() set).
const XmlNode* LoadXmlPart(std::string_view text, XmlDocument& doc,
                           uint64_t max_nodes = kDefaultMaxXmlNodes);

// True when the node's qualified name is `qname` (no allocation).
bool NodeIs(const XmlNode* node, std::string_view qname);

// The first child element of that qualified name, or null.
const XmlNode* FirstChildNamed(const XmlNode* node, std::string_view qname);

// The qualified name of a node; empty for no node.
std::string GetNodeName(const XmlNode* node);

// The node's value: an attribute's value, a text or comment node's text, the
// concatenated text of an element's descendants. UTF-8.
std::string NodeTextUtf8(const XmlNode* node);

// The first node `path` selects from `node`, or null. Paths: a leading "/"
// starts at the document node, steps are joined by "/", "//" selects among
// descendants, "." is the node itself, a step may carry one predicate
// [@qname="literal"] (or '...'), "*" matches any element and "w:*" any
// element of that prefix, and a final
// "@qname" selects an attribute.
const XmlNode* SelectSingleNode(const XmlNode* node, std::string_view path);

// Every node `path` selects, in document order.
std::vector<const XmlNode*> SelectNodes(const XmlNode* node, std::string_view path);

// The named attribute node of an element, or null.
const XmlNode* FindAttribute(const XmlNode* element, std::string_view qname);

// The value readers. Each sets its out value and returns true when the
// value is present; when absent the out value is empty, unset (kUnset) or 2.
bool ReadXPathText(const XmlNode* node, std::string_view path, std::string& text);
bool ReadXPathInt(const XmlNode* node, std::string_view path, int32_t& value);
bool ReadAttrText(const XmlNode* node, std::string_view name, std::string& text);
bool ReadAttrTextW(const XmlNode* node, std::string_view name, std::u16string& text);
bool ReadAttrInt(const XmlNode* node, std::string_view name, int32_t& value);
bool ReadAttrHex(const XmlNode* node, std::string_view name, int32_t& value);
bool ReadAttrOnOff(const XmlNode* node, std::string_view name, int32_t& value);

// Conveniences over the readers for the common "value or default" use.
std::string AttrText(const XmlNode* node, std::string_view name);
std::string XPathText(const XmlNode* node, std::string_view path);

// Decimal conversion as the C library's atoi (leading blanks, a sign, digits
// up to the first other character, 0 for none), clamped to 32 bits.
int32_t ParseDecimal(std::string_view text);

}  // namespace papyrin
