#include "docx_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "convert.h"
#include "platform/system/files.h"

namespace papyrin::testing {

const char* const kWordNamespaces =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

namespace {

const char* const kRelBase = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

std::string RelsXml(const std::map<std::string, std::string>& targets) {
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  int id = 1;
  for (const auto& [type, target] : targets) {
    xml += "<Relationship Id=\"rId" + std::to_string(id++) + "\" Type=\"" + kRelBase + type +
           "\" Target=\"" + target + "\"/>";
  }
  return xml + "</Relationships>";
}

}  // namespace

std::string DocumentXml(const std::string& body) {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:document") +
         kWordNamespaces + "><w:body>" + body + "</w:body></w:document>";
}

std::string StylesXml(const std::string& styles) {
  return std::string("<w:styles") + kWordNamespaces + ">" + styles + "</w:styles>";
}

std::string ThemeXml(const std::string& major, const std::string& minor) {
  return "<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" name=\"T\">"
         "<a:themeElements><a:fontScheme name=\"F\">"
         "<a:majorFont><a:latin typeface=\"" + major + "\"/></a:majorFont>"
         "<a:minorFont><a:latin typeface=\"" + minor + "\"/></a:minorFont>"
         "</a:fontScheme></a:themeElements></a:theme>";
}

std::string NumberingXml(const std::string& numbering) {
  return std::string("<w:numbering") + kWordNamespaces + ">" + numbering + "</w:numbering>";
}

std::string FontTableXml(const std::string& fonts) {
  return std::string("<w:fonts") + kWordNamespaces + ">" + fonts + "</w:fonts>";
}

DocxBuilder DocxBuilder::Minimal(const std::string& body) {
  DocxBuilder b;
  b.Set("[Content_Types].xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
        "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
        "</Types>");
  b.Set("_rels/.rels", RelsXml({{"officeDocument", "word/document.xml"}}));
  b.Relationships({});
  b.Set("word/document.xml", DocumentXml(body));
  b.Set("word/styles.xml", StylesXml(""));
  return b;
}

DocxBuilder& DocxBuilder::Set(const std::string& name, std::string data) {
  parts[name] = std::move(data);
  return *this;
}

DocxBuilder& DocxBuilder::Remove(const std::string& name) {
  parts.erase(name);
  return *this;
}

DocxBuilder& DocxBuilder::Relationships(const std::map<std::string, std::string>& targets) {
  std::map<std::string, std::string> all = {{"styles", "styles.xml"},
                                            {"theme", "theme/theme1.xml"},
                                            {"numbering", "numbering.xml"},
                                            {"fontTable", "fontTable.xml"},
                                            {"settings", "settings.xml"}};
  for (const auto& [type, target] : targets) all[type] = target;
  return Set("word/_rels/document.xml.rels", RelsXml(all));
}

std::string DocxBuilder::Zip() const {
  std::vector<ZipEntry> entries;
  for (const auto& [name, data] : parts) entries.push_back(ZipEntry{name, data});
  return WriteZip(entries);
}

int ConvertBytes(const std::string& zip, std::string& rtf, std::string* reason) {
  // PAPYRIN_SEED_DIR: keep every package the tests convert, as seeds for
  // the conversion fuzz target.
  if (const char* seeds = std::getenv("PAPYRIN_SEED_DIR")) {
    const std::string name = std::string(seeds) + "/" + std::to_string(std::hash<std::string>{}(zip)) + ".docx";
    platform::system::WriteFileAtomic(name, zip);
  }
  RtfResult* result = nullptr;
  const int status = ConvertBuffer(zip, &result, reason);
  rtf = result != nullptr ? result->text : "";
  FreeRtf(result);
  return status;
}

std::string BodyOf(const std::string& rtf) {
  const std::string marker = "\\jexpand\\viewkind1\\uc1\\pard \r\n";
  const size_t start = rtf.find(marker);
  if (start == std::string::npos || rtf.size() < start + marker.size() + 3) return "<no body>";
  return rtf.substr(start + marker.size(), rtf.size() - start - marker.size() - 3);
}

std::string ConvertBody(const std::string& body, const std::string& styles) {
  DocxBuilder b = DocxBuilder::Minimal(body);
  b.Set("word/styles.xml", StylesXml(styles));
  std::string rtf, reason;
  EXPECT_EQ(ConvertBytes(b.Zip(), rtf, &reason), 0) << reason;
  return BodyOf(rtf);
}

const XmlNode* LoadFragment(XmlDocument& doc, const std::string& xml) {
  std::string text = xml;
  const size_t end = text.find_first_of(" />", 1);
  text.insert(end, kWordNamespaces);
  const XmlNode* root = LoadXmlPart(text, doc);
  EXPECT_NE(root, nullptr) << doc.LastError() << "\n" << text;
  return root;
}

PackageContext::PackageContext(const DocxBuilder& builder) {
  std::string error;
  zip_ = ZipPackage::OpenBuffer(builder.Zip(), &error);
  EXPECT_NE(zip_, nullptr) << error;
  DocxPackage package;
  package.m_hZip = zip_.get();
  package.m_sFolder = "/word/";
  LoadPackagePart(*zip_, "/word/document.xml", main_);
  LoadPackagePart(*zip_, "/word/_rels/document.xml.rels", rels_);
  package.m_pMainDoc = &main_;
  package.m_pRels = &rels_;
  ctx_ = std::make_unique<CDocxContext>(package);
}

bool WalkFragment(CDocxObject& object, const std::string& xml, CDocxContext& ctx, std::string* out) {
  XmlDocument doc;
  const XmlNode* root = LoadFragment(doc, xml);
  std::string scratch;
  return root != nullptr && object.ReadChildren(root, out != nullptr ? *out : scratch, ctx);
}

std::string Written(const CDocxObject& object, CDocxContext& ctx) {
  std::string out;
  object.WriteRtf(out, ctx);
  return out;
}

TempFile::TempFile(const std::string& bytes, const std::string& name) {
  EXPECT_TRUE(platform::system::MakePrivateTempDirectory("papyrin", folder_));
  path_ = folder_ + "/" + name;
  EXPECT_TRUE(platform::system::WriteFileAtomic(path_, bytes));
}

TempFile::~TempFile() {
  platform::system::RemovePath(path_);
  platform::system::RemovePath(folder_);
}

}  // namespace papyrin::testing
