// Character properties read from w:rPr fragments and written as RTF words.
#include <gtest/gtest.h>

#include <set>

#include "docx_fixture.h"
#include "run_style.h"
#include "styles_part.h"

namespace papyrin {
namespace {

using testing::WalkFragment;
using testing::Written;

// Each test gets its own package and context, so the colour and font numbers in the expected words
// depend only on what earlier steps of the same test added.
class DocxRunStyleTest : public ::testing::Test {
 protected:
  // The words a w:rPr fragment writes.
  std::string Words(const std::string& inner) {
    CRunStyle run;
    EXPECT_TRUE(WalkFragment(run, "<w:rPr>" + inner + "</w:rPr>", ctx_)) << inner;
    return Written(run, ctx_);
  }
  DocxPackage package_;
  // ctx_ is built from package_, which must stay declared above it: members are initialized in
  // declaration order.
  CDocxContext ctx_{package_};
};

TEST_F(DocxRunStyleTest, DefaultsWrittenWhole) {
  CRunStyle run;
  run.SetDefaults();
  const std::string words = Written(run, ctx_);
  const std::string tail = "\\ul0\\ulc0\\cf1\\highlight0\\f0\\fs24\\nosupersub\\chcbpat0\\chcfpat0\\chshdng0";
  ASSERT_GT(words.size(), tail.size());
  EXPECT_EQ(words.substr(words.size() - tail.size()), tail);
  // The ten off words and the direction come first, in the attribute list's
  // order: as a set.
  std::multiset<std::string> effects;
  const std::string head = words.substr(0, words.size() - tail.size());
  // Splits the head at each backslash: for "\b0\i0" the first pass finds the next backslash at 3
  // and takes "\b0", the second finds none and takes the rest, "\i0".
  for (size_t pos = 0; pos < head.size();) {
    const size_t next = head.find('\\', pos + 1);
    effects.insert(head.substr(pos, next - pos));
    pos = next == std::string::npos ? head.size() : next;
  }
  // \strike0 is expected twice, which is why a multiset holds the words.
  EXPECT_EQ(effects, (std::multiset<std::string>{"\\b0", "\\i0", "\\strike0", "\\strike0", "\\shad0",
                                                "\\outl0", "\\embo0", "\\impr0", "\\scaps0", "\\caps0", "\\ltrch"}));
}

TEST_F(DocxRunStyleTest, Properties) {
  struct Case {
    const char* xml;
    const char* rtf;
  };
  const Case cases[] = {
      {"<w:color w:val=\"auto\"/>", "\\cf1"},
      {"<w:color w:val=\"FF0000\"/>", "\\cf3"},
      {"<w:color/>", ""},
      {"<w:color w:val=\"red\"/>", ""},
      {"<w:highlight w:val=\"none\"/>", ""},
      {"<w:highlight w:val=\"darkYellow\"/>", "\\highlight4"},
      {"<w:u/>", ""},
      {"<w:u w:val=\"dashDot\"/>", "\\ul"},
      {"<w:u w:val=\"double\" w:color=\"auto\"/>", "\\uldb\\ulc1"},
      {"<w:u w:val=\"none\"/>", "\\ul0"},
      {"<w:sz w:val=\"21\"/>", "\\fs21"},
      {"<w:sz/>", ""},
      {"<w:dstrike/>", "\\strike"},
      {"<w:b/><w:i w:val=\"0\"/>", "\\b\\i0"},
      {"<w:vertAlign w:val=\"superscript\"/>", "\\super"},
      {"<w:vertAlign w:val=\"subscript\"/>", "\\sub"},
      {"<w:vertAlign w:val=\"baseline\"/>", "\\nosupersub"},
      {"<w:shd w:val=\"pct25\"/>", "\\chshdng2500"},
      {"<w:rFonts w:ascii=\"Calibri\"/>", "\\f1"},
      {"<w:rFonts w:ascii=\"Calibri\" w:asciiTheme=\"minorHAnsi\"/>", ""},  // no theme: inherited font stays
  };
  // All cases share ctx_, so colours number in first-use order: auto is 1, FF0000 takes 3,
  // darkYellow's highlight takes 4. A colour case added earlier would shift these.
  for (const Case& c : cases) EXPECT_EQ(Words(c.xml), c.rtf) << c.xml;
  std::string table;
  ctx_.WriteColorTable(table);
  EXPECT_NE(table.find("\\red128\\green128\\blue0;"), std::string::npos) << table;

  // An unset colour leaves an inherited one in place.
  CRunStyle inherited;
  inherited.m_idxColor = 5;
  CRunStyle direct;
  WalkFragment(direct, "<w:rPr><w:color w:val=\"nonsense\"/><w:highlight w:val=\"none\"/></w:rPr>", ctx_);
  // The direct colour stayed unset, since "nonsense" is no colour, so inheriting from it keeps
  // index 5.
  inherited.InheritFrom(&direct);
  EXPECT_EQ(inherited.m_idxColor, 5);
}

TEST_F(DocxRunStyleTest, ThemeFonts) {
  ctx_.m_sMajorFont = "Cambria";
  ctx_.m_sMinorFont = "Calibri";
  // Fonts number in first use: minor Calibri is 1. With both attributes the theme wins, so
  // Cambria, not Arial, is 2. An unknown theme name is taken as a font name: Garamond is 3.
  EXPECT_EQ(Words("<w:rFonts w:asciiTheme=\"minorHAnsi\"/>"), "\\f1");
  EXPECT_EQ(Words("<w:rFonts w:asciiTheme=\"majorHAnsi\" w:ascii=\"Arial\"/>"), "\\f2");
  EXPECT_EQ(Words("<w:rFonts w:asciiTheme=\"Garamond\"/>"), "\\f3");
  EXPECT_EQ(ctx_.m_Fonts[1]->Name(), "Calibri");
  EXPECT_EQ(ctx_.m_Fonts[2]->Name(), "Cambria");
  EXPECT_EQ(ctx_.m_Fonts[3]->Name(), "Garamond");
}

TEST_F(DocxRunStyleTest, ParagraphMarkPropertiesChangeNothing) {
  XmlDocument doc;
  const XmlNode* ppr = testing::LoadFragment(
      doc, "<w:pPr><w:rPr><w:b/><w:shd w:val=\"pct50\"/><w:spacing w:val=\"20\"/></w:rPr></w:pPr>");
  // A w:rPr inside w:pPr is the paragraph mark's: bold stays 2, the value of a flag nothing set,
  // and its w:shd and w:spacing reach neither shading nor paragraph spacing.
  const std::unique_ptr<CStyle> style = StyleForNode(ctx_, ppr, "paragraph");
  EXPECT_EQ(style->m_RunStyle.m_bBold.m_nValue, 2);
  EXPECT_EQ(style->m_Shading.m_nPercent.m_nValue, kUnset);
  EXPECT_EQ(style->m_ParSpacing.m_bSpaceBeforeAuto.m_nValue, 2);
  CRunStyle run;
  // A w:pPr root walked as run properties reports failure and sets nothing.
  EXPECT_FALSE(WalkFragment(run, "<w:pPr><w:rPr><w:b/></w:rPr></w:pPr>", ctx_));
  EXPECT_EQ(run.m_bBold.m_nValue, 2);
}

}  // namespace
}  // namespace papyrin
