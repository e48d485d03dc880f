// The two exports and the document frame: failures, the header, the end.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "convert.h"
#include "docx_fixture.h"
#include "papyrin/papyrin.h"
#include "platform/modules/modules.h"
#include "platform/text/codec.h"

namespace papyrin {
namespace {

using testing::DocxBuilder;
using testing::TempFile;
using testing::kWordNamespaces;
using testing::P;
using testing::R;

const char* const kHeaderStart =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033\\nofeaturethrottle1\\htmautsp\r\n";
const char* const kTables =
    "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green255\\blue255;}\r\n"
    "{\\fonttbl{\\f0\\fcharset0\\fnil\\fprq0 Times New Roman;}\r\n}\r\n";
const char* const kHeaderEnd = "\\jexpand\\viewkind1\\uc1\\pard \r\n";

// Runs DocxToRtf on the bytes written to a file; the text or "<null>".
int ConvertThroughFile(const std::string& bytes, std::string& rtf, const std::string& name = "d.docx") {
  TempFile file(bytes, name);
  RtfResult* result = reinterpret_cast<RtfResult*>(1);
  const int status = DocxToRtf(file.path().c_str(), &result);
  rtf = result == nullptr ? "<null>" : result->text;
  EXPECT_EQ(FreeRtf(result), 0);
  return status;
}

TEST(DocxFrameTest, FailureTable) {
  const std::string good = DocxBuilder::Minimal().Zip();
  DocxBuilder upper = DocxBuilder::Minimal();
  upper.parts["Word/Document.xml"] = upper.parts["word/document.xml"];
  upper.Remove("word/document.xml");
  DocxBuilder bom = DocxBuilder::Minimal();
  bom.parts["word/document.xml"] = "\xEF\xBB\xBF" + bom.parts["word/document.xml"];
  bom.parts["word/styles.xml"] = "junk bytes\x01\x02" + bom.parts["word/styles.xml"];
  DocxBuilder no_override = DocxBuilder::Minimal();
  no_override.Set("[Content_Types].xml", "<Types><Default Extension=\"xml\" ContentType=\"x\"/></Types>");
  struct Case {
    const char* what;
    std::string bytes;
    int status;
    const char* rtf;  // "<null>", "" (empty record) or "ok" (a converted text)
  };
  const Case cases[] = {
      {"not a ZIP", "this is not a zip file", -1, "<null>"},
      {"no content types", DocxBuilder::Minimal().Remove("[Content_Types].xml").Zip(), -1, "<null>"},
      {"content types unparsable", DocxBuilder::Minimal().Set("[Content_Types].xml", "<Types>").Zip(), -1, "<null>"},
      {"no main Override", no_override.Zip(), -1, "<null>"},
      {"main part missing", DocxBuilder::Minimal().Remove("word/document.xml").Zip(), -1, "<null>"},
      {"main part unparsable", DocxBuilder::Minimal().Set("word/document.xml", "<w:document>").Zip(), -1, "<null>"},
      {"main root of no namespace",
       DocxBuilder::Minimal().Set("word/document.xml", "<document><body><p/></body></document>").Zip(), -1,
       "<null>"},
      {"main root of another namespace bound to w:",
       DocxBuilder::Minimal().Set("word/document.xml", "<w:document xmlns:w=\"urn:x\"><w:body/></w:document>").Zip(),
       -1, "<null>"},
      {"styles part unparsable", DocxBuilder::Minimal().Set("word/styles.xml", "<w:styles").Zip(), -1, ""},
      {"no styles part", DocxBuilder::Minimal().Remove("word/styles.xml").Zip(), 0, "ok"},
      {"no relationships part", DocxBuilder::Minimal().Remove("word/_rels/document.xml.rels").Zip(), 0, "ok"},
      {"Word/Document.xml", upper.Zip(), 0, "ok"},
      {"BOM and junk before \"<\"", bom.Zip(), 0, "ok"},
      {"good", good, 0, "ok"},
  };
  for (const Case& c : cases) {
    std::string rtf;
    EXPECT_EQ(ConvertThroughFile(c.bytes, rtf), c.status) << c.what;
    if (std::string(c.rtf) == "ok") {
      EXPECT_EQ(rtf.rfind(kHeaderStart, 0), 0u) << c.what;
    } else {
      EXPECT_EQ(rtf, c.rtf) << c.what;
    }
  }
  // The name is not looked at: a path without a "." converts.
  std::string rtf;
  EXPECT_EQ(ConvertThroughFile(good, rtf, "nodot"), 0);
  EXPECT_EQ(rtf.rfind(kHeaderStart, 0), 0u);
  RtfResult* result = nullptr;
  EXPECT_EQ(DocxToRtf("/no/such/folder/file.docx", &result), -1);
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(FreeRtf(nullptr), 0);
}

TEST(DocxFrameTest, MinimalDocumentByteForByte) {
  std::string rtf;
  ASSERT_EQ(ConvertThroughFile(DocxBuilder::Minimal().Zip(), rtf), 0);
  EXPECT_EQ(rtf, std::string(kHeaderStart) + kTables + kHeaderEnd + "}\r\n");
}

TEST(DocxFrameTest, SettingsAndPageWords) {
  DocxBuilder b = DocxBuilder::Minimal(
      "<w:p/><w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/>"
      "<w:pgMar w:top=\"1417\" w:right=\"1701\" w:bottom=\"1417\" w:left=\"1701\"/></w:sectPr>");
  b.Set("word/settings.xml", std::string("<w:settings") + testing::kWordNamespaces +
                                 "><w:zoom w:percent=\"120\"/><w:defaultTabStop w:val=\"708\"/></w:settings>");
  std::string rtf;
  ASSERT_EQ(testing::ConvertBytes(b.Zip(), rtf), 0);
  EXPECT_EQ(rtf, std::string(kHeaderStart) + kTables +
                     "\\viewscale120\\deftab708\\paperw12240\\paperh15840"
                     "\\margl1701\\margt1417\\margr1701\\margb1417" + kHeaderEnd + "}\r\n");
  // A page word whose text would add words of its own stays one value.
  DocxBuilder hostile = DocxBuilder::Minimal("<w:sectPr><w:pgSz w:w=\"1}{\\evil\"/></w:sectPr>");
  ASSERT_EQ(testing::ConvertBytes(hostile.Zip(), rtf), 0);
  EXPECT_NE(rtf.find("\\paperw1\\}\\{\\\\evil\\jexpand"), std::string::npos) << rtf;
}

TEST(DocxFrameTest, StylesThroughAbsoluteAndParentTargets) {
  for (const char* target : {"/word/styles.xml", "../word/styles.xml", "./styles.xml"}) {
    DocxBuilder b = DocxBuilder::Minimal();
    b.Relationships({{"styles", target}});
    std::string rtf, reason;
    EXPECT_EQ(testing::ConvertBytes(b.Zip(), rtf, &reason), 0) << target << ": " << reason;
  }
  // A target above the package root, or outside the package, is never
  // read: the document converts without its styles.
  for (const char* target : {"../../word/styles.xml", "http://example.invalid/styles.xml"}) {
    DocxBuilder b = DocxBuilder::Minimal("<w:p><w:r><w:t>x</w:t></w:r></w:p>");
    b.Set("word/styles.xml", testing::StylesXml("<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"N\">"
                                                "<w:pPr><w:jc w:val=\"center\"/></w:pPr></w:style>"));
    b.Relationships({{"styles", target}});
    std::string rtf;
    EXPECT_EQ(testing::ConvertBytes(b.Zip(), rtf), 0) << target;
    EXPECT_EQ(testing::BodyOf(rtf), "x") << target;
  }
}

// The bytes of UTF-8 text as UTF-16 with its byte-order mark.
std::string Utf16(const std::string& utf8, bool big_endian) {
  std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t unit : platform::text::Utf8ToUtf16(utf8)) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

std::string ContentTypes(const std::string& entries) {
  return "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">" + entries + "</Types>";
}

TEST(DocxFrameTest, ValidPackageKindsConvert) {
  const std::string wml = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
  const std::string hello = "<w:p><w:r><w:t>Hello</w:t></w:r></w:p>";
  const std::string centred = testing::StylesXml(
      "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"N\"><w:pPr><w:jc w:val=\"center\"/></w:pPr></w:style>");
  auto base = [&] { return DocxBuilder::Minimal(hello).Set("word/styles.xml", centred); };
  auto prefixed = [](std::string rels) {
    const std::string from = "<Relationships xmlns=", to = "<pr:Relationships xmlns:pr=";
    rels.replace(rels.find(from), from.size(), to);
    for (size_t at; (at = rels.find("<Relationship ")) != std::string::npos;) rels.replace(at, 14, "<pr:Relationship ");
    return rels.replace(rels.rfind("</Relationships>"), 16, "</pr:Relationships>");
  };
  std::string ns0 = base().parts["word/document.xml"];
  for (size_t at; (at = ns0.find("w:")) != std::string::npos;) ns0.replace(at, 2, "ns0:");
  ns0.replace(ns0.find("xmlns:w="), 8, "xmlns:ns0=");
  struct Case {
    const char* what;
    DocxBuilder package;
    const char* body;
  };
  const Case cases[] = {
      {"no styles part", base().Remove("word/styles.xml"), "Hello"},
      {"main part typed by a Default",
       base().Set("[Content_Types].xml",
                  ContentTypes("<Default Extension=\"XML\" ContentType=\"application/"
                               "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>")),
       "\\qc Hello"},
      {"template",
       base().Set("[Content_Types].xml",
                  ContentTypes("<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                               "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
                               "vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml\"/>")),
       "\\qc Hello"},
      {"macro-enabled document (macros never read)",
       base()
           .Set("[Content_Types].xml",
                ContentTypes("<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                             "<Override PartName=\"/WORD/document.xml\" "
                             "ContentType=\"application/vnd.ms-word.document.macroEnabled.main+xml\"/>"))
           .Set("word/vbaProject.bin", "\xD0\xCF\x11\xE0 not read"),
       "\\qc Hello"},
      {"relationships parts with a prefix",
       base()
           .Set("_rels/.rels", prefixed(base().parts["_rels/.rels"]))
           .Set("word/_rels/document.xml.rels", prefixed(base().parts["word/_rels/document.xml.rels"])),
       "\\qc Hello"},
      {"main part in ns0:", base().Set("word/document.xml", ns0), "\\qc Hello"},
      {"main part in a default namespace",
       base().Set("word/document.xml",
                  "<document xmlns=\"" + wml + "\"><body><p><r><t>Hello</t></r></p></body></document>"),
       "\\qc Hello"},
      {"UTF-16 parts",
       base()
           .Set("word/document.xml", Utf16(base().parts["word/document.xml"], false))
           .Set("word/styles.xml", Utf16(centred, true)),
       "\\qc Hello"},
  };
  for (const Case& c : cases) {
    std::string rtf, reason;
    EXPECT_EQ(testing::ConvertBytes(c.package.Zip(), rtf, &reason), 0) << c.what << ": " << reason;
    EXPECT_EQ(testing::BodyOf(rtf), c.body) << c.what;
  }
}

TEST(DocxFrameTest, TheReasonNamesThePartsLeftOut) {
  const auto part = [](const std::string& root, const std::string& inner) {
    return "<" + root + " " + kWordNamespaces + ">" + inner + "</" + root + ">";
  };
  // What producers write into every package: the two separator notes, an
  // empty comments part, a header of one empty paragraph.
  const std::string separators =
      "<w:footnote w:type=\"separator\" w:id=\"-1\"><w:p><w:r><w:separator/></w:r></w:p></w:footnote>"
      "<w:footnote w:type=\"continuationSeparator\" w:id=\"0\"><w:p><w:r><w:continuationSeparator/>"
      "</w:r></w:p></w:footnote>";
  const std::string empty_notes = part("w:footnotes", separators);
  const std::string notes =
      part("w:footnotes", separators + "<w:footnote w:id=\"1\">" + P(R("A note.")) + "</w:footnote>");
  const std::string empty_comments = part("w:comments", "");
  const std::string comments = part("w:comments", "<w:comment w:id=\"0\">" + P(R("Why?")) + "</w:comment>");
  const std::string empty_header = part("w:hdr", P(R("")));
  const std::string page_footer =
      part("w:ftr", P("<w:fldSimple w:instr=\" PAGE \"><w:r><w:t>1</w:t></w:r></w:fldSimple>"));
  const std::map<std::string, std::string> all = {{"comments", "comments.xml"},
                                                  {"footnotes", "footnotes.xml"},
                                                  {"header", "header1.xml"},
                                                  {"footer", "footer1.xml"}};
  const struct {
    const char* what;
    std::map<std::string, std::string> parts;  // entry under word/ -> text
    const char* reason;
  } cases[] = {
      {"every part with content",
       {{"comments.xml", comments}, {"footnotes.xml", notes}, {"header1.xml", part("w:hdr", P(R("Title")))},
        {"footer1.xml", page_footer}},
       "converted the body only; left out: footnotes, headers, footers, comments"},
      {"as a converter from markup writes them",
       {{"comments.xml", empty_comments}, {"footnotes.xml", empty_notes}}, ""},
      {"empty header, note and comment",
       {{"comments.xml", comments}, {"footnotes.xml", notes}, {"header1.xml", empty_header}},
       "converted the body only; left out: footnotes, comments"},
      {"named but missing", {}, ""},
      {"a part that does not read may hold anything",
       {{"footnotes.xml", "<w:footnotes"}, {"footer1.xml", page_footer}},
       "converted the body only; left out: footnotes, footers"},
  };
  for (const auto& c : cases) {
    DocxBuilder b = DocxBuilder::Minimal("<w:p><w:r><w:t>body</w:t></w:r></w:p>");
    b.Relationships(all);
    for (const auto& [name, text] : c.parts) b.Set("word/" + name, text);
    RtfResult* result = nullptr;
    std::string reason;
    ASSERT_EQ(ConvertBuffer(b.Zip(), &result, &reason), 0) << c.what << ": " << reason;
    EXPECT_EQ(reason, c.reason) << c.what;
    EXPECT_EQ(std::string(result->reason), reason) << c.what;
    FreeRtf(result);
  }
  RtfResult* result = nullptr;
  std::string reason;
  ASSERT_EQ(ConvertBuffer(DocxBuilder::Minimal().Zip(), &result, &reason), 0);
  EXPECT_EQ(reason, "");
  EXPECT_STREQ(result->reason, "");
  FreeRtf(result);
}

TEST(DocxFrameTest, RefusedPackageGivesItsReason) {
  DocxBuilder b = DocxBuilder::Minimal();
  std::vector<testing::ZipEntry> entries;
  for (const auto& [name, data] : b.parts) entries.push_back({name, data});
  entries.back().crc = 1;  // word/styles.xml
  std::string reason;
  RtfResult* result = nullptr;
  EXPECT_EQ(ConvertBuffer(testing::WriteZip(entries), &result, &reason), -1);
  ASSERT_NE(result, nullptr);
  EXPECT_STREQ(result->text, "");
  EXPECT_NE(reason.find("CRC"), std::string::npos) << reason;
  FreeRtf(result);
}

TEST(DocxFrameTest, LoadedByNameWithItsTwoExports) {
  auto module = platform::modules::Module::Load("Papyrin");
  ASSERT_TRUE(module.IsLoaded());
  ASSERT_NE(module.Table(), nullptr);
  EXPECT_EQ(module.Table()->count, 2u);
  auto* convert = reinterpret_cast<int (*)(const char*, RtfResult**)>(module.Find("DocxToRtf"));
  auto* release = reinterpret_cast<int (*)(RtfResult*)>(module.Find("FreeRtf"));
  ASSERT_NE(convert, nullptr);
  ASSERT_NE(release, nullptr);
  TempFile file(DocxBuilder::Minimal().Zip());
  RtfResult* result = nullptr;
  ASSERT_EQ(convert(file.path().c_str(), &result), 0);
  EXPECT_EQ(std::string(result->text).rfind(kHeaderStart, 0), 0u);
  EXPECT_EQ(release(result), 0);
}

}  // namespace
}  // namespace papyrin
