/*
 * Drives one conversion: the theme, numbering and styles parts are loaded into the context, a
 * CDocxDocument walks the main part's root and writes the body text, the font-table part then
 * refines the fonts the walk collected, and last the header (colour and font tables, settings and
 * page words) is built and inserted before the body. The font-table part is read only after the
 * walk because it touches only fonts already collected, and the header comes last because its font
 * table lists them.
 */
#include "document.h"

#include "context.h"
#include "fonts.h"
#include "styles_part.h"
#include "platform/text/rtf_escape.h"

namespace papyrin {

// The theme and numbering parts are optional: one that is missing or does not load is skipped and
// the conversion goes on.
bool LoadRelatedParts(CDocxContext& ctx) {
  if (LoadRelatedPart(ctx, FindRelationshipTarget(ctx, kRelTheme), ctx.m_pThemeDoc)) {
    const XmlNode* doc = ctx.m_pThemeDoc.DocumentNode();
    ReadXPathText(doc, "/a:theme/a:themeElements/a:fontScheme/a:majorFont/a:latin/@typeface",
                  ctx.m_sMajorFont);
    ReadXPathText(doc, "/a:theme/a:themeElements/a:fontScheme/a:minorFont/a:latin/@typeface",
                  ctx.m_sMinorFont);
  }
  if (LoadRelatedPart(ctx, FindRelationshipTarget(ctx, kRelNumbering), ctx.m_pNumberingDoc)) {
    LoadNumbering(ctx);
  }
  // A package without a styles part is valid: its styles are empty. One
  // that is there but does not parse is damaged.
  const std::string styles = FindRelationshipTarget(ctx, kRelStyles);
  // An empty target, no zip handle, or a target the zip does not hold all count as "no styles
  // part" and succeed with empty styles.
  if (styles.empty() || ctx.m_Package.m_hZip == nullptr || !ctx.m_Package.m_hZip->HasEntry(styles)) {
    return true;
  }
  // The only failure of this step: a styles entry that exists but does not load.
  if (!LoadRelatedPart(ctx, styles, ctx.m_pStylesDoc)) return false;
  LoadStylesPart(ctx);
  return true;
}

namespace {

// A header word and its text. The text comes from the package and stays as
// written (no number conversion), escaped so that it can not end the word's
// group or add words of its own.
void AppendWord(std::string& out, const char* word, const std::string& text) {
  // An empty text writes neither the word nor a value, so a bare word such as "\paperw" with no
  // number is never written.
  if (text.empty()) return;
  out += word;
  platform::text::AppendRtfCp1252(out, text);
}

}  // namespace

bool CDocxDocument::ReadElement(const std::string&, const XmlNode*, std::string&, CDocxContext&,
                                bool& descend) {
  // Declining with descend set makes ReadNamed walk the root's children at depth 1, where the
  // factory can create paragraphs, tables and other body objects for them.
  descend = true;
  return false;
}

int CDocxDocument::Convert(const DocxPackage& package, std::string& output, size_t max_output) {
  CDocxContext ctx(package);
  ctx.m_nMaxOutput = max_output;
  output.clear();
  failure_.clear();
  // The message takes the styles document's own error, or the zip's last error when the styles
  // document recorded none.
  if (!LoadRelatedParts(ctx)) {
    const std::string& error = ctx.m_pStylesDoc.LastError();
    failure_ = "the styles part does not load: " +
               (error.empty() && package.m_hZip != nullptr ? package.m_hZip->LastError() : error);
    return -1;
  }
  const XmlNode* root = package.m_pMainDoc == nullptr ? nullptr : package.m_pMainDoc->Root();
  if (root == nullptr) {
    failure_ = "the main part has no root element";
    return -1;
  }
  // The body is written into output first; the header, built below, is inserted at offset 0
  // afterwards.
  ReadChildren(root, output, ctx);
  LoadFontTablePart(ctx);

  // Both stay empty without a settings part, which leaves "\viewscale" and "\deftab" out of the
  // header.
  std::string zoom, tab;
  XmlDocument settings;
  if (LoadRelatedPart(ctx, FindRelationshipTarget(ctx, kRelSettings), settings)) {
    ReadXPathText(settings.DocumentNode(), "w:settings/w:zoom/@w:percent", zoom);
    ReadXPathText(settings.DocumentNode(), "w:settings/w:defaultTabStop/@w:val", tab);
  }
  const XmlNode* size = SelectSingleNode(root, "w:body/w:sectPr/w:pgSz");
  const XmlNode* margins = SelectSingleNode(root, "w:body/w:sectPr/w:pgMar");

  std::string header = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033\\nofeaturethrottle1\\htmautsp\r\n";
  ctx.WriteColorTable(header);
  ctx.WriteFontTable(header);
  AppendWord(header, "\\viewscale", zoom);
  AppendWord(header, "\\deftab", tab);
  AppendWord(header, "\\paperw", AttrText(size, "w:w"));
  AppendWord(header, "\\paperh", AttrText(size, "w:h"));
  AppendWord(header, "\\margl", AttrText(margins, "w:left"));
  AppendWord(header, "\\margt", AttrText(margins, "w:top"));
  AppendWord(header, "\\margr", AttrText(margins, "w:right"));
  AppendWord(header, "\\margb", AttrText(margins, "w:bottom"));
  header += "\\jexpand\\viewkind1\\uc1\\pard \r\n";
  output.insert(0, header);
  output += "}\r\n";
  return 0;
}

}  // namespace papyrin
