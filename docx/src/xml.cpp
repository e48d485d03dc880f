/*
 * Parses the XML parts of a document with libxml2 and answers the converter's questions about the
 * tree. LoadXmlPart feeds the decoded text to a push parser in chunks, with callbacks that count
 * every node against an allowance and stop at a DOCTYPE. After a parse, the names are normalized,
 * and the XmlDocument owns the tree and the error text. The lookups match prefixed names, and the
 * attribute and XPath readers turn values into Windows-1252 text, clamped integers, hex numbers or
 * on/off states. A lookup on a failed value either reports false or yields a marker value.
 */
#include "xml.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <mutex>

#include "platform/text/codec.h"
#include "xml_names.h"
#include "xml_text.h"

namespace papyrin {
namespace {

// UTF-8 to Windows-1252, without a second pass for the common all-ASCII
// names and values.
std::string Utf8ToCp1252(std::string_view text) {
  // Only a byte of 0x80 or more needs the real conversion; pure ASCII is returned as a plain copy.
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return platform::text::Utf8ToCp1252(text);
  }
  return std::string(text);
}

// XML_PARSE_NONET keeps the parser off the network, the two quiet flags keep messages out of the
// output, and XML_PARSE_IGNORE_ENC makes it take the fed bytes as they come, which ParseUtf8 hands
// it as UTF-8.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING |
                              XML_PARSE_IGNORE_ENC | XML_PARSE_COMPACT;

// The parser context's private state: a DOCTYPE met, and the nodes built
// against their allowance.
struct ParseState {
  bool doctype = false;
  bool over = false;
  // The running count, which may pass max_nodes by the amount of the call that went over.
  uint64_t nodes = 0;
  uint64_t max_nodes = 0;
};

// Valid only while ParseUtf8 has set _private to its own ParseState, that is, during a single
// parse.
ParseState& StateOf(void* ctx) {
  return *static_cast<ParseState*>(static_cast<xmlParserCtxtPtr>(ctx)->_private);
}

// Counts `n` nodes; past the allowance the parser stops (and the part is
// refused), so a small part that inflates to millions of nodes never gets
// its tree built.
bool Charge(void* ctx, uint64_t n) {
  // Once over, every later call still adds its count and returns false.
  ParseState& state = StateOf(ctx);
  state.nodes += n;
  if (state.nodes <= state.max_nodes) return true;
  state.over = true;
  xmlStopParser(static_cast<xmlParserCtxtPtr>(ctx));
  return false;
}

// Called by the parser at the start of a DOCTYPE: the part is refused there,
// before any declaration of its internal subset is read.
void RefuseDoctype(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
  StateOf(ctx).doctype = true;
  xmlStopParser(static_cast<xmlParserCtxtPtr>(ctx));
}

// The tree builder's callbacks, each charging what it builds: an element
// with its attributes, a text node (adjacent text joins the last one), a
// comment or processing instruction.
void CountedStartElement(void* ctx, const xmlChar* localname, const xmlChar* prefix,
                         const xmlChar* uri, int nb_namespaces, const xmlChar** namespaces,
                         int nb_attributes, int nb_defaulted, const xmlChar** attributes) {
  // An element with 3 attributes costs 4; a refused element is never added to the tree.
  if (!Charge(ctx, 1 + static_cast<uint64_t>(nb_attributes < 0 ? 0 : nb_attributes))) return;
  xmlSAX2StartElementNs(ctx, localname, prefix, uri, nb_namespaces, namespaces, nb_attributes,
                        nb_defaulted, attributes);
}

// Builds first, then charges only when a new last child appeared, so text that libxml2 merges into
// the previous text node costs nothing more.
template <void (*Build)(void*, const xmlChar*, int)>
void CountedText(void* ctx, const xmlChar* text, int length) {
  const xmlNode* parent = static_cast<xmlParserCtxtPtr>(ctx)->node;
  const xmlNode* last = parent == nullptr ? nullptr : parent->last;
  Build(ctx, text, length);
  if (parent != nullptr && parent->last != last) Charge(ctx, 1);
}

void CountedComment(void* ctx, const xmlChar* text) {
  if (Charge(ctx, 1)) xmlSAX2Comment(ctx, text);
}

void CountedInstruction(void* ctx, const xmlChar* target, const xmlChar* data) {
  if (Charge(ctx, 1)) xmlSAX2ProcessingInstruction(ctx, target, data);
}

// One parse of UTF-8 text; null on any error. The text is handed to the
// parser in chunks, so a part refused early costs only what was read of it
// (and large parts are never copied whole into the parser's own buffer).
xmlDoc* ParseUtf8(std::string_view text, uint64_t max_nodes, std::string& error, ParseState& state) {
  constexpr size_t kChunk = size_t{1} << 18;
  // No first bytes and no file name: all text arrives through xmlParseChunk below.
  xmlParserCtxtPtr ctxt = xmlCreatePushParserCtxt(nullptr, nullptr, nullptr, 0, nullptr);
  if (ctxt == nullptr) {
    error = "no memory for the XML parser";
    return nullptr;
  }
  xmlCtxtUseOptions(ctxt, kParseOptions);
  state.max_nodes = max_nodes;
  // Set before the first chunk, so every callback finds the state.
  ctxt->_private = &state;
  xmlSAXHandler* sax = ctxt->sax;
  // The internal-subset callback is the one the parser calls when it reaches a DOCTYPE.
  sax->internalSubset = RefuseDoctype;
  sax->startElementNs = CountedStartElement;
  sax->characters = CountedText<xmlSAX2Characters>;
  sax->ignorableWhitespace = CountedText<xmlSAX2Characters>;
  sax->cdataBlock = CountedText<xmlSAX2CDataBlock>;
  sax->comment = CountedComment;
  sax->processingInstruction = CountedInstruction;
  // Namespace errors leave a part well formed; only a fatal error, a DOCTYPE
  // or the allowance stops the feeding.
  auto going = [&] { return ctxt->wellFormed && !state.over && !state.doctype; };
  // With kChunk at 262144 bytes, a 600000-byte part goes in as 262144, 262144 and 75712 bytes; the
  // int cast never exceeds kChunk.
  for (size_t at = 0; at < text.size() && going(); at += kChunk) {
    xmlParseChunk(ctxt, text.data() + at, static_cast<int>(std::min(kChunk, text.size() - at)), 0);
  }
  // The terminating call runs only when nothing has stopped the parse.
  if (going()) xmlParseChunk(ctxt, nullptr, 0, 1);
  xmlDoc* doc = ctxt->myDoc;
  // Takes the tree out of the context, so from here it is either freed below or returned to the
  // caller.
  ctxt->myDoc = nullptr;
  // A DOCTYPE can also surface only as a subset on the tree; such a tree counts as a DOCTYPE
  // refusal unless malformed input or the allowance already explains the failure.
  if (doc != nullptr && (!ctxt->wellFormed || state.doctype || state.over || doc->intSubset != nullptr ||
                         doc->extSubset != nullptr)) {
    if (ctxt->wellFormed && !state.over) state.doctype = true;
    xmlFreeDoc(doc);
    doc = nullptr;
  }
  // One reason is reported, in this order: allowance, DOCTYPE, parse error.
  if (state.over) {
    error = "part refused: its XML passes " + std::to_string(max_nodes) +
            " nodes (elements, attributes and texts)";
  } else if (state.doctype) {
    error = "part refused: it holds a DOCTYPE";
  } else if (doc == nullptr) {
    // libxml2's last message is appended without its trailing newlines.
    const xmlError* last = xmlCtxtGetLastError(ctxt);
    error = "XML part does not parse";
    if (last != nullptr && last->message != nullptr) {
      error += ": ";
      error += last->message;
      while (!error.empty() && error.back() == '\n') error.pop_back();
    }
  }
  xmlFreeParserCtxt(ctxt);
  return doc;
}

// Compares a node or attribute name (with its namespace prefix) to a
// qualified name.
bool NameMatches(const xmlNs* ns, const xmlChar* name, std::string_view qname) {
  // With a prefix, "w:p" matches prefix "w" and local name "p"; a name without a prefix (no
  // namespace or a default one) must equal the whole qname, so "w:p" never matches it.
  if (name == nullptr) return false;
  const char* local = reinterpret_cast<const char*>(name);
  if (ns != nullptr && ns->prefix != nullptr) {
    const char* prefix = reinterpret_cast<const char*>(ns->prefix);
    const size_t plen = std::strlen(prefix);
    if (qname.size() <= plen || qname[plen] != ':' || qname.compare(0, plen, prefix) != 0) {
      return false;
    }
    return qname.substr(plen + 1) == local;
  }
  return qname == local;
}

// Joins the text and CDATA of all descendants in document order; comments and processing
// instructions add nothing.
void AppendText(const xmlNode* node, std::string& out) {
  for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
    if (child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE) {
      if (child->content != nullptr) out += reinterpret_cast<const char*>(child->content);
    } else if (child->type == XML_ELEMENT_NODE) {
      AppendText(child, out);
    }
  }
}

}  // namespace

