// The model base: the walk, the attribute classes and colours.
#include <gtest/gtest.h>

#include "context.h"
#include "docx_fixture.h"
#include "model.h"

namespace papyrin {
namespace {

// An object holding one of each attribute class, reading "w:rPr" at depth 0
// and counting its callbacks.
class Probe : public CDocxObject {
 public:
  Probe() {
  UseAttributeSlots(attribute_slots_);
    Register("m_bBold", m_bBold);
    Register("m_iOutline", m_iOutline);
    Register("m_sFont", m_sFont);
    Register("m_nPlain", m_nPlain);
    Register("m_bPlain", m_bPlain);
    Register("m_sPlain", m_sPlain);
    Register("m_iType", m_iType);
    Clear();
  }
  bool ReadElement(const std::string& name, const XmlNode*, std::string&, CDocxContext&,
                   bool& descend) override {
    descend = depth_ > 0 || name == "w:rPr";
    return false;
  }
  void OnChild(const std::string& name, const XmlNode*, std::string&, CDocxContext&) override {
    children.push_back(name);
  }
  void OnEnd(std::string&, CDocxContext&) override { ++ends; }

  CDocxAttrOnOffStd m_bBold{"w:b", "\\b", ""};
  CDocxAttrIntStd m_iOutline{"w:outlineLvl", "\\outlinelevel"};
  CDocxAttrStrStd m_sFont{"w:font", "\\font"};
  CDocxAttrInt m_nPlain{7};
  CDocxAttrOnOff m_bPlain{1};
  CDocxAttrStr m_sPlain{"dflt"};
  CDocxAttrObjType m_iType;
  std::vector<std::string> children;
  int ends = 0;

