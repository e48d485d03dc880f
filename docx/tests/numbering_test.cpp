// Numbering definitions, counters, number formats and list text.
#include <gtest/gtest.h>

#include "docx_fixture.h"
#include "convert.h"
#include "numbering.h"

namespace papyrin {
namespace {

using testing::BodyOf;
using testing::DocxBuilder;
using testing::NumberingXml;
using testing::StylesXml;

// Builds one w:lvl with its start, number format and level text in that order. `extra` is placed
// inside the element after lvlText, so it can carry the level's rPr, pPr or pStyle. Start defaults
// to 1, so a level counts from 1 unless a test asks otherwise.
std::string Level(int ilvl, const std::string& fmt, const std::string& text, const std::string& extra = "",
                  int start = 1) {
  return "<w:lvl w:ilvl=\"" + std::to_string(ilvl) + "\"><w:start w:val=\"" + std::to_string(start) +
         "\"/><w:numFmt w:val=\"" + fmt + "\"/><w:lvlText w:val=\"" + text + "\"/>" + extra + "</w:lvl>";
}

std::string Abstract(int id, const std::string& levels) {
  return "<w:abstractNum w:abstractNumId=\"" + std::to_string(id) + "\">" + levels + "</w:abstractNum>";
}

// Binds instance `num` to definition `abstract`. Items name the instance, never the definition.
std::string Num(int num, int abstract) {
  return "<w:num w:numId=\"" + std::to_string(num) + "\"><w:abstractNumId w:val=\"" + std::to_string(abstract) +
         "\"/></w:num>";
}

// A numbered paragraph of instance `num`, level `ilvl`, holding `text`.
std::string Item(int num, int ilvl, const std::string& text, const std::string& ppr = "") {
  // ppr goes ahead of numPr in the same pPr, so a test can add w:jc or similar. With empty text no
  // run is written, and the paragraph holds only its list text.
  return "<w:p><w:pPr>" + ppr + "<w:numPr><w:ilvl w:val=\"" + std::to_string(ilvl) + "\"/><w:numId w:val=\"" +
         std::to_string(num) + "\"/></w:numPr></w:pPr>" +
         (text.empty() ? "" : "<w:r><w:t>" + text + "</w:t></w:r>") + "</w:p>";
}

// Converts a minimal package with these numbering and styles parts and keeps only the RTF body. A
// failed conversion fails the calling test with its reason, but the body is still returned for the
// comparison.
std::string NumberedBody(const std::string& numbering, const std::string& body, const std::string& styles = "") {
  DocxBuilder b = DocxBuilder::Minimal(body);
  b.Set("word/numbering.xml", NumberingXml(numbering));
  b.Set("word/styles.xml", StylesXml(styles));
  std::string rtf, reason;
  EXPECT_EQ(testing::ConvertBytes(b.Zip(), rtf, &reason), 0) << reason;
  return BodyOf(rtf);
}

// What the converter writes between two paragraphs in these bodies: the paragraph end, then a
// reset of paragraph properties.
const char* const kBreak = "\\par\\pard\r\n";

TEST(DocxNumberingTest, DecimalListWithLevelFormatting) {
  const std::string numbering =
      Abstract(0, Level(0, "decimal", "%1.", "<w:rPr><w:b/></w:rPr>") + Level(1, "decimal", "%1.%2.")) + Num(1, 0);
  // Level 0 carries bold run properties, so its list text sits in a {\b ...} group. That text is
  // lvlText with %1 replaced by the counter, then a tab.
  EXPECT_EQ(NumberedBody(numbering, Item(1, 0, "a") + Item(1, 0, "b") + Item(1, 0, "c")),
            std::string("{\\b 1.\\tab }a") + kBreak + "{\\b 2.\\tab }b" + kBreak + "{\\b 3.\\tab }c");
  // Level 1 after item 2 writes 2.1.; the next level-0 item 3., and the next
  // level-1 item 3.1. again.
  EXPECT_EQ(NumberedBody(numbering, Item(1, 0, "a") + Item(1, 0, "b") + Item(1, 1, "x") + Item(1, 0, "c") + Item(1, 1, "y")),
            std::string("{\\b 1.\\tab }a") + kBreak + "{\\b 2.\\tab }b" + kBreak + "{2.1.\\tab }x" + kBreak +
                "{\\b 3.\\tab }c" + kBreak + "{3.1.\\tab }y");
}

TEST(DocxNumberingTest, FormatsBulletsAndPlaceholders) {
  const std::string numbering =
      Abstract(0, Level(0, "bullet", "\xEF\x82\xB7", "<w:rPr><w:rFonts w:ascii=\"Symbol\"/></w:rPr>")) +
      Abstract(1, Level(0, "none", "%1")) + Abstract(2, Level(0, "decimal", "(%3)[%1]%")) +
      Abstract(3, Level(0, "lowerLetter", "%1)", "", 0)) + Abstract(4, Level(0, "upperRoman", "%1")) +
      Num(1, 0) + Num(2, 1) + Num(3, 2) + Num(4, 3) + Num(5, 4);
  EXPECT_EQ(NumberedBody(numbering, Item(1, 0, "b") + Item(2, 0, "n") + Item(3, 0, "p") + Item(4, 0, "z") + Item(5, 0, "r")),
            std::string("{\\f1 \\u-3913?\\tab }b") + kBreak + "{\\tab }n" + kBreak + "{()[1]\\tab }p" + kBreak +
                "{0)\\tab }z" + kBreak + "{I\\tab }r");
}

TEST(DocxNumberingTest, NumberTexts) {
  struct Case {
    int32_t n;
    const char16_t* roman;
  };
  const Case romans[] = {{4, u"iv"},  {9, u"ix"},   {14, u"xiv"},  {40, u"xl"},      {90, u"xc"},
                         {400, u"cd"}, {900, u"cm"}, {1994, u"mcmxciv"}, {0, u""}, {3999, u"mmmcmxcix"}};
  // Subtractive pairs (iv, ix, xl, xc, cd, cm) are used. 0 gives an empty string, and 3999 is the
  // largest case shown in letters.
  for (const Case& c : romans) EXPECT_EQ(FormatRoman(c.n), c.roman) << c.n;
  EXPECT_EQ(FormatRoman(64000), u"64000");  // more than 63 letters: decimal
  // Negative numbers fall back to decimal with their sign.
  EXPECT_EQ(FormatRoman(-3), u"-3");
  EXPECT_EQ(FormatLetters(1), u"a");
  EXPECT_EQ(FormatLetters(25), u"y");
  EXPECT_EQ(FormatLetters(26), u"z");
  // Letters cycle every 26 with one letter: 27 wraps back to a, not aa.
  EXPECT_EQ(FormatLetters(27), u"a");
  // Zero has no letter and is written in decimal.
  EXPECT_EQ(FormatLetters(0), u"0");
  EXPECT_EQ(FormatDecimal(-12), u"-12");
  // Upper case through a level.
  const std::string numbering = Abstract(0, Level(0, "upperRoman", "%1.", "", 1994)) +
                                Abstract(1, Level(0, "upperLetter", "%1", "", 27)) + Num(1, 0) + Num(2, 1);
  // The upper formats are the lower ones capitalised: start 1994 gives MCMXCIV, and start 27 wraps
  // to A.
  EXPECT_EQ(NumberedBody(numbering, Item(1, 0, "") + Item(2, 0, "")),
            std::string("{MCMXCIV.\\tab }") + kBreak + "{A\\tab }");
}

TEST(DocxNumberingTest, InstancesOfOneDefinitionCountApart) {
  const std::string numbering = Abstract(7, Level(0, "decimal", "%1.")) + Num(1, 7) + Num(2, 7) +
                                "<w:num w:numId=\"3\"/>" + Num(4, 99);
  // Instances 1 and 2 share definition 7 but count apart: a is 1, b is 1, c is 2. Instance 3 has
  // no abstractNumId and instance 4 names a missing definition, so d and e are plain paragraphs.
  EXPECT_EQ(NumberedBody(numbering, Item(1, 0, "a") + Item(2, 0, "b") + Item(1, 0, "c") + Item(3, 0, "d") + Item(4, 0, "e")),
            std::string("{1.\\tab }a") + kBreak + "{1.\\tab }b" + kBreak + "{2.\\tab }c" + kBreak + "d" + kBreak +
                "e");
}

TEST(DocxNumberingTest, StyleLevelsAndIndents) {
  const std::string numbering =
      Abstract(0, Level(0, "decimal", "%1.", "<w:pPr><w:ind w:left=\"720\" w:hanging=\"360\"/></w:pPr>") +
                      Level(1, "lowerLetter", "%2)",
                            "<w:pStyle w:val=\"Sub\"/><w:pPr><w:ind w:left=\"1440\" w:hanging=\"360\"/></w:pPr>")) +
      Num(1, 0);
  // Sub links to instance 1 and level 1 names Sub in its pStyle, so a paragraph with only that
  // style becomes a level-1 item. The traced result: \fi-200 and \ri100 come from the style,
  // \li1440 from the level, and \i from Base through w:basedOn.
  const std::string styles =
      "<w:style w:type=\"paragraph\" w:styleId=\"Base\"><w:rPr><w:i/></w:rPr></w:style>"
      "<w:style w:type=\"paragraph\" w:styleId=\"Sub\"><w:basedOn w:val=\"Base\"/><w:pPr><w:numPr>"
      "<w:numId w:val=\"1\"/></w:numPr><w:ind w:right=\"100\" w:hanging=\"200\"/></w:pPr></w:style>";
  // The style finds its level (1) by its id; the level's indent lies under
  // the style's own (its hanging indent wins), and the style keeps its
  // w:basedOn.
  EXPECT_EQ(NumberedBody(numbering, "<w:p><w:pPr><w:pStyle w:val=\"Sub\"/></w:pPr><w:r><w:t>s</w:t></w:r></w:p>", styles),
            "\\fi-200\\li1440\\ri100\\i{a)\\tab }s");
  // A direct numbered paragraph takes the level's indent.
  EXPECT_EQ(NumberedBody(numbering, Item(1, 0, "x")), "\\fi-360\\li720{1.\\tab }x");
}

TEST(DocxNumberingTest, HostileLevelsAreSkipped) {
  const std::string numbering =
      Abstract(0, "<w:lvl w:ilvl=\"2000000000\"><w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%1\"/></w:lvl>"
                  "<w:lvl w:ilvl=\"-1\"/><w:lvl w:ilvl=\"9\"/><w:lvl/>" +
                  Level(8, "decimal", "%9.")) +
      Num(1, 0);
  // Levels 2000000000, -1 and 9 define nothing, and neither does a w:lvl without ilvl. Only level
  // 8 exists; its %9 refers to its own counter and gives 1. Items at the dropped levels get no
  // list text.
  EXPECT_EQ(NumberedBody(numbering, Item(1, 2000000000, "a") + Item(1, 8, "b") + Item(1, 9, "c")),
            std::string("a") + kBreak + "{1.\\tab }b" + kBreak + "c");
}

TEST(DocxNumberingTest, EmptyNumberedParagraph) {
  const std::string numbering = Abstract(0, Level(0, "decimal", "%1.")) + Num(1, 0);
  // \qc comes before the list text. The empty item still counts, so b is 2.
  EXPECT_EQ(NumberedBody(numbering, Item(1, 0, "", "<w:jc w:val=\"center\"/>") + Item(1, 0, "b")),
            std::string("\\qc{1.\\tab }") + kBreak + "{2.\\tab }b");
}

TEST(DocxNumberingTest, ListTextIsBounded) {
  // A long level text repeated by many paragraphs: the RTF text is capped,
  // outright and by what the package's stored bytes allow, and the
  // conversion fails with its reason.
  const std::string numbering = Abstract(0, Level(0, "decimal", std::string(20000, 'x') + "%1")) + Num(1, 0);
  std::string body;
  for (int i = 0; i < 200; ++i) body += Item(1, 0, "");
  DocxBuilder b = DocxBuilder::Minimal(body);
  b.Set("word/numbering.xml", NumberingXml(numbering));
  PackageLimits outright, relative;
  // 1u << 20 is 1048576, the figure the first reason names.
  outright.max_rtf_bytes = 1u << 20;
  // Only the floor is set here, so the cap comes from the package's stored size.
  relative.rtf_floor = 256u << 10;
  struct Case {
    PackageLimits limits;
    std::string reason;
  };
  const Case cases[] = {
      {outright, "RTF text passes 1048576 bytes"},
      {relative, "per stored byte"},
  };
  for (const Case& c : cases) {
    RtfResult* result = nullptr;
    std::string reason;
    // A refused conversion still hands back a result with empty text, which must be released with
    // FreeRtf.
    EXPECT_EQ(ConvertBuffer(b.Zip(), &result, &reason, c.limits), -1);
    ASSERT_NE(result, nullptr);
    EXPECT_STREQ(result->text, "");
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
    FreeRtf(result);
  }
}

TEST(DocxNumberingTest, AThousandListDefinitionsConvert) {
  // Every definition with nine levels, each with paragraph and character
  // properties, as documents copied between templates carry them unused.
  std::string numbering, nums;
  for (int id = 0; id < 1000; ++id) {
    std::string levels;
    for (int ilvl = 0; ilvl < 9; ++ilvl) {
      levels += Level(ilvl, "decimal", "%" + std::to_string(ilvl + 1) + ".",
                      "<w:pPr><w:ind w:left=\"" + std::to_string(720 * (ilvl + 1)) +
                          "\" w:hanging=\"360\"/></w:pPr><w:rPr><w:rFonts w:ascii=\"F" + std::to_string(id) +
                          "\"/></w:rPr>");
    }
    numbering += Abstract(id, levels);
    nums += Num(id + 1, id);
  }
  // numId 1000 is bound to definition 999. Its font F999 is written as \f1. Indents follow 720 ×
  // (ilvl + 1), giving 720 and 1440. Level 1's own counter starts at 1.
  EXPECT_EQ(NumberedBody(numbering + nums, Item(1000, 0, "a") + Item(1000, 1, "b")),
            std::string("\\fi-360\\li720{\\f1 1.\\tab }a") + kBreak + "\\fi-360\\li1440{\\f1 1.\\tab }b");
}

TEST(DocxNumberingTest, StyleLinksAndOverrides) {
  const std::string numbering =
      Abstract(0, "<w:styleLink w:val=\"Outline\"/>" + Level(0, "decimal", "%1.")) +
      Abstract(1, "<w:numStyleLink w:val=\"Outline\"/>") +
      Abstract(2, "<w:numStyleLink w:val=\"Missing\"/>") + Num(1, 0) + Num(2, 1) +
      "<w:num w:numId=\"3\"><w:abstractNumId w:val=\"0\"/><w:lvlOverride w:ilvl=\"0\">"
      "<w:startOverride w:val=\"10\"/></w:lvlOverride></w:num>"
      "<w:num w:numId=\"4\"><w:abstractNumId w:val=\"1\"/><w:lvlOverride w:ilvl=\"0\">" +
      Level(0, "upperRoman", "%1)", "", 3) + "</w:lvlOverride></w:num>" + Num(5, 2);
  // Outline points at instance 1, so definition 1 borrows definition 0's levels. Instance 2 gives
  // a and b as 1 and 2. Instance 3 starts at 10, giving c and d as 10 and 11. Instance 4's
  // replacement level starts at 3 and gives III). Instance 1 counts alone, so f is 1. Instance 5
  // reaches the missing style, so g is plain.
  const std::string styles =
      "<w:style w:type=\"numbering\" w:styleId=\"Outline\"><w:pPr><w:numPr><w:numId w:val=\"1\"/></w:numPr>"
      "</w:pPr></w:style>";
  // A definition that links to a numbering style takes that list's levels
  // and counts on its own; a start override and a whole level override
  // change only their instance; a link to no style gives no list text.
  EXPECT_EQ(NumberedBody(numbering,
                 Item(2, 0, "a") + Item(2, 0, "b") + Item(3, 0, "c") + Item(3, 0, "d") + Item(4, 0, "e") +
                     Item(1, 0, "f") + Item(5, 0, "g"),
                 styles),
            std::string("{1.\\tab }a") + kBreak + "{2.\\tab }b" + kBreak + "{10.\\tab }c" + kBreak + "{11.\\tab }d" +
                kBreak + "{III)\\tab }e" + kBreak + "{1.\\tab }f" + kBreak + "g");
}

}  // namespace
}  // namespace papyrin