XmlDocument::~XmlDocument() { Reset(); }

// The source gives up its tree, so only one object frees it.
XmlDocument::XmlDocument(XmlDocument&& other) noexcept
    : doc_(other.doc_), error_(std::move(other.error_)), nodes_(other.nodes_), node_limit_(other.node_limit_) {
  other.doc_ = nullptr;
}

XmlDocument& XmlDocument::operator=(XmlDocument&& other) noexcept {
  if (this != &other) {
    // This object's own tree is freed before it takes the other's.
    Reset();
    doc_ = other.doc_;
    error_ = std::move(other.error_);
    nodes_ = other.nodes_;
    node_limit_ = other.node_limit_;
    other.doc_ = nullptr;
  }
  return *this;
}

void XmlDocument::Reset() {
  if (doc_ != nullptr) xmlFreeDoc(doc_);
  doc_ = nullptr;
}

const XmlNode* XmlDocument::Root() const {
  return doc_ == nullptr ? nullptr : xmlDocGetRootElement(doc_);
}

const XmlNode* LoadXmlPart(std::string_view text, XmlDocument& doc, uint64_t max_nodes) {
  // The parser's global tables are set up once per process, before any
  // thread parses.
  static std::once_flag init;
  // xmlInitParser runs once per process, whichever thread parses first.
  std::call_once(init, [] { xmlInitParser(); });
  doc.Reset();
  doc.error_.clear();
  ParseState state;
  std::string decoded;
  // The result of DecodePartText is parsed as UTF-8; `decoded` stays alive until ParseUtf8
  // returns.
  doc.doc_ = ParseUtf8(DecodePartText(text, decoded), max_nodes, doc.error_, state);
  // The count and the allowance flag are kept even when the parse failed.
  doc.nodes_ = state.nodes;
  doc.node_limit_ = state.over;
  if (doc.doc_ == nullptr) return nullptr;
  // Runs before the root is handed out, so every lookup sees the normalized names.
  NormalizeNames(doc.doc_);
  const XmlNode* root = doc.Root();
  // A tree without a root element still counts as a failure: the error is set and null is
  // returned.
  if (root == nullptr) doc.error_ = "XML part has no root element";
  return root;
}

