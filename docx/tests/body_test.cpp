// The body walk: paragraphs, runs, text escaping, symbols, breaks.
#include <gtest/gtest.h>

#include "docx_fixture.h"
#include "paragraph.h"

namespace papyrin {
namespace {

using testing::BodyOf;
using testing::DocxBuilder;
using testing::StylesXml;

// The body RTF of a document with `body` and `styles`.
std::string Body(const std::string& body, const std::string& styles = "") {
  DocxBuilder b = DocxBuilder::Minimal(body);
  b.Set("word/styles.xml", StylesXml(styles));
  std::string rtf, reason;
  EXPECT_EQ(testing::ConvertBytes(b.Zip(), rtf, &reason), 0) << reason;
  return BodyOf(rtf);
}

std::string P(const std::string& inner, const std::string& ppr = "") {
  return "<w:p>" + (ppr.empty() ? "" : "<w:pPr>" + ppr + "</w:pPr>") + inner + "</w:p>";
}

std::string R(const std::string& text, const std::string& rpr = "") {
  return "<w:r>" + (rpr.empty() ? "" : "<w:rPr>" + rpr + "</w:rPr>") + "<w:t xml:space=\"preserve\">" +
         text + "</w:t></w:r>";
}

TEST(DocxBodyTest, ParagraphBreaksAndCarriedSpacing) {
  EXPECT_EQ(Body(P(R("one")) + "\n  " + P(R("two")) + P(R("three"))),
            "one\\par\\pard\r\ntwo\\par\\pard\r\nthree");
  // After 240 then before 120: space after 0 on the first (the value after
  // "\pard", so no word), \sb240 on the second; before 360 keeps 360.
  EXPECT_EQ(Body(P(R("a"), "<w:spacing w:after=\"240\"/>") + P(R("b"), "<w:spacing w:before=\"120\"/>")),
            "a\\par\\pard\r\n\\sb240 b");
  EXPECT_EQ(Body(P(R("a"), "<w:spacing w:after=\"240\"/>") + P(R("b"), "<w:spacing w:before=\"360\"/>")),
            "a\\par\\pard\r\n\\sb360 b");
  // Without a next paragraph the space after stays.
  EXPECT_EQ(Body(P(R("a") + R("b", "<w:b/>"), "<w:spacing w:after=\"240\"/>"), ""), "\\sa240 a\\b b");
  // A paragraph followed by a table keeps its space after.
  EXPECT_EQ(Body(P(R("a"), "<w:spacing w:after=\"240\"/>") + "<w:tbl/>"), "\\sa240 a");
  // Auto spacing after is not carried.
  EXPECT_EQ(Body(P(R("a"), "<w:spacing w:after=\"240\" w:afterAutospacing=\"1\"/>") + P(R("b"))),
            "\\saauto1\\sa240 a\\par\\pard\r\nb");
}

TEST(DocxBodyTest, ContextualSpacing) {
  const std::string styles =
      "<w:style w:type=\"paragraph\" w:styleId=\"List\"><w:pPr><w:contextualSpacing/>"
      "<w:spacing w:before=\"100\" w:after=\"200\"/></w:pPr></w:style>"
      "<w:style w:type=\"paragraph\" w:styleId=\"\"><w:pPr><w:contextualSpacing/></w:pPr></w:style>";
  const std::string list = "<w:pStyle w:val=\"List\"/>";
  // The first's space after and the second's space before are 0 (the
  // second keeps its own space after).
  EXPECT_EQ(Body(P(R("a"), list) + P(R("b"), list), styles), "\\sb100 a\\par\\pard\r\n\\sa200 b");
  EXPECT_EQ(Body(P(R("a"), list) + P(R("b")), styles), "\\sb100 a\\par\\pard\r\n\\sb200 b");
  // An empty style id never matches.
  EXPECT_EQ(Body(P(R("a"), "<w:pStyle w:val=\"\"/><w:contextualSpacing/><w:spacing w:after=\"200\"/>") +
                     P(R("b"), "<w:pStyle w:val=\"\"/><w:contextualSpacing/>"),
                 styles),
            "a\\par\\pard\r\n\\sb200 b");
}

TEST(DocxBodyTest, RunsWriteOnlyChangedFormatting) {
  EXPECT_EQ(Body(P(R("a", "<w:b/>") + R("b", "<w:b/>") + R("c"))), "\\b ab\\b0 c");
  // After "\pard" the paragraph words come again; the character words stay.
  EXPECT_EQ(Body(P(R("a", "<w:i/>"), "<w:jc w:val=\"center\"/>") + P(R("b", "<w:i/>"), "<w:jc w:val=\"center\"/>")),
            "\\qc\\i a\\par\\pard\r\n\\qc b");
  // Wrappers are transparent; deleted text and field instructions are not text.
  EXPECT_EQ(Body(P("<w:hyperlink r:id=\"rId9\">" + R("link") + "</w:hyperlink>"
                   "<w:smartTag w:element=\"x\">" + R("tag") + "</w:smartTag>"
                   "<w:ins w:id=\"1\" w:author=\"a\">" + R("ins") + "</w:ins>"
                   "<w:del w:id=\"2\" w:author=\"a\"><w:r><w:delText>gone</w:delText></w:r></w:del>"
                   "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText>PAGE</w:instrText></w:r>")),
            "linktagins");
  EXPECT_EQ(Body(P("<w:r><w:t>a</w:t><w:br w:type=\"page\"/><w:t>b</w:t><w:br/><w:cr/><w:tab/>"
                   "<w:nonBreakHyphen/><w:softHyphen/></w:r>")),
            "a\\page b\\line \\line \\tab \\_\\-");
}

TEST(DocxBodyTest, TextEscaping) {
  EXPECT_EQ(Body(P(R("{}\\ \xC3\xA9\xC2\xA0\xE2\x82\xAC\t\xEF\xBC\x81\xF0\x9F\x98\x80  x  "))),
            "\\{\\}\\\\ \\'e9\\~\\u8364?\\'09\\u65281?\\u55357?\\u56832?  x  ");
}

TEST(DocxBodyTest, Symbols) {
  EXPECT_EQ(Body(P("<w:r><w:sym w:font=\"Symbol\" w:char=\"F0B7\"/><w:sym w:font=\"Symbol\"/>"
                   "<w:sym w:char=\"0041\"/><w:sym w:font=\"Wingdings\" w:char=\"F000\"/></w:r>")),
            "{\\f1 \\'b7}A{\\f2 \\u61440?}");
}

TEST(DocxBodyTest, ParagraphFormattingOrder) {
  EXPECT_EQ(Body(P(R("x"), "<w:outlineLvl w:val=\"1\"/><w:jc w:val=\"both\"/><w:ind w:left=\"720\" w:right=\"10\" "
                           "w:firstLine=\"5\" w:hanging=\"360\"/><w:pBdr><w:top w:val=\"single\" w:sz=\"4\"/></w:pBdr>"
                           "<w:shd w:val=\"pct50\"/><w:tabs><w:tab w:val=\"left\" w:pos=\"1440\" w:leader=\"dot\"/>"
                           "<w:tab w:pos=\"2880\" w:leader=\"odd\"/></w:tabs>")),
            "\\outlinelevel1\\qj\\fi-360\\li720\\ri10\\brdrt\\brdrs\\brdrw10\\shading5000\\tldot\\tx1440\\tx2880 x");
}

TEST(DocxBodyTest, EmptyParagraphsAndNestedBodies) {
  // An empty paragraph still writes its formatting.
  EXPECT_EQ(Body(P("", "<w:jc w:val=\"right\"/>") + P(R("b"))), "\\qr \\par\\pard\r\nb");
  // Paragraphs inside tables and text boxes are walked as ordinary ones.
  EXPECT_EQ(Body("<w:tbl><w:tr><w:tc>" + P(R("cell")) + "</w:tc></w:tr></w:tbl>" +
                 P("<w:r><w:pict><v:shape xmlns:v=\"urn:v\"><v:textbox><w:txbxContent>" + P(R("box")) +
                   "</w:txbxContent></v:textbox></v:shape></w:pict></w:r>")),
            "cell\\par\\pard\r\n\\par\\pard\r\nbox");
}

}  // namespace
}  // namespace papyrin
