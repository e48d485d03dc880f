// The styles part: document defaults, inheritance, flattening, the style of
// a properties node, and merging.
#include <gtest/gtest.h>

#include "convert.h"
#include "document.h"
#include "docx_fixture.h"
#include "styles_part.h"

namespace papyrin {
namespace {

using testing::DocxBuilder;
using testing::PackageContext;
using testing::StylesXml;

// A context whose styles part holds `styles`, loaded as Convert loads it.
class StylesFixture {
 public:
  explicit StylesFixture(const std::string& styles, const std::string& theme = "")
      : pc_(Builder(styles, theme)) {
    EXPECT_TRUE(LoadRelatedParts(pc_.ctx()));
  }
  CDocxContext& ctx() { return pc_.ctx(); }
  CStyle* ById(const std::string& id) {
    auto found = ctx().m_StylesById.find(id);
    return found == ctx().m_StylesById.end() ? nullptr : found->second.get();
  }
  // StyleForNode of a properties fragment ("" for no node).
  std::unique_ptr<CStyle> ForNode(const std::string& xml, const std::string& kind) {
    if (xml.empty()) return StyleForNode(ctx(), nullptr, kind);
    const XmlNode* node = testing::LoadFragment(doc_, xml);
    return StyleForNode(ctx(), node, kind);
  }

