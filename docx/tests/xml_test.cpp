// The XML layer: what it refuses, how it decodes, the path selector and the
// value readers.
#include <gtest/gtest.h>

#include "docx_fixture.h"
#include "xml.h"

namespace papyrin {
namespace {

using testing::LoadFragment;

// Each case must make LoadXmlPart return null and leave a LastError that contains the reason word.
// Every part with a DOCTYPE, whether or not it declares entities, is refused with "DOCTYPE"; the
// rest fail with "parse".
TEST(DocxXmlTest, HostilePartsAreRefused) {
  std::string deep;
  // Five thousand well-formed levels are still refused with "parse", so the loader has a depth
  // limit below that.
  for (int i = 0; i < 5000; ++i) deep += "<a>";
  for (int i = 0; i < 5000; ++i) deep += "</a>";
  struct Case {
    const char* what;
    std::string xml;
    const char* reason;
  };
  const Case cases[] = {
      {"billion laughs",
       "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">"
       "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
       "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">]>"
       "<lolz>&lol3;</lolz>",
       "DOCTYPE"},
      {"external entity",
       "<!DOCTYPE d [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><d>&x;</d>", "DOCTYPE"},
      {"external DTD", "<!DOCTYPE d SYSTEM \"http://example.invalid/d.dtd\"><d/>", "DOCTYPE"},
      {"undeclared entity", "<d>&x;</d>", "parse"},
      {"5000-deep nesting", deep, "parse"},
      {"not XML", "<<<", "parse"},
      {"no \"<\" at all", "plain text", "parse"},
  };
  for (const Case& c : cases) {
    // A fresh document for each case, so LastError holds only this case's error.
    XmlDocument doc;
    EXPECT_EQ(LoadXmlPart(c.xml, doc), nullptr) << c.what;
    EXPECT_NE(doc.LastError().find(c.reason), std::string::npos) << c.what << ": " << doc.LastError();
  }
}

TEST(DocxXmlTest, LeadingBytesEncodingsAndBlanks) {
  XmlDocument doc;
  // A UTF-8 byte-order mark, and arbitrary bytes, before the first "<".
  ASSERT_NE(LoadXmlPart("\xEF\xBB\xBF<r v=\"caf\xC3\xA9 \xCE\xA9\"/>", doc), nullptr);
  // AttrText gives the value in Windows-1252, and a character with no byte there becomes "?".
  EXPECT_EQ(AttrText(doc.Root(), "v"), "caf\xE9 ?");  // Windows-1252; Omega has no byte
  std::u16string wide;
  // The wide reader returns UTF-16 and keeps the characters that AttrText has to replace.
  ASSERT_TRUE(ReadAttrTextW(doc.Root(), "v", wide));
  EXPECT_EQ(wide, u"café Ω");
  // Any bytes before the first "<", not only a byte-order mark, are skipped. Loading into the
  // reused document replaces its earlier tree.
  ASSERT_NE(LoadXmlPart("junk\x01\xFF<r/>", doc), nullptr);
  // The value of v read as Windows-1252, by how the part is encoded.
  struct Case {
    const char* what;
    std::string bytes;
    const char* value;
  };
  // A declared single-byte encoding is honoured. UTF-16 is recognised from its zero bytes, with or
  // without a mark. Otherwise the bytes are read as UTF-8 when at least one multi-byte sequence is
  // well-formed, with only the bad bytes becoming "?", and a part with none falls back to
  // Windows-1252.
  const Case cases[] = {
      {"no well-formed multi-byte sequence: Windows-1252, whatever the declaration says",
       "<?xml version=\"1.0\" encoding=\"UTF-16\"?><r v=\"\xE9\x80\"/>", "\xE9\x80"},
      {"one bad byte among UTF-8 accents: only that byte is lost",
       "<r v=\"caf\xC3\xA9 \xE9t\xC3\xA9 na\xC3\xAFve\"/>", "caf\xE9 ?t\xE9 na\xEFve"},
      {"declared Windows-1252: read so, though it looks like UTF-8",
       "<?xml version='1.0' encoding='windows-1252'?><r v=\"\xC3\xA9\"/>", "\xC3\xA9"},
      {"declared ISO-8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r v=\"\xE9\"/>", "\xE9"},
      {"UTF-16, little-endian with its mark", std::string("\xFF\xFE<\0r\0 \0v\0=\0\"\0\xE9\0\"\0/\0>\0", 22), "\xE9"},
      {"UTF-16, big-endian without a mark", std::string("\0<\0r\0 \0v\0=\0\"\0\xE9\0\"\0/\0>", 20), "\xE9"},
  };
  for (const Case& c : cases) {
    ASSERT_NE(LoadXmlPart(c.bytes, doc), nullptr) << c.what << ": " << doc.LastError();
    EXPECT_EQ(AttrText(doc.Root(), "v"), c.value) << c.what;
  }
  // White space inside text is kept whole.
  const XmlNode* root = LoadFragment(doc, "<w:r><w:t xml:space=\"preserve\">  a \t b  </w:t> </w:r>");
  // With xml:space="preserve" the blanks and tab come back exactly as written.
  EXPECT_EQ(NodeTextUtf8(SelectSingleNode(root, "w:t")), "  a \t b  ");
  // The blank after </w:t> survives as a "#text" node, so code that walks children must expect
  // text nodes made only of white space.
  EXPECT_EQ(GetNodeName(root->children->next), "#text");
}

// Names are compared as prefix:local exactly as written, not by namespace URI. A default namespace
// adds no prefix, an undeclared prefix still loads, and a bare "b" or "k" does not match "x:b" or
// "x:k".
TEST(DocxXmlTest, NodeNamesAreQualifiedAsWritten) {
  XmlDocument doc;
  const XmlNode* root = LoadXmlPart(
      "<x:a xmlns:x=\"urn:x\" xmlns=\"urn:d\"><x:b x:k=\"1\"/><c/><!--note--><u:d/>text</x:a>", doc);
  ASSERT_NE(root, nullptr);
  std::vector<std::string> names;
  for (const XmlNode* n = root->children; n != nullptr; n = n->next) names.push_back(GetNodeName(n));
  EXPECT_EQ(names, (std::vector<std::string>{"x:b", "c", "#comment", "u:d", "#text"}));
  EXPECT_EQ(GetNodeName(root), "x:a");
  EXPECT_TRUE(NodeIs(root->children, "x:b"));
  EXPECT_FALSE(NodeIs(root->children, "b"));
  EXPECT_EQ(AttrText(root->children, "x:k"), "1");
  EXPECT_EQ(AttrText(root->children, "k"), "");
  EXPECT_EQ(GetNodeName(nullptr), "");
}

TEST(DocxXmlTest, Selector) {
  XmlDocument doc;
  const XmlNode* root = LoadXmlPart(
      "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
      "<w:p><w:pPr><w:pStyle w:val=\"H1\"/></w:pPr><w:r><w:t>a</w:t></w:r></w:p>"
      "<w:p><w:r><w:t>b</w:t></w:r><w:r><w:t>c</w:t></w:r></w:p>"
      "<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/></w:sectPr>"
      "</w:body></w:document>",
      doc);
  ASSERT_NE(root, nullptr);
  struct Case {
    const XmlNode* from;
    const char* path;
    const char* first;  // text of the first node selected, "-" for none
    size_t count;
  };
  // Using body as the start shows that a path beginning with "/" starts again at the document
  // root.
  const XmlNode* body = SelectSingleNode(root, "w:body");
  // Steps select children only, so "w:p" from root finds nothing while ".//w:t" searches all
  // descendants. Each step widens to every match, so "w:p/w:r/w:t" finds 3 and "w:*" finds both
  // paragraphs plus sectPr. Predicates accept either quote. An "@" step selects the attribute
  // itself, whose text is its value. A trailing slash or an unclosed bracket selects nothing.
  const Case cases[] = {
      {root, "w:body/w:sectPr/w:pgSz/@w:w", "12240", 1},
      {body, "/w:document/w:body/w:sectPr/w:pgSz/@w:h", "15840", 1},
      {doc.DocumentNode(), "w:document/w:body/w:p", "a", 2},
      {root, ".//w:t", "a", 3},
      {body, "w:p/w:r/w:t", "a", 3},
      {body, "w:p[@w:val=\"x\"]", "-", 0},
      {body, "w:p/w:pPr/w:pStyle[@w:val=\"H1\"]/@w:val", "H1", 1},
      {body, "w:p/w:pPr/w:pStyle[@w:val='H1']", "", 1},
      {body, "./w:p", "a", 2},
      {body, "w:*", "a", 3},
      {root, "w:p", "-", 0},
      {root, "w:body/", "-", 0},
      {root, "w:body/w:p[@w:val", "-", 0},
      {root, "@w:none", "-", 0},
  };
  for (const Case& c : cases) {
    const std::vector<const XmlNode*> all = SelectNodes(c.from, c.path);
    EXPECT_EQ(all.size(), c.count) << c.path;
    const XmlNode* first = SelectSingleNode(c.from, c.path);
    // "-" means no match. Otherwise SelectSingleNode must return the first node of SelectNodes, in
    // document order.
    if (std::string(c.first) == "-") {
      EXPECT_EQ(first, nullptr) << c.path;
    } else {
      ASSERT_NE(first, nullptr) << c.path;
      EXPECT_EQ(NodeTextUtf8(first), c.first) << c.path;
      EXPECT_EQ(first, all.front()) << c.path;
    }
  }
  std::string text;
  EXPECT_TRUE(ReadXPathText(root, "w:body/w:sectPr/w:pgSz/@w:w", text));
  EXPECT_EQ(text, "12240");
  // A null start gives false rather than failing.
  EXPECT_FALSE(ReadXPathText(nullptr, "w:body", text));
  int32_t value = 0;
  EXPECT_TRUE(ReadXPathInt(root, "w:body/w:sectPr/w:pgSz/@w:h", value));
  EXPECT_EQ(value, 15840);
  // On a miss the output is set to kUnset, so the earlier 15840 does not remain.
  EXPECT_FALSE(ReadXPathInt(root, "w:nothing/@w:val", value));
  EXPECT_EQ(value, kUnset);
}

TEST(DocxXmlTest, ValueReaders) {
  XmlDocument doc;
  const XmlNode* e = LoadFragment(
      doc, "<w:e w:i=\" -12abc\" w:big=\"99999999999\" w:hex=\"F0B7\" w:bad=\"zz\" w:t=\"TRUE\""
           " w:f=\"Off\" w:o=\"maybe\" w:z=\"\"/>");
  // ReadAttrInt skips a leading blank, reads the signed number and ignores the letters after it,
  // so " -12abc" gives -12. Values too large are held at INT32_MAX. An empty value counts as
  // present with 0, and a missing attribute gives false with kUnset.
  int32_t v = 0;
  EXPECT_TRUE(ReadAttrInt(e, "w:i", v));
  EXPECT_EQ(v, -12);
  EXPECT_TRUE(ReadAttrInt(e, "w:big", v));
  EXPECT_EQ(v, INT32_MAX);
  EXPECT_TRUE(ReadAttrInt(e, "w:z", v));
  EXPECT_EQ(v, 0);
  EXPECT_FALSE(ReadAttrInt(e, "w:none", v));
  EXPECT_EQ(v, kUnset);
  EXPECT_TRUE(ReadAttrHex(e, "w:hex", v));
  EXPECT_EQ(v, 0xF0B7);
  // A present value that is not hex still returns true, with 0.
  EXPECT_TRUE(ReadAttrHex(e, "w:bad", v));
  EXPECT_EQ(v, 0);
  EXPECT_FALSE(ReadAttrHex(e, "w:none", v));
  EXPECT_EQ(v, kUnset);
  struct OnOff {
    const char* attr;
    int32_t value;
    bool present;
  };
  // "TRUE" and "Off" are read without regard to case. An unknown or empty value gives 2 but still
  // counts as present, and only a missing attribute returns false.
  for (const OnOff& c : {OnOff{"w:t", 1, true}, OnOff{"w:f", 0, true}, OnOff{"w:o", 2, true},
                         OnOff{"w:z", 2, true}, OnOff{"w:none", 2, false}}) {
    EXPECT_EQ(ReadAttrOnOff(e, c.attr, v), c.present) << c.attr;
    EXPECT_EQ(v, c.value) << c.attr;
  }
  // A failed read clears the text to "" instead of leaving "x".
  std::string text = "x";
  EXPECT_FALSE(ReadAttrText(e, "w:none", text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(ReadAttrText(nullptr, "w:i", text));
}

}  // namespace
}  // namespace papyrin
