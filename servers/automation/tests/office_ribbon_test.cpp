// The office add-in's ribbon: the markup of each host against golden files,
// its well-formedness with every catalogue, escaping of catalogue texts,
// the hosts' groups, missing strings, and the editing group's pictures.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "built_catalogues.h"
#include "platform/component/picture.h"
#include "platform/system/files.h"
#include "platform/text/codec.h"
#include "registration/ribbon_builder.h"
#include "test_support.h"

namespace lingoport {
namespace {

namespace fs = std::filesystem;
using platform::component::ComPtr;
using platform::component::IPngPicture;
using platform::component::IUnknown;
using platform::component::ServerModule;
using platform::ui::Catalogue;
using platform::ui::CatalogueRef;

using testing::kCatalogueAcronyms;
using testing::LoadBuiltCatalogue;

// A catalogue of the given lines, its pictures looked up in `folder`.
CatalogueRef Lines(const std::string& lines, const fs::path& folder = ".") {
  platform::ui::CatalogueError error;
  auto catalogue = Catalogue::Parse("catalogue 1\n" + lines, "test.cat", folder, &error);
  EXPECT_TRUE(catalogue) << error.Message();
  return catalogue;
}

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// One element of the markup as a parser reads it: its name and its
// attributes in Windows-1252, in document order.
struct Element {
  std::string name;
  std::map<std::string, std::string> attributes;
  int depth = 0;
  std::string Get(const std::string& attribute) const {
    const auto it = attributes.find(attribute);
    return it == attributes.end() ? std::string() : it->second;
  }
};

void Collect(const xmlNode* node, int depth, std::vector<Element>& out) {
  for (; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    Element element{reinterpret_cast<const char*>(node->name), {}, depth};
    for (const xmlAttr* a = node->properties; a; a = a->next) {
      xmlChar* value = xmlNodeGetContent(reinterpret_cast<const xmlNode*>(a));
      element.attributes[reinterpret_cast<const char*>(a->name)] =
          platform::text::Utf8ToCp1252(reinterpret_cast<const char*>(value));
      xmlFree(value);
    }
    out.push_back(std::move(element));
    Collect(node->children, depth + 1, out);
  }
}

// The elements of the Windows-1252 markup; false when it is not well-formed.
bool Parse(const std::string& xml, std::vector<Element>& elements) {
  const std::string utf8 = platform::text::Cp1252ToUtf8(xml);
  xmlDocPtr doc = xmlReadMemory(utf8.data(), static_cast<int>(utf8.size()), "ribbon.xml", "UTF-8",
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc) return false;
  Collect(xmlDocGetRootElement(doc), 0, elements);
  xmlFreeDoc(doc);
  return true;
}

// The controls of the group whose id (or idMso) is `group`, by id.
std::vector<std::string> GroupControls(const std::vector<Element>& elements, const std::string& group) {
  std::vector<std::string> ids;
  for (size_t i = 0; i < elements.size(); ++i) {
    if (elements[i].name != "group" || elements[i].Get("id") != group) continue;
    for (size_t j = i + 1; j < elements.size() && elements[j].depth > elements[i].depth; ++j) {
      const std::string id = elements[j].Get("id");
      ids.push_back(id.empty() ? elements[j].Get("idMso") : id);
    }
  }
  return ids;
}

// The groups of the tab, by id (or idMso), in order.
std::vector<std::string> Groups(const std::vector<Element>& elements) {
  std::vector<std::string> ids;
  for (const Element& e : elements) {
    if (e.name == "group") ids.push_back(e.Get("id").empty() ? e.Get("idMso") : e.Get("id"));
  }
  return ids;
}

TEST(OfficeRibbonTest, EnglishMarkupMatchesTheGoldenFilesByteForByte) {
  const CatalogueRef english = LoadBuiltCatalogue("En");
  ASSERT_TRUE(english);
  const struct {
    int32_t host;
    const char* golden;
  } cases[] = {
      {1, "Word"},  {2, "Excel"},   {3, "PowerPoint"}, {4, "Access"}, {5, "Outlook"},
      {6, "FrontPage"}, {0, "Word"}, {10, "Word"},      {-1, "Word"},
  };
  for (const auto& c : cases) {
    const fs::path golden = fs::path(QOB_TEST_SOURCE_DIR) / "servers/automation/tests/golden" /
                            ("ribbon_" + std::string(c.golden) + ".xml");
    const std::string expected = ReadBytes(golden);
    ASSERT_FALSE(expected.empty()) << golden;
    EXPECT_EQ(RibbonXmlBuilder(c.host, english).BuildRibbonXml(), expected) << "host " << c.host;
  }
}

TEST(OfficeRibbonTest, EveryHostWithEveryCatalogueIsWellFormedAndLabelled) {
  for (const char* acronym : kCatalogueAcronyms) {
    const CatalogueRef catalogue = LoadBuiltCatalogue(acronym);
    ASSERT_TRUE(catalogue);
    for (int32_t host = 1; host <= kOfficeHostCount; ++host) {
      SCOPED_TRACE(std::string(acronym) + " host " + std::to_string(host));
      std::vector<Element> elements;
      ASSERT_TRUE(Parse(RibbonXmlBuilder(host, catalogue).BuildRibbonXml(), elements));
      size_t own = 0;
      for (const Element& e : elements) {
        if (e.name == "tab") {
          EXPECT_EQ(e.Get("label"), catalogue->String(1100));
        }
        const RibbonControl* control = FindRibbonControl(e.Get("id"));
        if (!control || control->form != RibbonControlForm::kOwn) continue;
        ++own;
        const RibbonLabel label = LoadRibbonLabel(catalogue.get(), *control);
        EXPECT_FALSE(label.label.empty()) << control->id;
        EXPECT_EQ(e.Get("label"), label.label);
        EXPECT_EQ(e.Get("description"), label.description);
        EXPECT_EQ(e.Get("image"), std::to_string(control->image));
      }
      EXPECT_GE(own, 7u);  // every host shows at least its translating and web buttons
      const std::string xml = RibbonXmlBuilder(host, catalogue).BuildRibbonXml();
      EXPECT_EQ(xml.find("%Label"), std::string::npos);
    }
  }
}

TEST(OfficeRibbonTest, CatalogueTextsThatLookLikeMarkupAreEscaped) {
  const CatalogueRef catalogue = Lines(
      "string 1000 = Fish & <chips>|Say \"hi\" & it's 100% %LabelTabVelmora%\n"
      "string 1100 = Tab \"quoted\" & <b>\n"
      "string 1101 = %LabelGroupTranslating%\n"
      "string 1102 = Trans<late>\n");
  std::vector<Element> elements;
  const std::string xml = RibbonXmlBuilder(1, catalogue).BuildRibbonXml();
  ASSERT_TRUE(Parse(xml, elements)) << xml;
  std::map<std::string, Element> by_id;
  for (const Element& e : elements) by_id[e.Get("id")] = e;
  EXPECT_EQ(by_id["IDButtonMark"].Get("label"), "Fish & <chips>");
  EXPECT_EQ(by_id["IDButtonMark"].Get("description"), "Say \"hi\" & it's 100% %LabelTabVelmora%");
  EXPECT_EQ(by_id["TabVlmTranslator"].Get("label"), "Tab \"quoted\" & <b>");
  // A label that reads like a placeholder is never filled in a later step.
  EXPECT_EQ(by_id["VlmGroupEditing"].Get("label"), "%LabelGroupTranslating%");
  EXPECT_EQ(by_id["VlmGroupTranslating"].Get("label"), "Trans<late>");
  // String 1103 is missing: its placeholder stays as it is.
  EXPECT_EQ(by_id["VlmGroupOnTheWeb"].Get("label"), "%LabelGroupOnTheWeb%");
}

TEST(OfficeRibbonTest, HostsShowTheirOwnGroupsAndControls) {
  const CatalogueRef english = LoadBuiltCatalogue("En");
  const auto parsed = [&](int32_t host) {
    std::vector<Element> elements;
    EXPECT_TRUE(Parse(RibbonXmlBuilder(host, english).BuildRibbonXml(), elements));
    return elements;
  };
  using Ids = std::vector<std::string>;

  // Access: the built-in views group first, editing without the mark
  // buttons, translating with the text and table buttons.
  const auto access = parsed(4);
  EXPECT_EQ(Groups(access),
            (Ids{"GroupViews", "VlmGroupEditing", "VlmGroupTranslating", "VlmGroupOnTheWeb"}));
  EXPECT_EQ(GroupControls(access, "VlmGroupEditing"),
            (Ids{"SpellingAccess", "FindDialog", "ReplaceDialog", "SelectMenuAccess"}));
  EXPECT_EQ(GroupControls(access, "VlmGroupTranslating"),
            (Ids{"IDButtonTexts", "IDButtonTables", "IDButtonDictEdit", "IDButtonOptions",
                 "IDButtonAbout"}));

  // Outlook: no mark buttons, no separator; the mail button leads.
  const auto outlook = parsed(5);
  EXPECT_EQ(Groups(outlook), (Ids{"VlmGroupEditing", "VlmGroupTranslating", "VlmGroupOnTheWeb"}));
  for (const Element& e : outlook) {
    EXPECT_NE(e.name, "separator");
    EXPECT_NE(e.Get("id"), "IDButtonMark");
    EXPECT_NE(e.Get("id"), "IDButtonUnMark");
  }
  EXPECT_EQ(GroupControls(outlook, "VlmGroupTranslating").front(), "IDButtonEMails");

  // Publisher, Visio and InfoPath show Word's ribbon.
  const std::string word = RibbonXmlBuilder(1, english).BuildRibbonXml();
  for (int32_t host : {7, 8, 9}) EXPECT_EQ(RibbonXmlBuilder(host, english).BuildRibbonXml(), word);
}

TEST(OfficeRibbonTest, MissingStringsGiveEmptyLabelsAndKeepPlaceholders) {
  const CatalogueRef catalogue = Lines("string 1001 = Unmark\nstring 1101 = Editing\n");
  std::vector<Element> elements;
  ASSERT_TRUE(Parse(RibbonXmlBuilder(1, catalogue).BuildRibbonXml(), elements));
  std::map<std::string, Element> by_id;
  for (const Element& e : elements) by_id[e.Get("id")] = e;
  // No string 1000: empty label and description, the attributes still there.
  EXPECT_EQ(by_id["IDButtonMark"].attributes.count("label"), 1u);
  EXPECT_EQ(by_id["IDButtonMark"].Get("label"), "");
  EXPECT_EQ(by_id["IDButtonMark"].Get("description"), "");
  // A string without "|" is all label.
  EXPECT_EQ(by_id["IDButtonUnMark"].Get("label"), "Unmark");
  EXPECT_EQ(by_id["IDButtonUnMark"].Get("description"), "");
  EXPECT_EQ(by_id["TabVlmTranslator"].Get("label"), "%LabelTabVelmora%");
  EXPECT_EQ(by_id["VlmGroupEditing"].Get("label"), "Editing");

  // Without any catalogue: every placeholder stays, every label is empty.
  const std::string bare = RibbonXmlBuilder(1, nullptr).BuildRibbonXml();
  EXPECT_NE(bare.find("label=\"%LabelTabVelmora%\""), std::string::npos);
  EXPECT_NE(bare.find("id=\"IDButtonAbout\" size=\"normal\" label=\"\" description=\"\""),
            std::string::npos);
}

TEST(OfficeRibbonTest, PicturesOfTheEditingGroupByPosition) {
  const CatalogueRef english = LoadBuiltCatalogue("En");
  ASSERT_TRUE(english);
  ServerModule module;
  const std::string icon_1011 = ReadBytes(english->Picture(platform::ui::CatalogueKind::kIcon, 1011));
  ASSERT_FALSE(icon_1011.empty());

  // Word's position 1 is the mark button: icon 1011; hosts outside 1 to 9
  // are Word.
  for (int32_t host : {1, 0, 10, -1}) {
    SCOPED_TRACE(host);
    ComPtr<IUnknown> unknown = RibbonXmlBuilder(host, english).GetRibbonImagePicture(1, module);
    ASSERT_TRUE(unknown);
    ComPtr<IPngPicture> picture;
    ASSERT_EQ(unknown.As(picture), platform::component::S_OK);
    const uint8_t* bytes = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(picture->GetPngBytes(&bytes, &size), platform::component::S_OK);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), size), icon_1011);
    int32_t width = 0, height = 0;
    ASSERT_EQ(picture->GetSize(&width, &height), platform::component::S_OK);
    EXPECT_EQ(width, 16);
    EXPECT_EQ(height, 16);
  }
  EXPECT_EQ(module.ObjectCount(), 0);  // the builder keeps none of them

  // Excel's position 2 is the unmark button.
  EXPECT_TRUE(RibbonXmlBuilder(2, english).GetRibbonImagePicture(2, module));
  // Built-in controls, the separator, positions outside the list: null.
  const struct {
    int32_t host;
    int32_t position;
  } none[] = {{1, 0}, {1, 3}, {1, 9}, {1, 10}, {1, -1}, {1, 1 << 30}, {4, 0}, {4, 3}, {5, 1}};
  for (const auto& c : none) {
    EXPECT_FALSE(RibbonXmlBuilder(c.host, english).GetRibbonImagePicture(c.position, module))
        << c.host << " at " << c.position;
  }
}

TEST(OfficeRibbonTest, IconsThatCannotBeReadGiveNoPicture) {
  platform::system::testing::TempFolder folder;
  const fs::path dir = folder.path();
  std::ofstream(dir / "not_png.png", std::ios::binary) << "GIF89a, not a PNG at all";
  fs::create_directory(dir / "folder.png");
  ServerModule module;
  const struct {
    const char* what;
    std::string lines;
  } cases[] = {
      {"no icon entry", ""},
      {"a file that is not a PNG", "icon 1011 = not_png.png\n"},
      {"a missing file", "icon 1011 = gone.png\n"},
      {"a folder", "icon 1011 = folder.png\n"},
  };
  for (const auto& c : cases) {
    const CatalogueRef catalogue = Lines(c.lines, dir);
    ASSERT_TRUE(catalogue) << c.what;
    EXPECT_FALSE(RibbonXmlBuilder(1, catalogue).GetRibbonImagePicture(1, module)) << c.what;
  }
  EXPECT_FALSE(RibbonXmlBuilder(1, nullptr).GetRibbonImagePicture(1, module));
}

}  // namespace
}  // namespace lingoport
