// Fuzz target: a DOCX package's ZIP bytes through the package layer: open,
// content types, main part, relationships. Every refusal must be clean and
// memory must stay within the package limits.
#include <cstddef>
#include <cstdint>
#include <string>

#include "context.h"
#include "package.h"
#include "parts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace papyrin;
  PackageLimits limits;
  limits.max_part_bytes = 4u << 20;  // keep the fuzzer's memory small
  limits.max_total_bytes = 16u << 20;
  std::string error;
  auto zip = ZipPackage::OpenBuffer(std::string_view(reinterpret_cast<const char*>(data), size),
                                    &error, limits);
  if (zip == nullptr) return 0;
  XmlDocument types;
  if (!LoadPackagePart(*zip, "[Content_Types].xml", types)) return 0;
  std::string main_name = XPathText(
      types.DocumentNode(),
      "/Types/Override[@ContentType=\"application/vnd.openxmlformats-officedocument."
      "wordprocessingml.document.main+xml\"]/@PartName");
  if (main_name.empty()) main_name = "/word/document.xml";
  XmlDocument main_doc, rels;
  LoadPackagePart(*zip, main_name, main_doc);
  LoadPackagePart(*zip, "/word/_rels/document.xml.rels", rels);
  DocxPackage package;
  package.m_hZip = zip.get();
  package.m_sFolder = "/word/";
  package.m_pMainDoc = &main_doc;
  package.m_pRels = &rels;
  CDocxContext ctx(package);
  try {
    for (std::string_view type : {kRelStyles, kRelTheme, kRelNumbering, kRelFontTable, kRelSettings}) {
      XmlDocument part;
      LoadRelatedPart(ctx, FindRelationshipTarget(ctx, type), part);
    }
  } catch (const ConversionLimit&) {
    // a bound of the package reached: the conversion would fail cleanly
  }
  FindRelationshipTargetById(ctx, "rId1");
  return 0;
}