// Elements and attributes compare by prefix and local name; other nodes compare by their
// pseudo-name, such as "#text".
bool NodeIs(const XmlNode* node, std::string_view qname) {
  if (node == nullptr) return false;
  switch (node->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
      return NameMatches(node->ns, node->name, qname);
    default:
      return GetNodeName(node) == qname;
  }
}

// Looks only at direct element children and returns the first one that matches.
const XmlNode* FirstChildNamed(const XmlNode* node, std::string_view qname) {
  if (node == nullptr) return nullptr;
  for (const XmlNode* child = node->children; child != nullptr; child = child->next) {
    if (child->type == XML_ELEMENT_NODE && NodeIs(child, qname)) return child;
  }
  return nullptr;
}

std::string GetNodeName(const XmlNode* node) {
  if (node == nullptr) return {};
  switch (node->type) {
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE: {
      std::string name;
      if (node->ns != nullptr && node->ns->prefix != nullptr) {
        name = reinterpret_cast<const char*>(node->ns->prefix);
        name += ':';
      }
      if (node->name != nullptr) name += reinterpret_cast<const char*>(node->name);
      // Non-ASCII names come back in Windows-1252, like every value read from attributes.
      return Utf8ToCp1252(name);
    }
    case XML_TEXT_NODE: return "#text";
    case XML_CDATA_SECTION_NODE: return "#cdata-section";
    case XML_COMMENT_NODE: return "#comment";
    case XML_DOCUMENT_NODE: return "#document";
    // A processing instruction's target is returned without conversion.
    case XML_PI_NODE: return node->name ? reinterpret_cast<const char*>(node->name) : "";
    default: return "#other";
  }
}

