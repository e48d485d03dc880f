// Fuzz target: the bytes of one XML part through the XML layer: parse, the
// selector over the paths the converter uses, and the value readers on
// every element.
#include <cstddef>
#include <cstdint>
#include <string>

#include "context.h"
#include "fonts.h"
#include "par_props.h"
#include "xml.h"

namespace {

// Walks the siblings and, depth first, their children, calling every attribute reader on each
// element. The budget is one counter shared by the whole recursion and lowered once per node, so
// at most 100000 nodes are visited in total, however deep or wide the tree is.
void ReadAll(const papyrin::XmlNode* node, int& budget) {
  using namespace papyrin;
  for (; node != nullptr && budget > 0; node = node->next, --budget) {
    std::string text;
    std::u16string wide;
    // The readers' results are not checked; only that they run on any input matters.
    int32_t value;
    GetNodeName(node);
    ReadAttrText(node, "w:val", text);
    ReadAttrTextW(node, "w:val", wide);
    ReadAttrInt(node, "w:val", value);
    ReadAttrHex(node, "w:char", value);
    ReadAttrOnOff(node, "w:val", value);
    CColor::Parse(text);
    ReadAll(node->children, budget);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace papyrin;
  XmlDocument doc;
  const XmlNode* root = LoadXmlPart(std::string_view(reinterpret_cast<const char*>(data), size), doc);
  // Input that does not parse ends the run.
  if (root == nullptr) return 0;
  // The paths cover the absolute, relative, descendant, predicate, wildcard and self forms.
  static const char* const kPaths[] = {
      "/w:styles/w:style", "w:body/w:sectPr/w:pgSz/@w:w", ".//w:t", "//w:p/w:r",
      "w:pPr/w:pStyle/@w:val", "/a:theme/a:themeElements/a:fontScheme/a:majorFont/a:latin/@typeface",
      "Relationships/Relationship[@Type=\"x\"]/@Target", "w:*/@w:val", "*", "."};
  std::string text;
  for (const char* path : kPaths) {
    // Each path runs from the document node and again from the root element, since an absolute and
    // a relative path select differently from each.
    SelectNodes(doc.DocumentNode(), path);
    SelectNodes(root, path);
    ReadXPathText(root, path, text);
  }
  // The same budget carries over into the property loop below. ReadAll lowers it first, so a part
  // of 300 nodes leaves 99700 for that loop.
  int budget = 100000;
  ReadAll(root, budget);

  // The property readers, each walking every element of the part.
  DocxPackage package;
  CDocxContext ctx(package);
  std::string out;
  for (const XmlNode* node : SelectNodes(root, ".//*")) {
    CRtfFont font("F");
    CParSpacing spacing;
    CShading shading(CShading::kParagraph);
    CBorders borders;
    CVAlign align;
    // Fresh objects for each element, so no state read from one element carries over to the next.
    CDocxObject* objects[] = {&font, &spacing, &shading, &borders, &align};
    for (CDocxObject* object : objects) {
      object->ReadChildren(node, out, ctx);
      object->WriteRtf(out, ctx);
    }
    font.WriteEntry(1, out, ctx);
    // Clearing per element keeps the output bounded.
    out.clear();
    if (--budget <= 0) break;
  }
  // The two tables now hold whatever fonts and colours the property readers added.
  ctx.WriteColorTable(out);
  ctx.WriteFontTable(out);
  return 0;
}
