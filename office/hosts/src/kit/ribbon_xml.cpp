/*
 * Parses an add-in's ribbon XML with libxml2's push parser into a RibbonMarkup. The root's onLoad
 * and loadImage are kept, and then every element with a non-empty id, in document order, with its
 * tag, image and on…/get… attributes. A SAX hook stops the parser at a DOCTYPE. The document is
 * taken from the context before the context is freed, the result is decided, and the document is
 * freed on every path.
 */
#include "ribbon_xml.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>

#include <cstring>

#include "platform/text/codec.h"

namespace office_hosts::memory {
namespace {

// NONET keeps the parser off the network; NOERROR and NOWARNING only silence libxml's printing,
// and the last error is still read from the context below.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// Reaches RefuseDoctype through ctxt->_private, since the SAX callback gets only the parser
// context.
struct ParseState {
  bool doctype = false;
};

// Installed as the SAX internalSubset handler: a DOCTYPE sets the flag and stops the parser before
// its declarations are read.
void RefuseDoctype(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
  auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
  static_cast<ParseState*>(ctxt->_private)->doctype = true;
  xmlStopParser(ctxt);
}

// A null value becomes an empty string; any other value is converted from UTF-8 to Windows-1252.
std::string Text(const xmlChar* utf8) {
  return utf8 == nullptr ? std::string() : platform::text::Utf8ToCp1252(reinterpret_cast<const char*>(utf8));
}

// Walks the siblings in order and each element before its children, so controls come out in
// document order; text and comment nodes are skipped, and the recursion goes as deep as the
// nesting.
bool Walk(const xmlNode* node, RibbonMarkup& markup, std::string& error) {
  for (; node != nullptr; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    RibbonControl control;
    for (const xmlAttr* a = node->properties; a != nullptr; a = a->next) {
      const char* name = reinterpret_cast<const char*>(a->name);
      xmlChar* value = xmlNodeGetContent(reinterpret_cast<const xmlNode*>(a));
      std::string text = Text(value);
      xmlFree(value);
      if (std::strcmp(name, "id") == 0) {
        control.id = std::move(text);
      } else if (std::strcmp(name, "tag") == 0) {
        control.tag = std::move(text);
      } else if (std::strcmp(name, "image") == 0) {
        control.image = std::move(text);
      } else if (const std::string_view n(name); n.starts_with("on") || n.starts_with("get")) {
        control.callbacks.emplace_back(name, std::move(text));
      }
    }
    // An element without an id is not recorded, but its children are still walked.
    if (!control.id.empty()) {
      // The limit is checked before the push, so at most kMaxRibbonControls are kept and the one
      // past it fails the whole read.
      if (markup.controls.size() >= kMaxRibbonControls) {
        error = "the ribbon holds more than " + std::to_string(kMaxRibbonControls) + " controls";
        return false;
      }
      markup.controls.push_back(std::move(control));
    }
    if (!Walk(node->children, markup, error)) return false;
  }
  return true;
}

}  // namespace

bool ReadRibbonXml(std::string_view xml, RibbonMarkup& markup, std::string* error) {
  // The markup is reset first; after a failure it may still hold what was read before the failure.
  markup = {};
  // Checked before a parser exists; the limit also keeps the int cast in xmlParseChunk in range.
  if (xml.size() > kMaxRibbonXmlBytes) {
    *error = "the ribbon XML is larger than " + std::to_string(kMaxRibbonXmlBytes) + " bytes";
    return false;
  }
  xmlInitParser();
  xmlParserCtxtPtr ctxt = xmlCreatePushParserCtxt(nullptr, nullptr, nullptr, 0, nullptr);
  if (ctxt == nullptr) {
    *error = "no memory for the XML parser";
    return false;
  }
  ParseState state;
  xmlCtxtUseOptions(ctxt, kParseOptions);
  ctxt->_private = &state;
  ctxt->sax->internalSubset = RefuseDoctype;
  // The whole text goes in one chunk, with terminate set to 1.
  xmlParseChunk(ctxt, xml.data(), static_cast<int>(xml.size()), 1);
  xmlDoc* doc = ctxt->myDoc;
  // Detaches the document so that it is freed here, at the end, on every path.
  ctxt->myDoc = nullptr;
  const bool well_formed = ctxt->wellFormed != 0;
  std::string parse_error;
  // The error text is read before the context is freed, with libxml's trailing newlines removed.
  if (const xmlError* last = xmlCtxtGetLastError(ctxt); last != nullptr && last->message != nullptr) {
    parse_error = last->message;
    while (!parse_error.empty() && parse_error.back() == '\n') parse_error.pop_back();
  }
  xmlFreeParserCtxt(ctxt);

  bool ok = false;
  // The DOCTYPE check comes first, so its message wins over the parse failure that stopping the
  // parser causes; subsets found on the document are refused too.
  if (state.doctype || (doc != nullptr && (doc->intSubset != nullptr || doc->extSubset != nullptr))) {
    *error = "the ribbon XML holds a DOCTYPE";
  } else if (!well_formed || doc == nullptr) {
    *error = "the ribbon XML does not parse" + (parse_error.empty() ? "" : ": " + parse_error);
  } else if (const xmlNode* root = xmlDocGetRootElement(doc);
             root == nullptr || std::strcmp(reinterpret_cast<const char*>(root->name), "customUI") != 0) {
    *error = "the ribbon XML's root is not customUI";
  } else {
    // The root's attributes are read here only: Walk starts at the root's children, so customUI is
    // never a control, even when it has an id.
    for (const xmlAttr* a = root->properties; a != nullptr; a = a->next) {
      xmlChar* value = xmlNodeGetContent(reinterpret_cast<const xmlNode*>(a));
      if (std::strcmp(reinterpret_cast<const char*>(a->name), "onLoad") == 0) markup.on_load = Text(value);
      if (std::strcmp(reinterpret_cast<const char*>(a->name), "loadImage") == 0) {
        markup.load_image = Text(value);
      }
      xmlFree(value);
    }
    ok = Walk(root->children, markup, *error);
  }
  if (doc != nullptr) xmlFreeDoc(doc);
  return ok;
}

}  // namespace office_hosts::memory
