// A DOCX document end to end through the staged component server: the
// converter's RTF (paragraphs, a numbered list, a table, a picture, a text
// box) parsed into items, every item translated, the translated RTF rebuilt.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "platform/system/files.h"
#include "qob_test/staged_install.h"
#include "rtf_checks.h"
#include "stage/document_job.h"
#include "zip_writer.h"

namespace stage {
namespace {

// Namespace declarations for the root element of both DOCX documents built here.
const char* const kNamespaces =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\""
    " xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\""
    " xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\""
    " xmlns:v=\"urn:schemas-microsoft-com:vml\""
    " xmlns:w10=\"urn:schemas-microsoft-com:office:word\"";

// One paragraph with one run. The properties are wrapped in w:pPr only when given, so P("x") is
// "<w:p><w:r><w:t>x</w:t></w:r></w:p>".
std::string P(const std::string& text, const std::string& ppr = "") {
  return "<w:p>" + (ppr.empty() ? "" : "<w:pPr>" + ppr + "</w:pPr>") + "<w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

std::string Cell(const std::string& text) { return "<w:tc>" + P(text) + "</w:tc>"; }

// The body holds two sentences, two numbered items, a 2x2 table, an inline picture, a text box and
// a closing sentence. The box text stands twice, once in the DrawingML choice and once in the VML
// fallback.
std::string Document() {
  // Level 0 of numbering 1, which Package defines in numbering.xml as decimal "%1.".
  const std::string item = "<w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr>";
  const std::string box = P("The book is big.");
  return std::string("<w:document") + kNamespaces + "><w:body>" + P("The house is big.") +
         // U+2019 and U+2013 inside one sentence.
         P("The dog\xE2\x80\x99s house \xE2\x80\x93 the garden is small.") + P("the dog", item) + P("the cat", item) +
         "<w:tbl><w:tr>" + Cell("the house") + Cell("the garden") + "</w:tr><w:tr>" + Cell("the book") +
         Cell("the city") + "</w:tr></w:tbl>"
         "<w:p><w:r><w:drawing><wp:inline><wp:extent cx=\"381000\" cy=\"381000\"/><a:graphic><a:graphicData>"
         "<pic:pic><pic:blipFill><a:blip r:embed=\"rIdPic\"/></pic:blipFill></pic:pic></a:graphicData></a:graphic>"
         "</wp:inline></w:drawing></w:r></w:p>"
         "<w:p><w:r><mc:AlternateContent><mc:Choice Requires=\"wps\"><w:drawing><wp:anchor><a:graphic>"
         "<a:graphicData><wps:wsp><wps:txbx><w:txbxContent>" + box + "</w:txbxContent></wps:txbx></wps:wsp>"
         "</a:graphicData></a:graphic></wp:anchor></w:drawing></mc:Choice><mc:Fallback><w:pict>"
         "<v:shape style=\"margin-left:9pt;margin-top:18pt;width:180pt;height:36pt;z-index:-1\"><v:textbox>"
         "<w:txbxContent>" + box + "</w:txbxContent></v:textbox><w10:wrap type=\"square\"/></v:shape></w:pict>"
         "</mc:Fallback></mc:AlternateContent></w:r></w:p>" + P("The cat is small.") + "</w:body></w:document>";
}

// The picture bytes come from the sample letter's media. The relationships tie rIdNum to the
// numbering part and rIdPic to word/media/p.png, as the drawing's r:embed expects.
std::string Package() {
  std::string png;
  EXPECT_TRUE(platform::system::ReadWholeFile(
      std::string(QOB_TEST_SOURCE_DIR) + "/data/samples/letter/word/media/house.png", png));
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  return papyrin::testing::WriteDocx(
      Document(),
      {{"word/_rels/document.xml.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rIdNum\" Type=\"" + rel + "numbering\" Target=\"numbering.xml\"/>"
        "<Relationship Id=\"rIdPic\" Type=\"" + rel + "image\" Target=\"media/p.png\"/></Relationships>"},
       {"word/numbering.xml",
        "<w:numbering xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:abstractNum w:abstractNumId=\"0\"><w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt w:val=\"decimal\"/>"
        "<w:lvlText w:val=\"%1.\"/></w:lvl></w:abstractNum><w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/>"
        "</w:num></w:numbering>"},
       {"word/media/p.png", png}});
}

// Counts occurrences that do not overlap, since each search resumes past the match.
// Count("\\row\\row", "\\row") is 2.
size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// A Windows-1252 text as the rebuilt RTF holds it: bytes past ASCII as \'hh.
std::string AsRtf(const std::string& text) {
  static const char* const kDigits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += "\\'";
      out += kDigits[c >> 4];
      out += kDigits[c & 15];
    }
  }
  return out;
}

class DocxEndToEndTest : public qob::test::StagedInstallFixture {};

TEST_F(DocxEndToEndTest, EveryPartOfTheDocumentTranslatesInPlace) {
  const std::string file = Root() + "/document.docx";
  ASSERT_TRUE(platform::system::WriteFileAtomic(file, Package()));
  DocumentTranslator translator;
  std::string error;
  ASSERT_TRUE(translator.Open(1, 0, &error)) << error;
  TranslatedDocument doc;
  ASSERT_TRUE(translator.Translate(file, DocumentKind::kDocx, doc, &error)) << error;

  EXPECT_EQ(doc.format, 1);
  EXPECT_TRUE(BracesBalance(doc.translated_text)) << doc.translated_text;
  // Two table rows and one picture. The box is expected once as a shape although its text stands
  // twice in the package, and it is marked behind the document.
  EXPECT_EQ(Count(doc.translated_text, "\\row"), 2u);
  EXPECT_EQ(Count(doc.translated_text, "{\\pict"), 1u);
  EXPECT_EQ(Count(doc.translated_text, "{\\shp\\"), 1u);
  EXPECT_NE(doc.translated_text.find("{\\sp{\\sn fBehindDocument}{\\sv 1}}"), std::string::npos);
  ASSERT_FALSE(doc.items.empty());
  // Rejects control words, shape property names and runs of 16 hex digits, such as picture data,
  // in any item source.
  const std::regex markup(R"(\\[a-z]+|shapeType|posrelh|fBehindDocument|[0-9a-f]{16})");
  bool joined = false;
  for (const TranslatedItem& item : doc.items) {
    EXPECT_FALSE(std::regex_search(item.source, markup)) << item.source;
    EXPECT_FALSE(item.translation.empty()) << item.source;
    // Each translation must appear in the RTF in its escaped form.
    EXPECT_NE(doc.translated_text.find(AsRtf(item.translation)), std::string::npos) << item.translation;
    // ’ and – are 0x92 and 0x96 in Windows-1252: one sentence with both.
    if (item.source.find('\x92') != std::string::npos && item.source.find('\x96') != std::string::npos) {
      joined = true;
    }
  }
  EXPECT_TRUE(joined);
  for (const char* word : {"casa", "perro", "gato", "libro", "jard"}) {
    EXPECT_NE(doc.translated_text.find(word), std::string::npos) << word;
  }
  // The box's sentence is translated inside the shape text.
  const size_t text = doc.translated_text.find("{\\shptxt ");
  ASSERT_NE(text, std::string::npos);
  EXPECT_NE(doc.translated_text.find("libro", text), std::string::npos);
  EXPECT_EQ(doc.translated_text.find("The house is big."), std::string::npos);
}

// The translated RTF keeps the converter's font table, so that table must
// say how the translation's bytes read: a font the package gives the
// default character set (1, as an office suite writes it for its own fonts)
// is written with set 0, the set of the Windows-1252 bytes around it.
TEST_F(DocxEndToEndTest, TheTranslationsAccentsReadInTheirFont) {
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  // The run names a font whose entry in the package's font table has charset 01.
  const std::string font = "<w:rPr><w:rFonts w:ascii=\"Liberation Serif\" w:hAnsi=\"Liberation Serif\"/></w:rPr>";
  const std::string package = papyrin::testing::WriteDocx(
      std::string("<w:document") + kNamespaces + "><w:body><w:p><w:r>" + font +
          "<w:t>The days are long.</w:t></w:r></w:p></w:body></w:document>",
      {{"word/_rels/document.xml.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rIdFonts\" Type=\"" + rel + "fontTable\" Target=\"fontTable.xml\"/>"
        "</Relationships>"},
       {"word/fontTable.xml", std::string("<w:fonts") + kNamespaces +
                                  "><w:font w:name=\"Liberation Serif\"><w:charset w:val=\"01\"/>"
                                  "<w:family w:val=\"roman\"/></w:font></w:fonts>"}});
  const std::string file = Root() + "/accents.docx";
  ASSERT_TRUE(platform::system::WriteFileAtomic(file, package));
  DocumentTranslator translator;
  std::string error;
  ASSERT_TRUE(translator.Open(1, 0, &error)) << error;
  TranslatedDocument doc;
  ASSERT_TRUE(translator.Translate(file, DocumentKind::kDocx, doc, &error)) << error;
  // The translation's accented byte must appear as an RTF hex escape.
  EXPECT_NE(doc.translated_text.find("d\\'ed" "as"), std::string::npos) << doc.translated_text;
  EXPECT_NE(doc.translated_text.find(" Liberation Serif;}"), std::string::npos) << doc.translated_text;
  const std::regex charset(R"(\\fcharset([0-9]+))");
  int fonts = 0;
  // The loop's increment also counts the matches, and every \fcharset must read 0.
  for (auto it = std::sregex_iterator(doc.translated_text.begin(), doc.translated_text.end(), charset);
       it != std::sregex_iterator(); ++it, ++fonts) {
    EXPECT_EQ((*it)[1].str(), "0") << doc.translated_text;
  }
  EXPECT_EQ(fonts, 2);  // Times New Roman and Liberation Serif
}

}  // namespace
}  // namespace stage
