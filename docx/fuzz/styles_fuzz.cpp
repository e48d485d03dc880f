// Fuzz target: a styles part and a theme (the input split at the first NUL
// byte) through the styles reader: load, resolve w:basedOn chains, the
// style of every properties node of the part, and writing the results.
#include <cstddef>
#include <cstdint>
#include <string>

#include "context.h"
#include "styles_part.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace papyrin;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // Everything before the first NUL is the styles part, and what follows it is the theme. For
  // example, "A\0B" gives styles "A" and theme "B". Without a NUL the theme is empty.
  const size_t split = input.find('\0');
  const std::string_view styles = input.substr(0, split);
  const std::string_view theme = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

  DocxPackage package;
  CDocxContext ctx(package);
  XmlDocument theme_doc;
  // A theme that does not load only leaves the major and minor font names as they were; the styles
  // are still read.
  if (LoadXmlPart(theme, theme_doc) != nullptr) {
    ReadXPathText(theme_doc.DocumentNode(), "/a:theme/a:themeElements/a:fontScheme/a:majorFont/a:latin/@typeface",
                  ctx.m_sMajorFont);
    ReadXPathText(theme_doc.DocumentNode(), "/a:theme/a:themeElements/a:fontScheme/a:minorFont/a:latin/@typeface",
                  ctx.m_sMinorFont);
  }
  if (LoadXmlPart(styles, ctx.m_pStylesDoc) == nullptr) return 0;
  // This bounds the kept styles at the memory of 2000 CStyle objects, so ChargeDefinition throws
  // ConversionLimit well before the fuzzer runs out of memory. Such an input ends here.
  ctx.m_nMaxDefinitionBytes = 2000 * sizeof(CStyle);
  try {
    LoadStylesPart(ctx);
  } catch (const ConversionLimit&) {
    return 0;
  }

  std::string out;
  for (const XmlNode* node : SelectNodes(ctx.m_pStylesDoc.DocumentNode(), "/w:styles/w:style")) {
    for (const char* kind : {"paragraph", "run", "table"}) {
      // Every style element is read as each of the three kinds. props is null when the element has
      // no such child, and it is passed on as it is.
      const XmlNode* props = SelectSingleNode(node, kind[0] == 'p' ? "w:pPr" : kind[0] == 'r' ? "w:rPr" : "w:tblPr");
      std::unique_ptr<CStyle> style = StyleForNode(ctx, props, kind);
      style->WriteRtf(out, ctx);
      style->m_RunStyle.WriteRtf(out, ctx);
      style->m_Borders.WriteRtf(out, ctx);
      style->m_Shading.WriteRtf(out, ctx);
    }
    // Clearing per style keeps the output from growing across the whole part.
    out.clear();
  }
  for (const auto& entry : ctx.m_StylesById) {
    CStyle written;
    written.SetDefaults();
    CStyle d;
    // d is built by Merge from a style holding the defaults and the defined style, then written,
    // so every kept definition goes through the writers.
    d.Merge(&written, entry.second.get());
    d.WriteRtf(out, ctx);
    d.m_RunStyle.WriteRtf(out, ctx);
    out.clear();
  }
  ctx.WriteColorTable(out);
  ctx.WriteFontTable(out);
  return 0;
}
