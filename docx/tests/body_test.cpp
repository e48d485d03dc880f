// The body walk: paragraphs, runs, text escaping, symbols, breaks.
#include <gtest/gtest.h>

#include "docx_fixture.h"
#include "paragraph.h"

namespace papyrin {
namespace {

using testing::BodyOf;
using testing::ConvertBody;
using testing::P;
using testing::R;
using testing::DocxBuilder;
using testing::StylesXml;


// Each paragraph but the last ends "\par\pard\r\n", and the white space between the first two
// paragraphs writes nothing.
TEST(DocxBodyTest, ParagraphBreaksAndCarriedSpacing) {
  EXPECT_EQ(ConvertBody(P(R("one")) + "\n  " + P(R("two")) + P(R("three"))),
            "one\\par\\pard\r\ntwo\\par\\pard\r\nthree");
  // After 240 then before 120: space after 0 on the first (the value after
  // "\pard", so no word), \sb240 on the second; before 360 keeps 360.
  EXPECT_EQ(ConvertBody(P(R("a"), "<w:spacing w:after=\"240\"/>") + P(R("b"), "<w:spacing w:before=\"120\"/>")),
            "a\\par\\pard\r\n\\sb240 b");
  EXPECT_EQ(ConvertBody(P(R("a"), "<w:spacing w:after=\"240\"/>") + P(R("b"), "<w:spacing w:before=\"360\"/>")),
            "a\\par\\pard\r\n\\sb360 b");
  // Without a next paragraph the space after stays.
  EXPECT_EQ(ConvertBody(P(R("a") + R("b", "<w:b/>"), "<w:spacing w:after=\"240\"/>"), ""), "\\sa240 a\\b b");
  // A paragraph followed by a table keeps its space after; the table ends it.
  EXPECT_EQ(ConvertBody(P(R("a"), "<w:spacing w:after=\"240\"/>") + "<w:tbl/>"), "\\sa240 a\\par\r\n");
  // Auto spacing after is not carried.
  EXPECT_EQ(ConvertBody(P(R("a"), "<w:spacing w:after=\"240\" w:afterAutospacing=\"1\"/>") + P(R("b"))),
            "\\saauto1\\sa240 a\\par\\pard\r\nb");
}

// The List style sets contextual spacing with before 100 and after 200; the style with an empty id
// also sets contextual spacing.
TEST(DocxBodyTest, ContextualSpacing) {
  const std::string styles =
      "<w:style w:type=\"paragraph\" w:styleId=\"List\"><w:pPr><w:contextualSpacing/>"
      "<w:spacing w:before=\"100\" w:after=\"200\"/></w:pPr></w:style>"
      "<w:style w:type=\"paragraph\" w:styleId=\"\"><w:pPr><w:contextualSpacing/></w:pPr></w:style>";
  const std::string list = "<w:pStyle w:val=\"List\"/>";
  // The first's space after and the second's space before are 0 (the
  // second keeps its own space after).
  EXPECT_EQ(ConvertBody(P(R("a"), list) + P(R("b"), list), styles), "\\sb100 a\\par\\pard\r\n\\sa200 b");
  // Here a List paragraph precedes one with no style, so its after 200 is carried into the next as
  // \sb200 rather than dropped, while its own before 100 stays.
  EXPECT_EQ(ConvertBody(P(R("a"), list) + P(R("b")), styles), "\\sb100 a\\par\\pard\r\n\\sb200 b");
  // An empty style id never matches.
  EXPECT_EQ(ConvertBody(P(R("a"), "<w:pStyle w:val=\"\"/><w:contextualSpacing/><w:spacing w:after=\"200\"/>") +
                     P(R("b"), "<w:pStyle w:val=\"\"/><w:contextualSpacing/>"),
                 styles),
            "a\\par\\pard\r\n\\sb200 b");
}

// Bold on two runs is written once as "\b ", then turned off with "\b0" when the third run has
// none.
TEST(DocxBodyTest, RunsWriteOnlyChangedFormatting) {
  EXPECT_EQ(ConvertBody(P(R("a", "<w:b/>") + R("b", "<w:b/>") + R("c"))), "\\b ab\\b0 c");
  // After "\pard" the paragraph words come again; the character words stay.
  EXPECT_EQ(ConvertBody(P(R("a", "<w:i/>"), "<w:jc w:val=\"center\"/>") + P(R("b", "<w:i/>"), "<w:jc w:val=\"center\"/>")),
            "\\qc\\i a\\par\\pard\r\n\\qc b");
  // Wrappers are transparent; deleted text and field instructions are not text.
  EXPECT_EQ(ConvertBody(P("<w:hyperlink r:id=\"rId9\">" + R("link") + "</w:hyperlink>"
                   "<w:smartTag w:element=\"x\">" + R("tag") + "</w:smartTag>"
                   "<w:ins w:id=\"1\" w:author=\"a\">" + R("ins") + "</w:ins>"
                   "<w:del w:id=\"2\" w:author=\"a\"><w:r><w:delText>gone</w:delText></w:r></w:del>"
                   "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText>PAGE</w:instrText></w:r>")),
            "linktagins");
  // Within one run, a page break writes \page, a plain w:br and w:cr each write \line, then come
  // \tab, a no-break hyphen \_ and a soft hyphen \-, the last two with no space after them.
  EXPECT_EQ(ConvertBody(P("<w:r><w:t>a</w:t><w:br w:type=\"page\"/><w:t>b</w:t><w:br/><w:cr/><w:tab/>"
                   "<w:noBreakHyphen/><w:softHyphen/></w:r>")),
            "a\\page b\\line \\line \\tab \\_\\-");
}

TEST(DocxBodyTest, TextEscaping) {
  EXPECT_EQ(ConvertBody(P(R("{}\\ \xC3\xA9\xC2\xA0\xE2\x82\xAC\t\xEF\xBC\x81\xF0\x9F\x98\x80  x  "))),
            "\\{\\}\\\\ \\'e9\\~\\u8364?\\'09\\u-255?\\u-10179?\\u-8704?  x  ");
  // A word of letters outside Windows-1252 stays one word.
  EXPECT_EQ(ConvertBody(P(R("\xC5\x81\xC3\xB3\x64\xC5\xBA \xF0\x9F\x94\x95"))), "\\u321?\\'f3d\\u378? \\u-10179?\\u-8939?");
}

TEST(DocxBodyTest, Symbols) {
  EXPECT_EQ(ConvertBody(P("<w:r><w:sym w:font=\"Symbol\" w:char=\"F0B7\"/><w:sym w:font=\"Symbol\"/>"
                   "<w:sym w:char=\"0041\"/><w:sym w:font=\"Wingdings\" w:char=\"F000\"/></w:r>")),
            "{\\f1 \\'b7}A{\\f2 \\u-4096?}");
}

// Hanging 360 wins over firstLine 5 as \fi-360. A border size of 4 eighths of a point is \brdrw10
// twips, and pct50 is \shading5000. A tab with leader "odd" gets no leader word but still its
// \tx2880.
TEST(DocxBodyTest, ParagraphFormattingOrder) {
  EXPECT_EQ(ConvertBody(P(R("x"), "<w:outlineLvl w:val=\"1\"/><w:jc w:val=\"both\"/><w:ind w:left=\"720\" w:right=\"10\" "
                           "w:firstLine=\"5\" w:hanging=\"360\"/><w:pBdr><w:top w:val=\"single\" w:sz=\"4\"/></w:pBdr>"
                           "<w:shd w:val=\"pct50\"/><w:tabs><w:tab w:val=\"left\" w:pos=\"1440\" w:leader=\"dot\"/>"
                           "<w:tab w:pos=\"2880\" w:leader=\"odd\"/></w:tabs>")),
            "\\outlinelevel1\\qj\\fi-360\\li720\\ri10\\brdrt\\brdrs\\brdrw10\\shading5000\\tldot\\tx1440\\tx2880 x");
}

// The space after \qr ends the control word before \par. The text box below binds v to "urn:v"
// rather than to the VML namespace, so v:shape is read as no shape and only the box's paragraph
// follows the empty outer one.
TEST(DocxBodyTest, EmptyParagraphsAndNestedBodies) {
  // An empty paragraph still writes its formatting.
  EXPECT_EQ(ConvertBody(P("", "<w:jc w:val=\"right\"/>") + P(R("b"))), "\\qr \\par\\pard\r\nb");
  // Paragraphs inside text boxes are walked as ordinary ones.
  EXPECT_EQ(ConvertBody(P(R("cell")) + P("<w:r><w:pict><v:shape xmlns:v=\"urn:v\"><v:textbox><w:txbxContent>" +
                                  P(R("box")) + "</w:txbxContent></v:textbox></v:shape></w:pict></w:r>")),
            "cell\\par\\pard\r\n\\par\\pard\r\nbox");
}

TEST(DocxBodyTest, AlternateContentIsReadOnce) {
  // A text box as Word 2010 writes it: a drawing shape the converter does
  // not read, and the same text as a VML shape.
  const std::string box = P(R("box"));
  // wps is bound to a namespace the converter does not know and v to the VML one it does, so a
  // Requires of wps fails and one of v passes.
  const std::string mc =
      " xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\""
      " xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\""
      " xmlns:v=\"urn:schemas-microsoft-com:vml\"";
  auto alternate = [&](const std::string& branches) {
    return P("<w:r><mc:AlternateContent" + mc + ">" + branches + "</mc:AlternateContent></w:r>");
  };
  const std::string drawing =
      "<w:drawing><wps:wsp><wps:txbx><w:txbxContent>" + box + "</w:txbxContent></wps:txbx></wps:wsp></w:drawing>";
  const std::string vml = "<w:pict><v:shape><v:textbox><w:txbxContent>" + box +
                          "</w:txbxContent></v:textbox></v:shape></w:pict>";
  struct Case {
    const char* what;
    std::string body;
    const char* rtf;
  };
  // The third case's first choice needs both wps and v, and every prefix must be known, so it is
  // passed over for the second. In the fourth an undeclared prefix finds no binding and there is
  // no fallback, so the AlternateContent is emptied and only "after" remains.
  const Case cases[] = {
      {"a choice needing what is not read: the fallback",
       alternate("<mc:Choice Requires=\"wps\">" + drawing + "</mc:Choice><mc:Fallback>" + vml + "</mc:Fallback>"),
       "{\\shp\\shpwr3\\shpbypara\\shpleft0\\shptop0\\shpbottom16000\\shpright16000{\\sp{\\sn shapeType}{\\sv 202}}"
       "\\shpz0{\\sp{\\sn posrelh}{\\sv 2}}{\\shptxt \\pard\\plain box}}\r\n"},
      {"a choice needing only what is read: the choice",
       alternate("<mc:Choice Requires=\"v\">" + P(R("choice")) + "</mc:Choice><mc:Fallback>" + P(R("fallback")) +
                 "</mc:Fallback>"),
       "\\par\\pard\r\nchoice"},
      {"the first understood choice of several",
       alternate("<mc:Choice Requires=\"wps v\">" + P(R("one")) + "</mc:Choice><mc:Choice Requires=\"w\">" +
                 P(R("two")) + "</mc:Choice><mc:Fallback>" + P(R("three")) + "</mc:Fallback>"),
       "\\par\\pard\r\ntwo"},
      {"no choice understood and no fallback: nothing",
       alternate("<mc:Choice Requires=\"undeclared\">" + P(R("one")) + "</mc:Choice>") + P(R("after")),
       "\\par\\pard\r\nafter"},
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertBody(c.body), c.rtf) << c.what;
}

TEST(DocxBodyTest, TextThatIsNotTheParagraphsOwnAndJoinedParagraphs) {
  const std::string math = " xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\"";
  struct Case {
    const char* what;
    std::string body;
    const char* rtf;
  };
  const Case cases[] = {
      {"moved text reads once, where it was moved to",
       P(R("a ") + "<w:moveFrom w:id=\"1\" w:author=\"x\">" + R("moved ") + "</w:moveFrom>" + R("b ") +
         "<w:moveTo w:id=\"2\" w:author=\"x\">" + R("moved") + "</w:moveTo>"),
       "a b moved"},
      {"ruby: the base text, not its reading aid",
       P("<w:r><w:ruby><w:rubyPr/><w:rt>" + R("kan") + "</w:rt><w:rubyBase>" + R("K") + "</w:rubyBase></w:ruby></w:r>"),
       "K"},
      {"a drop cap joins the paragraph it starts",
       P(R("D"), "<w:framePr w:dropCap=\"drop\" w:lines=\"3\"/>") + P(R("rop cap")) + P(R("next")),
       "Drop cap\\par\\pard\r\nnext"},
      {"a frame that is no drop cap stays a paragraph",
       P(R("F"), "<w:framePr w:dropCap=\"none\"/>") + P(R("rame")), "F\\par\\pard\r\nrame"},
      {"a raised or lowered position ends before the paragraph mark",
       P(R("x") + R("2", "<w:vertAlign w:val=\"superscript\"/>")) + P(R("2", "<w:vertAlign w:val=\"superscript\"/>")) +
           P(R("H") + R("2", "<w:vertAlign w:val=\"subscript\"/>")),
       "x\\super 2\\nosupersub\\par\\pard\r\n\\super 2\\nosupersub\\par\\pard\r\nH\\sub 2"},
      {"right-to-left paragraphs and runs",
       P(R("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "<w:rtl/>"), "<w:bidi/>") + P(R("left")),
       "\\rtlpar\\rtlch \\u1513?\\u1500?\\u1493?\\u1501?\\par\\pard\r\n\\ltrch left"},
      {"an equation's text in a group of its own",
       P(R("so ") + "<m:oMath" + math + "><m:r><m:t>x</m:t></m:r><m:sSup><m:e><m:r><m:t>y</m:t></m:r></m:e>"
                     "<m:sup><m:r><m:t>2</m:t></m:r></m:sup></m:sSup></m:oMath>" + R(" holds")),
       "so {\\mmath{\\*\\moMath{\\mr xy2}}} holds"},
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertBody(c.body), c.rtf) << c.what;
}

}  // namespace
}  // namespace papyrin
