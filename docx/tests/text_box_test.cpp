// Text boxes: the VML style reader, the shape opening, the content inside
// the shape text, the formatting around the box, and content offered in two
// forms (a drawing and its VML fallback) written once.
#include <gtest/gtest.h>

#include "docx_fixture.h"
#include "picture_files.h"
#include "text_box.h"

namespace papyrin {
namespace {

const char* const kShapeNamespaces =
    " xmlns:v=\"urn:schemas-microsoft-com:vml\""
    " xmlns:w10=\"urn:schemas-microsoft-com:office:word\""
    " xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\""
    " xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\""
    " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"";

using testing::P;
using testing::R;


// A run holding a VML shape (`shape_style`, or no shape at all when
// `with_shape` is false) whose text box holds `content`.
std::string BoxRun(const std::string& shape_style, const std::string& content, const std::string& wrap = "",
                   const std::string& box_style = "", bool with_shape = true) {
  const std::string box =
      "<v:textbox" + (box_style.empty() ? "" : " style=\"" + box_style + "\"") + "><w:txbxContent>" + content +
      "</w:txbxContent></v:textbox>";
  if (!with_shape) return "<w:r><w:pict>" + box + "</w:pict></w:r>";
  return "<w:r><w:pict><v:shape style=\"" + shape_style + "\">" + box +
         (wrap.empty() ? "" : "<w10:wrap type=\"" + wrap + "\"/>") + "</v:shape></w:pict></w:r>";
}

// The body RTF of a document whose body is `body`, converted whole.
std::string Convert(const std::string& body, const std::string& rels = "",
                    const std::map<std::string, std::string>& media = {}) {
  testing::DocxBuilder b = testing::DocxBuilder::Minimal();
  b.Set("word/document.xml", std::string("<w:document") + testing::kWordNamespaces + kShapeNamespaces +
                                 "><w:body>" + body + "</w:body></w:document>");
  if (!rels.empty()) b.Set("word/_rels/document.xml.rels", rels);
  for (const auto& [name, bytes] : media) b.Set(name, bytes);
  std::string rtf, reason;
  EXPECT_EQ(testing::ConvertBytes(b.Zip(), rtf, &reason), 0) << reason;
  return testing::BodyOf(rtf);
}

const char* const kShapeType = "{\\sp{\\sn shapeType}{\\sv 202}}";
const char* const kPosrelh2 = "{\\sp{\\sn posrelh}{\\sv 2}}";

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

TEST(DocxTextBoxTest, ParseVmlStyleSplitsWithoutTrimming) {
  std::map<std::string, std::string> map{{"stale", "1"}};
  ParseVmlStyle("position:absolute; margin-left:9pt;width:1:2;flag;width:180pt", map);
  const std::map<std::string, std::string> expected{
      {"position", "absolute"}, {" margin-left", "9pt"}, {"width", "180pt"}, {"flag", ""}};
  EXPECT_EQ(map, expected);
}

TEST(DocxTextBoxTest, ShapeOpeningCases) {
  const std::string inner = P(R("Box"));
  struct Case {
    const char* what;
    std::string run;
    std::string opening;  // everything before "{\shptxt "
  };
  const Case cases[] = {
      {"points, z-index and square wrap",
       BoxRun("position:absolute;margin-left:9pt;margin-top:18pt;width:180pt;height:36pt;z-index:2", inner,
              "square"),
       std::string("{\\shp\\shpwr2\\shpbypara\\shpleft180\\shptop360\\shpbottom1080\\shpright3780") + kShapeType +
           "\\shpz2" + kPosrelh2},
      {"behind the text",
       BoxRun("margin-left:1pt;margin-top:2pt;width:10pt;height:10pt;z-index:-1", inner, "tight"),
       std::string("{\\shp\\shpwr4\\shpbypara\\shpleft20\\shptop40\\shpbottom240\\shpright220") + kShapeType +
           "\\shpz-1{\\sp{\\sn fBehindDocument}{\\sv 1}}" + kPosrelh2},
      {"centred on the page",
       BoxRun("width:10pt;height:10pt;mso-position-horizontal:center;mso-position-horizontal-relative:page", inner,
              "topAndBottom"),
       std::string("{\\shp\\shpwr1\\shpbypara\\shpleft0\\shptop0\\shpbottom200\\shpright200") + kShapeType +
           "\\shpz0{\\sp{\\sn posh}{\\sv 2}}{\\sp{\\sn posrelh}{\\sv 1}}"},
      {"outside, relative to the margin, unknown wrap",
       BoxRun("width:10pt;height:10pt;mso-position-horizontal:outside;mso-position-horizontal-relative:margin",
              inner, "none"),
       std::string("{\\shp\\shpwr3\\shpbypara\\shpleft0\\shptop0\\shpbottom200\\shpright200") + kShapeType +
           "\\shpz0{\\sp{\\sn posh}{\\sv 5}}{\\sp{\\sn posrelh}{\\sv 0}}"},
      {"a blank after the semicolon loses the value; no size gives 800 points",
       BoxRun("position:absolute; margin-left:50pt;margin-top:-5pt;z-index:1", inner, "through"),
       std::string("{\\shp\\shpwr5\\shpbypara\\shpleft0\\shptop0\\shpbottom16000\\shpright16000") + kShapeType +
           "\\shpz1" + kPosrelh2},
      {"inches read by their leading number",
       BoxRun("margin-left:1.5in;margin-top:2in;width:3in;height:1in", inner),
       std::string("{\\shp\\shpwr3\\shpbypara\\shpleft20\\shptop40\\shpbottom60\\shpright80") + kShapeType +
           "\\shpz0" + kPosrelh2},
      {"fit shape to text wins over fit text to shape",
       BoxRun("width:10pt;height:10pt", inner, "", "mso-fit-shape-to-text:t;mso-fit-text-to-shape:t"),
       std::string("{\\shp\\shpwr3\\shpbypara\\shpleft0\\shptop0\\shpbottom200\\shpright200") + kShapeType +
           "\\shpz0" + kPosrelh2 + "{\\sp{\\sn fFitShapeToText}{\\sv 1}}"},
      {"fit text to shape",
       BoxRun("width:10pt;height:10pt", inner, "", "mso-fit-text-to-shape:t"),
       std::string("{\\shp\\shpwr3\\shpbypara\\shpleft0\\shptop0\\shpbottom200\\shpright200") + kShapeType +
           "\\shpz0" + kPosrelh2 + "{\\sp{\\sn fFitTextToShape}{\\sv 1}}"},
      {"a box without a shape",
       BoxRun("", inner, "", "", false),
       std::string("{\\shp\\shpwr3\\shpbypara\\shpleft0\\shptop0\\shpbottom16000\\shpright16000") + kShapeType +
           "\\shpz0" + kPosrelh2},
      {"sizes past any page stay inside 32 bits",
       BoxRun("margin-left:99999999999pt;width:99999999999pt;height:1pt", inner),
       std::string("{\\shp\\shpwr3\\shpbypara\\shpleft20000000\\shptop0\\shpbottom20\\shpright40000000") +
           kShapeType + "\\shpz0" + kPosrelh2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Convert(P(c.run)), c.opening + "{\\shptxt \\pard\\plain Box}}\r\n") << c.what;
  }
}

TEST(DocxTextBoxTest, ParagraphsAndTablesInsideTheShapeText) {
  const std::string two = Convert(P(R("a") + BoxRun("width:10pt;height:10pt", P(R("one")) + P(R("two")))) +
                                  P(R("b")));
  const size_t text = two.find("{\\shptxt ");
  ASSERT_NE(text, std::string::npos);
  EXPECT_EQ(two.substr(0, 1), "a");
  EXPECT_EQ(two.substr(text), "{\\shptxt \\pard\\plain one\\par\\pard\r\ntwo}}\r\n\\par\\pard\r\nb");

  const std::string cell = "<w:tc><w:p>" + R("c") + "</w:p></w:tc>";
  const std::string table = "<w:tbl><w:tr>" + cell + cell + "</w:tr></w:tbl>";
  const std::string boxed = Convert(P(BoxRun("width:10pt;height:10pt", table)));
  const size_t inside = boxed.find("{\\shptxt ");
  ASSERT_NE(inside, std::string::npos);
  EXPECT_NE(boxed.find("\\row", inside), std::string::npos) << boxed;
  EXPECT_EQ(boxed.find("\\itap"), std::string::npos) << boxed;  // a table at the top of a box is not nested
  EXPECT_EQ(boxed.substr(boxed.size() - 4), "}}\r\n");

  // A box in a cell: its table is nested one level below the cell's.
  const std::string outer = "<w:tbl><w:tr><w:tc>" + P(BoxRun("width:10pt;height:10pt", table)) + "</w:tc></w:tr></w:tbl>";
  const std::string nested = Convert(outer);
  EXPECT_NE(nested.find("\\itap2"), std::string::npos) << nested;
  EXPECT_NE(nested.find("\\nestrow"), std::string::npos) << nested;
}

// Readers go back to the outer formatting at "}}" and start the shape text
// with it: the box resets it, and what follows the box is measured against
// what was in force before it.
TEST(DocxTextBoxTest, FormattingAroundTheBoxIsTheReadersOwn) {
  const std::string box = BoxRun("width:10pt;height:10pt", P(R("in")));
  const std::string bold_box = BoxRun("width:10pt;height:10pt", P(R("in", "<w:b/>")));
  struct Case {
    const char* what;
    std::string body;
    std::string expected;
  };
  // The run that holds the box writes its own formatting before "{\shp".
  const std::string shape = "{\\shp\\shpwr3\\shpbypara\\shpleft0\\shptop0\\shpbottom200\\shpright200" +
                            std::string(kShapeType) + "\\shpz0" + kPosrelh2 + "{\\shptxt \\pard\\plain ";
  const Case cases[] = {
      {"bold before, plain inside, bold after", P(R("before", "<w:b/>") + box + R("after", "<w:b/>")),
       "\\b before\\b0 " + shape + "in}}\r\n\\b after"},
      {"plain before, bold inside, bold after", P(R("before") + bold_box + R("after", "<w:b/>")),
       "before" + shape + "\\b in}}\r\n\\b after"},
      // The box's paragraphs take their formatting over the run's, as the
      // walk's style stack gives it, and write it after "\plain".
      {"bold box run, plain inside, bold after",
       P(R("before") + "<w:r><w:rPr><w:b/></w:rPr>" + box.substr(5) + R("after", "<w:b/>")),
       "before\\b " + shape + "\\b in}}\r\nafter"},
      {"plain before, bold inside, plain after", P(R("before") + bold_box + R("after")),
       "before" + shape + "\\b in}}\r\nafter"},
  };
  for (const Case& c : cases) EXPECT_EQ(Convert(c.body), c.expected) << c.what;

  // Paragraph formatting too: a centred paragraph around a box keeps its
  // alignment after "}}" without writing it again, the box's text is left.
  const std::string centred = Convert("<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr>" + R("x") + box + R("y") +
                                      "</w:p>");
  EXPECT_EQ(centred.substr(0, 5), "\\qc x");
  EXPECT_EQ(centred.substr(centred.size() - 5), "}}\r\ny");
}

TEST(DocxTextBoxTest, ContentOfferedTwiceIsWrittenOnce) {
  // A modern text box: a shape choice the converter does not read, and its
  // VML fallback.
  const std::string modern =
      "<w:r><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:drawing><wp:anchor><a:graphic><a:graphicData>"
      "<wps:wsp><wps:txbx><w:txbxContent>" + P(R("Boxed")) + "</w:txbxContent></wps:txbx></wps:wsp>"
      "</a:graphicData></a:graphic></wp:anchor></w:drawing></mc:Choice><mc:Fallback><w:pict>"
      "<v:shape style=\"width:10pt;height:10pt\"><v:textbox><w:txbxContent>" + P(R("Boxed")) +
      "</w:txbxContent></v:textbox></v:shape></w:pict></mc:Fallback></mc:AlternateContent></w:r>";
  const std::string box = Convert(P(modern));
  EXPECT_EQ(Count(box, "Boxed"), 1u) << box;
  EXPECT_EQ(Count(box, "{\\shp\\"), 1u) << box;

  // A picture in a pair: the drawing chosen, its VML picture dropped.
  const std::string png = testing::MakePng(1, 1, 2, 8, {std::string("\xff\x00\x00", 3)});
  const std::string picture =
      "<w:r><mc:AlternateContent><mc:Choice Requires=\"pic\"><w:drawing><wp:inline>"
      "<wp:extent cx=\"635\" cy=\"635\"/><a:graphic><a:graphicData><pic:pic><pic:blipFill>"
      "<a:blip r:embed=\"rIdPic\"/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing>"
      "</mc:Choice><mc:Fallback><w:pict><v:shape style=\"width:1pt;height:1pt\"><v:imagedata r:id=\"rIdPic\"/>"
      "</v:shape></w:pict></mc:Fallback></mc:AlternateContent></w:r>";
  const std::string rels =
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rIdPic\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
      "image\" Target=\"media/p.png\"/></Relationships>";
  const std::string pict = Convert(P(picture), rels, {{"word/media/p.png", png}});
  EXPECT_EQ(Count(pict, "{\\pict"), 1u) << pict;
}

}  // namespace
}  // namespace papyrin
