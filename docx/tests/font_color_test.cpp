// Fonts, the font-table part and the colour table.
#include <gtest/gtest.h>

#include <set>

#include "docx_fixture.h"
#include "fonts.h"

namespace papyrin {
namespace {

using testing::DocxBuilder;
using testing::FontTableXml;
using testing::PackageContext;

// The words of one font-table entry between "{\fN" and the blank, as a set
// (the attribute list decides their order).
std::set<std::string> EntryWords(const std::string& entry) {
  std::set<std::string> words;
  size_t pos = entry.find('\\', 1);  // after "{\fN"
  pos = entry.find('\\', pos + 1);
  const size_t end = entry.find(' ');
  while (pos < end) {
    const size_t next = std::min(entry.find('\\', pos + 1), end);
    words.insert(entry.substr(pos, next - pos));
    pos = next;
  }
  return words;
}

std::string FontTable(CDocxContext& ctx) {
  std::string out;
  ctx.WriteFontTable(out);
  return out;
}

TEST(DocxFontColorTest, FontTableFromThePart) {
  DocxBuilder b = DocxBuilder::Minimal();
  b.Set("word/fontTable.xml",
        FontTableXml("<w:font w:name=\"Calibri\"><w:charset w:val=\"CC\"/><w:family w:val=\"decorative\"/>"
                     "<w:pitch w:val=\"fixed\"/></w:font>"
                     "<w:font w:name=\"Arial\"><w:charset w:val=\"00\"/><w:family w:val=\"swiss\"/>"
                     "<w:pitch w:val=\"variable\"/></w:font>"
                     "<w:font w:name=\"Unused\"><w:family w:val=\"roman\"/></w:font>"
                     "<w:font w:name=\"Symbol\"><w:charset w:val=\"02\"/></w:font>"
                     "<w:font w:name=\"Osaka\"><w:charset w:val=\"80\"/></w:font>"));
  PackageContext pc(b);
  CDocxContext& ctx = pc.ctx();
  EXPECT_EQ(ctx.FindFontIndex("Calibri"), 1);
  EXPECT_EQ(ctx.FindFontIndex("arial"), 2);  // names compare with case
  EXPECT_EQ(ctx.FindFontIndex("Arial"), 3);
  EXPECT_EQ(ctx.FindFontIndex("Calibri"), 1);
  EXPECT_EQ(ctx.FindFontIndex("Symbol"), 4);
  EXPECT_EQ(ctx.FindFontIndex("Osaka"), 5);
  EXPECT_EQ(ctx.FindFontByName("Unused"), kUnset);
  LoadFontTablePart(ctx);
  ASSERT_EQ(ctx.m_Fonts.size(), 6u);  // "Unused" is not added
  struct Row {
    int index;
    std::set<std::string> words;
    const char* name;
  };
  const Row rows[] = {
      {0, {"\\fcharset0", "\\fnil", "\\fprq0"}, "Times New Roman"},
      // Every font's text is written as Windows-1252 bytes (and Unicode words),
      // so its character set is 0 whatever the part names; a symbol font's
      // bytes are its glyph codes.
      {1, {"\\fcharset0", "\\fnil", "\\fprq1"}, "Calibri"},
      {2, {"\\fcharset0", "\\fnil", "\\fprq0"}, "arial"},
      {3, {"\\fcharset0", "\\fswiss", "\\fprq2"}, "Arial"},
      {4, {"\\fcharset2", "\\fnil", "\\fprq0"}, "Symbol"},
      {5, {"\\fcharset0", "\\fnil", "\\fprq0"}, "Osaka"},
  };
  for (const Row& row : rows) {
    std::string entry;
    ctx.m_Fonts[row.index]->WriteEntry(row.index, entry, ctx);
    EXPECT_EQ(entry.rfind("{\\f" + std::to_string(row.index) + "\\", 0), 0u) << entry;
    EXPECT_EQ(EntryWords(entry), row.words) << entry;
    EXPECT_EQ(entry.substr(entry.find(' ')), std::string(" ") + row.name + ";}\r\n");
  }
  const std::string table = FontTable(ctx);
  EXPECT_EQ(table.rfind("{\\fonttbl{\\f0", 0), 0u);
  EXPECT_EQ(table.substr(table.size() - 3), "}\r\n");
}

TEST(DocxFontColorTest, FontNamesFromThePackageAreEscaped) {
  DocxPackage none;
  CDocxContext ctx(none);
  ctx.FindFontIndex("A}b\\c;d\xE9");
  ctx.FindFontIndex("Calibri");
  std::string table = FontTable(ctx);
  EXPECT_EQ(table,
            "{\\fonttbl{\\f0\\fcharset0\\fnil\\fprq0 Times New Roman;}\r\n"
            "{\\f1\\fcharset0\\fnil\\fprq0 A\\}b\\\\cd\\'e9;}\r\n"
            "{\\f2\\fcharset0\\fnil\\fprq0 Calibri;}\r\n}\r\n");
}

TEST(DocxFontColorTest, FontTablePartThroughTheExport) {
  DocxBuilder b = DocxBuilder::Minimal();
  b.Set("word/fontTable.xml",
        FontTableXml("<w:font w:name=\"Times New Roman\"><w:panose1 w:val=\"02020603050405020304\"/>"
                     "<w:charset w:val=\"00\"/><w:family w:val=\"roman\"/><w:pitch w:val=\"variable\"/></w:font>"));
  std::string rtf;
  ASSERT_EQ(testing::ConvertBytes(b.Zip(), rtf), 0);
  const size_t start = rtf.find("{\\f0");
  ASSERT_NE(start, std::string::npos);
  const std::string entry = rtf.substr(start, rtf.find("}\r\n", start) + 3 - start);
  EXPECT_EQ(EntryWords(entry), (std::set<std::string>{"\\fcharset0", "\\froman", "\\fprq2"})) << entry;
  EXPECT_NE(entry.find(" Times New Roman;}"), std::string::npos);
}

TEST(DocxFontColorTest, ColorTable) {
  DocxPackage none;
  CDocxContext ctx(none);
  EXPECT_EQ(ctx.FindColorIndex("FF0000"), 2);
  EXPECT_EQ(ctx.FindColorIndex("ff0000"), 2);
  EXPECT_EQ(ctx.FindColorIndex("auto"), -2);
  EXPECT_EQ(ctx.FindColorIndex("AUTO"), -2);
  EXPECT_EQ(ctx.FindColorIndex("f00"), kUnset);
  EXPECT_EQ(ctx.FindColorIndex("000000"), 0);
  EXPECT_EQ(ctx.FindColorIndex("FFFFFF"), 1);
  EXPECT_EQ(ctx.FindColorIndex("00ff00"), 3);
  std::string out;
  ctx.WriteColorTable(out);
  EXPECT_EQ(out,
            "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue255;"
            "\\red255\\green0\\blue0;\\red0\\green255\\blue0;}\r\n");
}

}  // namespace
}  // namespace papyrin