// Text, CDATA and comment nodes give their own content; elements and attributes give the joined
// text of their children, in UTF-8.
std::string NodeTextUtf8(const XmlNode* node) {
  std::string out;
  if (node == nullptr) return out;
  if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE ||
      node->type == XML_COMMENT_NODE) {
    if (node->content != nullptr) out = reinterpret_cast<const char*>(node->content);
    return out;
  }
  if (node->type == XML_ELEMENT_NODE || node->type == XML_ATTRIBUTE_NODE) AppendText(node, out);
  return out;
}

const XmlNode* FindAttribute(const XmlNode* element, std::string_view qname) {
  if (element == nullptr || element->type != XML_ELEMENT_NODE) return nullptr;
  for (const xmlAttr* attr = element->properties; attr != nullptr; attr = attr->next) {
    if (NameMatches(attr->ns, attr->name, qname)) return reinterpret_cast<const XmlNode*>(attr);
  }
  return nullptr;
}

// Skips blanks, reads a sign and digits, and stops at the first non-digit: "12px" gives 12 and ""
// gives 0. The magnitude is capped at 2^31, so "-99999999999" gives INT32_MIN and "99999999999"
// gives INT32_MAX.
int32_t ParseDecimal(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > int64_t{INT32_MAX} + 1) value = int64_t{INT32_MAX} + 1;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) value = INT32_MAX;
  return static_cast<int32_t>(value);
}

bool ReadXPathText(const XmlNode* node, std::string_view path, std::string& text) {
  text.clear();
  // Returns true with empty text when the path selects an element.
  const XmlNode* found = node == nullptr ? nullptr : SelectSingleNode(node, path);
  if (found == nullptr) return false;
  // An element has no value of its own; attributes and text nodes do.
  if (found->type != XML_ELEMENT_NODE) text = Utf8ToCp1252(NodeTextUtf8(found));
  return true;
}

bool ReadXPathInt(const XmlNode* node, std::string_view path, int32_t& value) {
  std::string text;
  if (!ReadXPathText(node, path, text)) {
    // A missing value reads as kUnset; a present one that holds no number reads as 0.
    value = kUnset;
    return false;
  }
  value = ParseDecimal(text);
  return true;
}

bool ReadAttrText(const XmlNode* node, std::string_view name, std::string& text) {
  text.clear();
  const XmlNode* attr = FindAttribute(node, name);
  if (attr == nullptr) return false;
  text = Utf8ToCp1252(NodeTextUtf8(attr));
  return true;
}

bool ReadAttrTextW(const XmlNode* node, std::string_view name, std::u16string& text) {
  text.clear();
  const XmlNode* attr = FindAttribute(node, name);
  if (attr == nullptr) return false;
  text = platform::text::Utf8ToUtf16(NodeTextUtf8(attr));
  return true;
}

bool ReadAttrInt(const XmlNode* node, std::string_view name, int32_t& value) {
  std::string text;
  if (!ReadAttrText(node, name, text)) {
    value = kUnset;
    return false;
  }
  value = ParseDecimal(text);
  return true;
}

// Reads hex digits up to the first other character ("FF00x" gives 0xFF00). A ninth significant
// digit would pass 31 bits, so "80000000" caps at 0x7FFFFFFF after its seventh digit.
bool ReadAttrHex(const XmlNode* node, std::string_view name, int32_t& value) {
  std::string text;
  if (!ReadAttrText(node, name, text)) {
    value = kUnset;
    return false;
  }
  uint32_t number = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else break;
    if (number > 0x7FFFFFF) {  // the next digit would pass 31 bits: stay at the top
      number = 0x7FFFFFFF;
      break;
    }
    number = number * 16 + static_cast<uint32_t>(digit);
  }
  value = static_cast<int32_t>(number);
  return true;
}

// Case is ignored; an absent attribute gives 2 and false, while an unrecognised word gives 2 and
// true.
bool ReadAttrOnOff(const XmlNode* node, std::string_view name, int32_t& value) {
  std::string text;
  if (!ReadAttrText(node, name, text)) {
    value = 2;
    return false;
  }
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (text == "1" || text == "on" || text == "true") value = 1;
  else if (text == "0" || text == "off" || text == "false") value = 0;
  else value = 2;
  return true;
}

// Absent and empty attributes both give "", so the two cannot be told apart here.
std::string AttrText(const XmlNode* node, std::string_view name) {
  std::string text;
  ReadAttrText(node, name, text);
  return text;
}

std::string XPathText(const XmlNode* node, std::string_view path) {
  std::string text;
  ReadXPathText(node, path, text);
  return text;
}

}  // namespace papyrin