 private:
  static DocxBuilder Builder(const std::string& styles, const std::string& theme) {
    DocxBuilder b = DocxBuilder::Minimal();
    b.Set("word/styles.xml", StylesXml(styles));
    if (!theme.empty()) b.Set("word/theme/theme1.xml", theme);
    return b;
  }
  PackageContext pc_;
  XmlDocument doc_;
};

const char* const kStyles =
    "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:asciiTheme=\"minorHAnsi\"/><w:sz w:val=\"22\"/>"
    "</w:rPr></w:rPrDefault><w:pPrDefault><w:pPr><w:spacing w:after=\"160\"/></w:pPr></w:pPrDefault>"
    "</w:docDefaults>"
    "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:pPr><w:ind w:left=\"720\"/>"
    "<w:tabs><w:tab w:val=\"left\" w:pos=\"1440\" w:leader=\"dot\"/></w:tabs></w:pPr>"
    "<w:rPr><w:color w:val=\"00FF00\"/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:basedOn w:val=\"Normal\"/>"
    "<w:pPr><w:contextualSpacing/><w:jc w:val=\"center\"/></w:pPr><w:rPr><w:b/></w:rPr></w:style>"
    "<w:style w:type=\"character\" w:styleId=\"Strong\"><w:rPr><w:highlight w:val=\"yellow\"/></w:rPr></w:style>"
    "<w:style w:type=\"\" w:default=\"1\" w:styleId=\"NoType\"><w:rPr><w:i/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"A\"><w:basedOn w:val=\"B\"/><w:rPr><w:b/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"B\"><w:basedOn w:val=\"A\"/><w:rPr><w:i/></w:rPr></w:style>"
    "<w:style w:type=\"paragraph\" w:styleId=\"C\"><w:basedOn w:val=\"Missing\"/><w:rPr><w:caps/></w:rPr></w:style>";

TEST(DocxStylesTest, DocumentDefaultsAndTheme) {
  StylesFixture f(kStyles, testing::ThemeXml("Cambria", "Calibri"));
  CDocxContext& ctx = f.ctx();
  ASSERT_NE(ctx.m_pCurrentStyle, nullptr);
  EXPECT_EQ(ctx.m_sMinorFont, "Calibri");
  EXPECT_EQ(ctx.m_pCurrentStyle->m_RunStyle.m_nSize, 22);
  EXPECT_EQ(ctx.m_pCurrentStyle->m_RunStyle.m_idxFont, ctx.FindFontByName("Calibri"));
  EXPECT_EQ(ctx.m_pCurrentStyle->m_ParSpacing.m_nAfter, 160);
  EXPECT_EQ(ctx.m_pCurrentStyle->m_ParSpacing.m_nBefore, 0);  // start-up default below
  EXPECT_EQ(ctx.m_StyleStack.size(), 2u);
}

TEST(DocxStylesTest, NodesGetTheirStyles) {
  StylesFixture f(kStyles);
  // No w:pStyle: the default paragraph style, then the direct properties.
  auto plain = f.ForNode("<w:pPr><w:jc w:val=\"right\"/></w:pPr>", "paragraph");
  EXPECT_EQ(plain->m_nLeft, 720);
  EXPECT_EQ(plain->m_sAlignment, "right");
  EXPECT_EQ(plain->m_sStyleNameUsed, "");
  EXPECT_EQ(f.ForNode("", "paragraph")->m_nLeft, 720);
  // A run without w:rStyle gets only its direct properties.
  auto run = f.ForNode("<w:rPr><w:i/></w:rPr>", "run");
  EXPECT_EQ(run->m_RunStyle.m_bItalic.m_nValue, 1);
  EXPECT_EQ(run->m_RunStyle.m_idxColor, kUnset);
  auto strong = f.ForNode("<w:rPr><w:rStyle w:val=\"Strong\"/></w:rPr>", "run");
  EXPECT_EQ(strong->m_RunStyle.m_idxHighlight, f.ctx().FindColorIndex("ffff00"));
  // Heading1 based on Normal flattens to bold with the left indent 720; a
  // direct w:ind w:left 0 wins.
  auto heading = f.ForNode("<w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr>", "paragraph");
  EXPECT_EQ(heading->m_sStyleNameUsed, "Heading1");
  EXPECT_EQ(heading->m_RunStyle.m_bBold.m_nValue, 1);
  EXPECT_EQ(heading->m_nLeft, 720);
  EXPECT_EQ(heading->m_sAlignment, "center");
  EXPECT_EQ(heading->m_nContextualSpacing, 1);
  auto direct = f.ForNode("<w:pPr><w:pStyle w:val=\"Heading1\"/><w:ind w:left=\"0\"/></w:pPr>", "paragraph");
  EXPECT_EQ(direct->m_nLeft, 0);
  // A style id naming no style falls back to the default of the kind.
  EXPECT_EQ(f.ForNode("<w:pPr><w:pStyle w:val=\"Nope\"/></w:pPr>", "paragraph")->m_nLeft, 720);
}

TEST(DocxStylesTest, ParagraphPropertyReading) {
  StylesFixture f("");
  struct Case {
    const char* xml;
    int32_t contextual, first, left, right, hanging;
  };
  const Case cases[] = {
      {"<w:pPr><w:contextualSpacing/></w:pPr>", 1, kUnset, kUnset, kUnset, kUnset},
      {"<w:pPr><w:contextualSpacing w:val=\"0\"/></w:pPr>", 0, kUnset, kUnset, kUnset, kUnset},
      {"<w:pPr><w:ind w:left=\"360\"/></w:pPr>", 2, kUnset, 360, kUnset, kUnset},
      {"<w:pPr><w:ind w:firstLine=\"1\" w:right=\"2\" w:hanging=\"3\"/></w:pPr>", 2, 1, kUnset, 2, 3},
  };
  for (const Case& c : cases) {
    auto s = f.ForNode(c.xml, "run");  // "run": no default style under the direct reading
    EXPECT_EQ(s->m_nContextualSpacing, c.contextual) << c.xml;
    EXPECT_EQ(s->m_nFirstLine, c.first) << c.xml;
    EXPECT_EQ(s->m_nLeft, c.left) << c.xml;
    EXPECT_EQ(s->m_nRight, c.right) << c.xml;
    EXPECT_EQ(s->m_nHanging, c.hanging) << c.xml;
  }
  // Inheriting w:ind w:left alone keeps the other indents.
  CStyle base;
  base.SetDefaults();
  base.m_nFirstLine = 100;
  base.InheritFrom(f.ForNode("<w:pPr><w:ind w:left=\"360\"/></w:pPr>", "run").get());
  EXPECT_EQ(base.m_nFirstLine, 100);
  EXPECT_EQ(base.m_nLeft, 360);
}

TEST(DocxStylesTest, TabStops) {
  StylesFixture f(kStyles);
  auto same = f.ForNode("<w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"1440\" w:leader=\"dot\"/></w:tabs></w:pPr>",
                        "paragraph");
  ASSERT_EQ(same->m_Tabs.size(), 1u);
  auto other = f.ForNode(
      "<w:pPr><w:tabs><w:tab w:val=\"left\" w:pos=\"1440\" w:leader=\"hyphen\"/></w:tabs></w:pPr>", "paragraph");
  ASSERT_EQ(other->m_Tabs.size(), 2u);
  EXPECT_EQ(other->m_Tabs[1].leader, "hyphen");
  // A w:tab outside w:pPr/w:tabs is no tab stop.
  EXPECT_TRUE(f.ForNode("<w:rPr><w:tab/></w:rPr>", "run")->m_Tabs.empty());
  // Many tab stops stay linear and unique.
  std::string many = "<w:pPr><w:tabs>";
  for (int i = 0; i < 3000; ++i) many += "<w:tab w:pos=\"" + std::to_string(i % 1500) + "\"/>";
  many += "</w:tabs></w:pPr>";
  CStyle merged;
  merged.InheritFrom(f.ForNode(many, "run").get());
  EXPECT_EQ(merged.m_Tabs.size(), 1500u);
  merged.InheritFrom(f.ForNode(many, "run").get());
  EXPECT_EQ(merged.m_Tabs.size(), 1500u);
}

TEST(DocxStylesTest, DefaultStylesAndChains) {
  StylesFixture f(kStyles);
  CDocxContext& ctx = f.ctx();
  // An empty w:type registers by id only; a default style is read twice.
  EXPECT_NE(f.ById("NoType"), nullptr);
  EXPECT_EQ(ctx.m_DefaultStyles.count(""), 0u);
  ASSERT_EQ(ctx.m_DefaultStyles.count("paragraph"), 1u);
  EXPECT_NE(ctx.m_DefaultStyles["paragraph"].get(), f.ById("Normal"));
  EXPECT_EQ(ctx.m_DefaultStyles["paragraph"]->m_nLeft, 720);
  // A looping chain ends; so does one through a missing style.
  CStyle* a = f.ById("A");
  CStyle* b = f.ById("B");
  ASSERT_TRUE(a && b);
  // A's chain is A, B and ends where B comes back to A: A takes B's italic
  // under its own bold; B stands alone.
  EXPECT_EQ(a->m_RunStyle.m_bBold.m_nValue, 1);
  EXPECT_EQ(a->m_RunStyle.m_bItalic.m_nValue, 1);
  EXPECT_EQ(b->m_RunStyle.m_bItalic.m_nValue, 1);
  EXPECT_EQ(b->m_RunStyle.m_bBold.m_nValue, 2);
  EXPECT_TRUE(a->m_sBasedOn.empty());
  EXPECT_TRUE(b->m_sBasedOn.empty());
  CStyle* c = f.ById("C");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->m_RunStyle.m_bAllCaps.m_nValue, 1);
  EXPECT_TRUE(c->m_sBasedOn.empty());
}

TEST(DocxStylesTest, LongChainsFlattenInLinearTime) {
  // 3,000 styles, each based on the next: every one ends up with the root's
  // left indent.
  std::string styles;
  const int n = 3000;
  for (int i = 0; i < n; ++i) {
    styles += "<w:style w:type=\"paragraph\" w:styleId=\"S" + std::to_string(i) + "\">";
    if (i + 1 < n) styles += "<w:basedOn w:val=\"S" + std::to_string(i + 1) + "\"/>";
    if (i + 1 == n) styles += "<w:pPr><w:ind w:left=\"99\"/></w:pPr>";
    styles += "</w:style>";
  }
  StylesFixture f(styles);
  EXPECT_EQ(f.ById("S0")->m_nLeft, 99);
  EXPECT_EQ(f.ById("S2345")->m_nLeft, 99);
}

TEST(DocxStylesTest, WhatKeptStylesCostIsBoundedNotTheirNumber) {
  // Documents copied between templates carry thousands of styles: they
  // convert. A conversion refuses only when what the kept styles cost passes
  // its bound.
  std::string styles;
  for (int i = 0; i < 12000; ++i) {
    styles += "<w:style w:type=\"paragraph\" w:styleId=\"S" + std::to_string(i) + "\"><w:rPr><w:b/></w:rPr></w:style>";
  }
  DocxBuilder b = DocxBuilder::Minimal();
  b.Set("word/styles.xml", StylesXml(styles));
  const std::string zip = b.Zip();
  std::string rtf, reason;
  EXPECT_EQ(testing::ConvertBytes(zip, rtf, &reason), 0) << reason;
  PackageLimits limits;
  limits.max_definition_bytes = 1000 * sizeof(CStyle);
  RtfResult* result = nullptr;
  EXPECT_EQ(ConvertBuffer(zip, &result, &reason, limits), -1);
  ASSERT_NE(result, nullptr);
  EXPECT_STREQ(result->text, "");
  EXPECT_NE(reason.find("styles and list definitions pass " + std::to_string(limits.max_definition_bytes) + " bytes"),
            std::string::npos)
      << reason;
  FreeRtf(result);
}

TEST(DocxStylesTest, MergeHoldsExactlyTheChanges) {
  StylesFixture f("");
  CStyle written;
  written.SetDefaults();
  CStyle current;
  current.InheritFrom(&written);
  current.m_RunStyle.m_bBold.m_nValue = 1;
  current.m_nLeft = 360;
  current.m_ParSpacing.m_nAfter = 120;
  current.m_Tabs.push_back({720, "dot"});
  CStyle d;
  d.Merge(&written, &current);
  EXPECT_EQ(d.m_RunStyle.m_bBold.m_nValue, 1);
  EXPECT_EQ(d.m_RunStyle.m_bItalic.m_nValue, 2);
  EXPECT_EQ(d.m_nLeft, 360);
  EXPECT_EQ(d.m_nRight, kUnset);
  EXPECT_EQ(d.m_ParSpacing.m_nAfter, 120);
  EXPECT_EQ(d.m_ParSpacing.m_nBefore, kUnset);
  EXPECT_EQ(d.m_sAlignment, "");
  ASSERT_EQ(d.m_Tabs.size(), 1u);
  std::string out;
  d.WriteRtf(out, f.ctx());
  EXPECT_EQ(out, "\\sa120");
  // Equal counts: the tab list is not copied.
  CStyle e;
  CStyle moved;
  moved.InheritFrom(&current);
  moved.m_Tabs[0].pos = 1000;
  e.Merge(&current, &moved);
  EXPECT_TRUE(e.m_Tabs.empty());
}

TEST(DocxStylesTest, FontsAndColoursOfStylesReachTheHeader) {
  DocxBuilder b = DocxBuilder::Minimal();
  b.Set("word/styles.xml", StylesXml(kStyles));
  b.Set("word/theme/theme1.xml", testing::ThemeXml("Cambria", "Calibri"));
  std::string rtf;
  ASSERT_EQ(testing::ConvertBytes(b.Zip(), rtf), 0);
  EXPECT_NE(rtf.find("{\\f1\\fcharset0\\fnil\\fprq0 Calibri;}"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("\\red0\\green255\\blue0;"), std::string::npos);    // Normal's colour
  EXPECT_NE(rtf.find("\\red255\\green255\\blue0;"), std::string::npos);  // Strong's highlight
}

}  // namespace
}  // namespace papyrin
