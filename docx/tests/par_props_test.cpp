// Paragraph spacing, shading, borders and alignment words, each read from
// an inline fragment through the walk.
#include <gtest/gtest.h>

#include <set>

#include "docx_fixture.h"
#include "par_props.h"

namespace papyrin {
namespace {

using testing::WalkFragment;
using testing::Written;

// ctx_ is declared after package_ and built from it, so package_ is constructed first.
class DocxParagraphPropsTest : public ::testing::Test {
 protected:
  DocxPackage package_;
  CDocxContext ctx_{package_};
};

TEST_F(DocxParagraphPropsTest, Spacing) {
  CParSpacing spacing;
  // lineRule auto writes \slmult1, while exactly writes \slmult0.
  ASSERT_TRUE(WalkFragment(spacing, "<w:spacing w:before=\"240\" w:after=\"120\" w:line=\"360\" w:lineRule=\"auto\"/>", ctx_));
  EXPECT_EQ(Written(spacing, ctx_), "\\sb240\\sa120\\sl360\\slmult1");

  CParSpacing exact;
  ASSERT_TRUE(WalkFragment(exact, "<w:spacing w:line=\"240\" w:lineRule=\"exactly\"/>", ctx_));
  EXPECT_EQ(Written(exact, ctx_), "\\sl240\\slmult0");

  // The two auto words come first, in the attribute order: compared as a set.
  CParSpacing autos;
  ASSERT_TRUE(WalkFragment(autos, "<w:spacing w:beforeAutospacing=\"1\" w:afterAutospacing=\"0\"/>", ctx_));
  const std::string words = Written(autos, ctx_);
  EXPECT_EQ(words.size(), std::string("\\sbauto1\\saauto0").size());
  EXPECT_NE(words.find("\\sbauto1"), std::string::npos);
  EXPECT_NE(words.find("\\saauto0"), std::string::npos);

  // A w:spacing without w:beforeAutospacing leaves it absent: inheriting it
  // overrides nothing.
  CParSpacing base;
  base.SetDefaults();
  // A value of 2 marks the attribute as absent.
  base.m_bSpaceBeforeAuto.m_nValue = 1;
  CParSpacing direct;
  ASSERT_TRUE(WalkFragment(direct, "<w:spacing w:after=\"0\"/>", ctx_));
  EXPECT_EQ(direct.m_bSpaceBeforeAuto.m_nValue, 2);
  // InheritFrom takes only values present in direct, so base keeps 1. Its line stays 0.
  base.InheritFrom(&direct);
  EXPECT_EQ(base.m_bSpaceBeforeAuto.m_nValue, 1);
  EXPECT_EQ(base.m_nLine, 0);

  CParSpacing other;
  // A fragment whose element is not w:spacing is not read.
  EXPECT_FALSE(WalkFragment(other, "<w:ind w:left=\"1\"/>", ctx_));
}

TEST_F(DocxParagraphPropsTest, Shading) {
  struct Case {
    int32_t kind;
    const char* xml;
    const char* rtf;
  };
  // The word's prefix follows the kind: \cbpat for paragraphs, \chcbpat for characters, \clcbpat
  // for cells. FFFF00 lands at colour table index 3 and 000000 at 1. Out-of-range percentages,
  // solid, and clear without a fill write nothing.
  const Case cases[] = {
      {CShading::kParagraph, "<w:shd w:val=\"pct12\" w:fill=\"auto\"/>", "\\shading1250"},
      {CShading::kParagraph, "<w:shd w:val=\"pct37\"/>", "\\shading3750"},
      {CShading::kParagraph, "<w:shd w:val=\"pct50\" w:color=\"auto\"/>", "\\shading5000"},
      {CShading::kParagraph, "<w:shd w:val=\"clear\" w:fill=\"FFFF00\"/>", "\\cbpat3"},
      {CShading::kCharacter, "<w:shd w:val=\"clear\" w:fill=\"FFFF00\"/>", "\\chcbpat3"},
      {CShading::kTable, "<w:shd w:val=\"clear\" w:fill=\"FFFF00\" w:color=\"000000\"/>", "\\clcbpat3\\clcfpat1"},
      {CShading::kParagraph, "<w:shd w:val=\"pct150\"/>", ""},
      {CShading::kParagraph, "<w:shd w:val=\"pct-5\"/>", ""},
      {CShading::kParagraph, "<w:shd w:val=\"solid\"/>", ""},
      {CShading::kParagraph, "<w:shd w:val=\"clear\"/>", ""},
  };
  for (const Case& c : cases) {
    CShading shading(c.kind);
    ASSERT_TRUE(WalkFragment(shading, c.xml, ctx_)) << c.xml;
    EXPECT_EQ(Written(shading, ctx_), c.rtf) << c.xml;
  }
  CShading out_of_range(CShading::kParagraph);
  WalkFragment(out_of_range, "<w:shd w:val=\"pct150\"/>", ctx_);
  // The unusable pattern is still kept as read.
  EXPECT_EQ(out_of_range.m_sPattern.m_sValue, "pct150");
  CShading defaults(CShading::kCharacter);
  defaults.SetDefaults();
  // Character defaults write all three words with 0.
  EXPECT_EQ(Written(defaults, ctx_), "\\chcbpat0\\chcfpat0\\chshdng0");
}

TEST_F(DocxParagraphPropsTest, Borders) {
  struct Case {
    const char* xml;
    const char* rtf;
  };
  // Width is sz × 2.5, so 4 gives 10, 6 gives 15 and 1 gives 3. Spacing is × 20, so 4 gives 80.
  // Sides are written top, left, bottom, right whatever the XML order. none is \brdrnone in
  // paragraphs and \brdrtbl in cells and tables. An unknown style falls back to \brdrs, and auto
  // colour writes no \brdrcf.
  const Case cases[] = {
      {"<w:pBdr><w:top w:val=\"single\" w:sz=\"4\" w:space=\"4\" w:color=\"FF0000\"/></w:pBdr>",
       "\\brdrt\\brdrs\\brdrw10\\brdrcf3\\brsp80"},
      {"<w:pBdr><w:bottom w:val=\"double\" w:sz=\"6\"/><w:left w:val=\"dotted\" w:sz=\"1\"/></w:pBdr>",
       "\\brdrl\\brdrdot\\brdrw3\\brdrb\\brdrdb\\brdrw15"},
      {"<w:pBdr><w:top w:val=\"none\" w:sz=\"4\" w:color=\"FF0000\"/></w:pBdr>", "\\brdrt\\brdrnone"},
      {"<w:tcBorders><w:top w:val=\"none\" w:sz=\"4\"/></w:tcBorders>", "\\clbrdrt\\brdrtbl"},
      {"<w:tblBorders><w:right w:val=\"nil\"/></w:tblBorders>", "\\trbrdrr\\brdrtbl"},
      {"<w:pBdr><w:top w:val=\"apples\"/></w:pBdr>", "\\brdrt\\brdrs"},
      {"<w:pBdr><w:top w:val=\"single\" w:color=\"auto\"/></w:pBdr>", "\\brdrt\\brdrs"},
      {"<w:tblBorders><w:insideH w:val=\"single\"/><w:insideV w:val=\"single\"/></w:tblBorders>", ""},
  };
  for (const Case& c : cases) {
    CBorders borders;
    ASSERT_TRUE(WalkFragment(borders, c.xml, ctx_)) << c.xml;
    EXPECT_EQ(Written(borders, ctx_), c.rtf) << c.xml;
  }
  CBorders inside;
  WalkFragment(inside, "<w:tblBorders><w:insideH w:val=\"double\" w:sz=\"8\"/></w:tblBorders>", ctx_);
  // 8 × 2.5 gives the width of 20.
  EXPECT_EQ(inside.m_BorderInsideH.m_sStyle.m_sValue, "\\brdrdb");  // read, never written
  EXPECT_EQ(inside.m_BorderInsideH.m_nWidth.m_nValue, 20);
  CBorders wrong;
  // A lone side is not a borders container, so it is not read.
  EXPECT_FALSE(WalkFragment(wrong, "<w:top w:val=\"single\"/>", ctx_));
  CBorders defaults;
  defaults.SetDefaults();
  // With this type, each default side is written with the plain \brdr prefixes as none.
  defaults.m_iType.m_nValue = 2;
  EXPECT_EQ(Written(defaults, ctx_), "\\brdrt\\brdrnone\\brdrl\\brdrnone\\brdrb\\brdrnone\\brdrr\\brdrnone");
  CBorder huge("w:top");
  WalkFragment(huge, "<w:top w:val=\"single\" w:sz=\"2147483647\" w:space=\"2147483647\"/>", ctx_);
  // The × 20 spacing is held at INT32_MAX instead of wrapping.
  EXPECT_EQ(huge.m_nSpace.m_nValue, INT32_MAX);
  EXPECT_GT(huge.m_nWidth.m_nValue, 0);
}

TEST_F(DocxParagraphPropsTest, BorderWordTable) {
  // Names are matched with case, and an unknown or empty name gives \brdrs.
  EXPECT_EQ(BorderWord("thinThickThinMediumGap"), "\\brdrtnthtnmg");
  EXPECT_EQ(BorderWord("dashSmallGap"), "\\brdrdashsm");
  EXPECT_EQ(BorderWord("waveline"), "\\brdrwavy");
  EXPECT_EQ(BorderWord("Single"), "\\brdrs");  // names compare with case; fallback
  EXPECT_EQ(BorderWord(""), "\\brdrs");
}

TEST_F(DocxParagraphPropsTest, AlignmentWords) {
  struct Case {
    const char* alignment;
    bool row;
    const char* word;
  };
  // Rows use \trq words and turn "both" into \trql. For paragraphs, start, end and an empty value
  // all give \ql.
  const Case cases[] = {
      {"both", false, "\\qj"}, {"both", true, "\\trql"},    {"center", false, "\\qc"},
      {"center", true, "\\trqc"}, {"right", true, "\\trqr"}, {"left", false, "\\ql"},
      {"start", false, "\\ql"}, {"", false, "\\ql"},        {"end", false, "\\ql"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToParagraphAlign(c.alignment, c.row), c.word) << c.alignment;

  struct VCase {
    const char* xml;
    const char* rtf;
  };
  // Only top, center and bottom write a word.
  const VCase vcases[] = {
      {"<w:vAlign w:val=\"top\"/>", "\\clvertalt"},
      {"<w:vAlign w:val=\"center\"/>", "\\clvertalc"},
      {"<w:vAlign w:val=\"bottom\"/>", "\\clvertalb"},
      {"<w:vAlign w:val=\"both\"/>", ""},
      {"<w:vAlign/>", ""},
  };
  for (const VCase& c : vcases) {
    CVAlign align;
    ASSERT_TRUE(WalkFragment(align, c.xml, ctx_)) << c.xml;
    EXPECT_EQ(Written(align, ctx_), c.rtf) << c.xml;
  }
}

}  // namespace
}  // namespace papyrin