 private:
  std::array<Entry, 7> attribute_slots_{};
};

class DocxModelTest : public ::testing::Test {
 protected:
  // Walks `xml` with `probe`; returns what the walk returned.
  bool Walk(Probe& probe, const std::string& xml) { return testing::WalkFragment(probe, xml, ctx_); }
  std::string Written(const CDocxObject& object) { return testing::Written(object, ctx_); }
  DocxPackage package_;
  CDocxContext ctx_{package_};
};

TEST_F(DocxModelTest, OnOffValues) {
  struct Case {
    const char* element;
    const char* rtf;
  };
  const Case cases[] = {
      {"<w:b/>", "\\b"},           {"<w:b w:val=\"true\"/>", "\\b"}, {"<w:b w:val=\"On\"/>", "\\b"},
      {"<w:b w:val=\"1\"/>", "\\b"}, {"<w:b w:val=\"0\"/>", "\\b0"}, {"<w:b w:val=\"off\"/>", "\\b0"},
      {"<w:b w:val=\"FALSE\"/>", "\\b0"}, {"<w:b w:val=\"bold\"/>", "\\b"},
  };
  for (const Case& c : cases) {
    Probe probe;
    EXPECT_TRUE(Walk(probe, std::string("<w:rPr>") + c.element + "</w:rPr>")) << c.element;
    EXPECT_EQ(Written(probe), c.rtf) << c.element;
  }
  Probe none;
  EXPECT_EQ(Written(none), "");  // value 2: nothing
}

TEST_F(DocxModelTest, StdAttributesReadTheirElement) {
  Probe probe;
  ASSERT_TRUE(Walk(probe, "<w:rPr><w:outlineLvl/><w:font w:val=\"A{b}\"/><w:other/></w:rPr>"));
  EXPECT_EQ(probe.m_iOutline.m_nValue, kUnset);  // no w:val: unset, writes nothing
  EXPECT_EQ(probe.m_sFont.m_sValue, "A{b}");
  EXPECT_EQ(Written(probe), "\\fontA\\{b\\}");
  Probe second;
  ASSERT_TRUE(Walk(second, "<w:rPr><w:outlineLvl w:val=\"2\"/></w:rPr>"));
  EXPECT_EQ(Written(second), "\\outlinelevel2");
  // The walk saw the children and its own element, in that order, and
  // ended once.
  EXPECT_EQ(second.children, (std::vector<std::string>{"w:rPr"}));
  EXPECT_EQ(second.ends, 1);
  EXPECT_EQ(second.Depth(), 0);
}

TEST_F(DocxModelTest, WrongElementAtDepthZero) {
  Probe probe;
  EXPECT_FALSE(Walk(probe, "<w:pPr><w:b/></w:pPr>"));
  EXPECT_TRUE(probe.children.empty());
  EXPECT_EQ(probe.ends, 0);
  EXPECT_EQ(probe.m_bBold.m_nValue, 2);
}

TEST_F(DocxModelTest, DefaultsInheritAndMerge) {
  Probe defaults;
  defaults.SetDefaults();
  EXPECT_EQ(defaults.m_nPlain.m_nValue, 7);
  EXPECT_EQ(defaults.m_bPlain.m_nValue, 1);
  EXPECT_EQ(defaults.m_sPlain.m_sValue, "dflt");
  EXPECT_EQ(defaults.m_bBold.m_nValue, 0);
  EXPECT_EQ(defaults.m_iOutline.m_nValue, kUnset);
  EXPECT_EQ(Written(defaults), "\\b0");

  // InheritFrom of an object with nothing set changes nothing.
  Probe empty;
  Probe copy;
  copy.SetDefaults();
  copy.InheritFrom(&empty);
  copy.InheritFrom(nullptr);
  EXPECT_EQ(Written(copy), "\\b0");
  EXPECT_EQ(copy.m_sPlain.m_sValue, "dflt");

  // InheritFrom takes what is set and keeps the rest.
  Probe overlay;
  overlay.m_bBold.m_nValue = 1;
  overlay.m_sFont.m_sValue = "Arial";
  overlay.m_iType.m_nValue = 3;
  copy.InheritFrom(&overlay);
  EXPECT_EQ(copy.m_bBold.m_nValue, 1);
  EXPECT_EQ(copy.m_sFont.m_sValue, "Arial");
  EXPECT_EQ(copy.m_iType.m_nValue, 3);
  EXPECT_EQ(copy.m_nPlain.m_nValue, 7);

  // Merge with the same object as a and b changes nothing; with two objects
  // it takes b's value where they differ.
  Probe merged;
  merged.Merge(&copy, &copy);
  merged.Merge(&copy, nullptr);
  EXPECT_EQ(Written(merged), "");
  EXPECT_EQ(merged.m_nPlain.m_nValue, kUnset);
  merged.Merge(&defaults, &copy);
  EXPECT_EQ(merged.m_bBold.m_nValue, 1);
  EXPECT_EQ(merged.m_sFont.m_sValue, "Arial");
  EXPECT_EQ(merged.m_iType.m_nValue, 3);
  EXPECT_EQ(merged.m_nPlain.m_nValue, kUnset);  // equal in a and b: untouched
  EXPECT_EQ(merged.m_sPlain.m_sValue, "");
}

TEST_F(DocxModelTest, Colors) {
  struct Case {
    const char* text;
    bool invalid, automatic;
    int red, green, blue;
  };
  const Case cases[] = {
      {"FF0000", false, false, 255, 0, 0}, {"ff0000", false, false, 255, 0, 0},
      {"Auto", false, true, 0, 0, 0},      {"auto", false, true, 0, 0, 0},
      {"f00", true, false, 0, 0, 0},       {"", true, false, 0, 0, 0},
      {"12345678", false, false, 0x12, 0x34, 0x56}, {"zz0000", true, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const CColor color = CColor::Parse(c.text);
    EXPECT_EQ(color.invalid, c.invalid) << c.text;
    EXPECT_EQ(color.automatic, c.automatic) << c.text;
    EXPECT_EQ(color.red, c.red) << c.text;
    EXPECT_EQ(color.green, c.green) << c.text;
    EXPECT_EQ(color.blue, c.blue) << c.text;
  }
}

TEST_F(DocxModelTest, ElementNamesAndNumbers) {
  EXPECT_EQ(ctx_.GetParentElementName(0), "");
  ctx_.PushElementName("w:pPr");
  ctx_.PushElementName("w:tabs");
  EXPECT_EQ(ctx_.GetParentElementName(0), "w:tabs");
  EXPECT_EQ(ctx_.GetParentElementName(1), "w:pPr");
  EXPECT_EQ(ctx_.GetParentElementName(2), "");
  ctx_.PopElementName();
  ctx_.PopElementName();
  ctx_.PopElementName();  // nothing left: no effect
  EXPECT_EQ(ctx_.GetParentElementName(0), "");
  std::string out;
  AppendInt(out, -5000000);
  AppendInt(out, 0);
  AppendText(out, "|");
  AppendInt(out, INT32_MIN);
  EXPECT_EQ(out, "-50000000|-2147483648");
}

}  // namespace
}  // namespace papyrin
