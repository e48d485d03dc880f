// The package layer: entries found without case, bounds on what a package
// may make us inflate, damaged entries, relationship targets.
#include <gtest/gtest.h>

#include "context.h"
#include "convert.h"
#include "docx_fixture.h"
#include "package.h"
#include "parts.h"

namespace papyrin {
namespace {

using testing::DocxBuilder;
using testing::WriteZip;
using testing::ZipEntry;

// Writes the entries to a ZIP in memory and opens it. Limits are the defaults unless a test passes
// its own.
std::unique_ptr<ZipPackage> Open(const std::vector<ZipEntry>& entries, std::string* error,
                                 const PackageLimits& limits = {}) {
  return ZipPackage::OpenBuffer(WriteZip(entries), error, limits);
}

TEST(DocxPackageTest, EntriesAreFoundWithoutCaseAndReadWhole) {
  std::string error;
  auto zip = Open({{"Word/Document.xml", "<a>stored</a>", false}, {"word/x.bin", std::string(5000, 'x')}},
                  &error);
  ASSERT_NE(zip, nullptr) << error;
  EXPECT_EQ(zip->EntryCount(), 2u);
  std::string data;
  // Lookup ignores case and a leading slash: "/word/document.xml" finds "Word/Document.xml".
  ASSERT_TRUE(zip->ReadEntry("/word/document.xml", data)) << zip->LastError();
  EXPECT_EQ(data, "<a>stored</a>");
  ASSERT_TRUE(zip->ReadEntry("WORD/X.BIN", data));
  EXPECT_EQ(data, std::string(5000, 'x'));
  // A miss returns false and records "no entry" in LastError.
  EXPECT_FALSE(zip->ReadEntry("/word/missing.xml", data));
  EXPECT_NE(zip->LastError().find("no entry"), std::string::npos);
}

TEST(DocxPackageTest, NotAZipPackage) {
  std::string error;
  // A buffer that begins like a ZIP but has no valid structure is refused with "not a ZIP". An
  // empty buffer is refused too.
  EXPECT_EQ(ZipPackage::OpenBuffer("PK\x03\x04 this is not a zip", &error), nullptr);
  EXPECT_NE(error.find("not a ZIP"), std::string::npos);
  EXPECT_EQ(ZipPackage::OpenBuffer("", &error), nullptr);
}

// Every damaged entry still lets the package open, because the damage shows only when it is read.
// ReadEntry then returns false, leaves data empty and puts the reason in LastError.
TEST(DocxPackageTest, HostileEntriesFailWithAReason) {
  // Each row: the entry, and a piece of the reason the package layer gives.
  ZipEntry big_declared{"a.xml", "<a/>"};
  // 200u << 20 declares 200 MiB, beyond the per-part cap.
  big_declared.declared_size = 200u << 20;
  ZipEntry bomb{"a.xml", std::string(8u << 20, '\0')};  // ~1030:1 when deflated
  ZipEntry longer{"a.xml", "<a>0123456789</a>"};
  // The extra bytes go unnoticed by size and surface through the CRC check.
  longer.declared_size = 4;  // stream holds more than declared
  ZipEntry shorter{"a.xml", "<a/>"};
  shorter.declared_size = 400;  // stream ends early
  ZipEntry bad_crc{"a.xml", "<a>text</a>"};
  bad_crc.crc = 0x12345678;
  ZipEntry garbage{"a.xml", "<a>text</a>"};
  // Replaces the compressed bytes, so inflation itself fails.
  garbage.stored = std::string("\xff\xff\xff\xff\xff\xff", 6);
  struct Case {
    const char* what;
    ZipEntry entry;
    const char* reason;
  };
  const Case cases[] = {
      {"declared size beyond the part cap", big_declared, "at most"},
      {"zip bomb", bomb, "ratio above 1000"},
      {"stream longer than declared", longer, "CRC"},
      {"stream shorter than declared", shorter, "not its declared 400"},
      {"bad CRC", bad_crc, "CRC"},
      {"not deflate data", garbage, "does not inflate"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto zip = Open({c.entry}, &error);
    ASSERT_NE(zip, nullptr) << c.what << ": " << error;
    std::string data;
    EXPECT_FALSE(zip->ReadEntry("a.xml", data)) << c.what;
    EXPECT_TRUE(data.empty()) << c.what;
    EXPECT_NE(zip->LastError().find(c.reason), std::string::npos) << c.what << ": " << zip->LastError();
  }
}

TEST(DocxPackageTest, TooManyEntriesRefusePackage) {
  std::vector<ZipEntry> entries;
  // i runs from 0 to 10000 inclusive, giving 10001 entries, one over the limit. Removing one
  // leaves exactly 10000, which opens.
  for (int i = 0; i <= 10000; ++i) entries.push_back({"e" + std::to_string(i), "", false});
  std::string error;
  EXPECT_EQ(Open(entries, &error), nullptr);
  EXPECT_NE(error.find("10001 entries (at most 10000)"), std::string::npos) << error;
  entries.pop_back();
  EXPECT_NE(Open(entries, &error), nullptr) << error;
}

TEST(DocxPackageTest, TotalInflatedBytesAreBounded) {
  PackageLimits limits;
  limits.max_total_bytes = 3000;
  std::string error;
  // The first 2000-byte read fits under 3000. The second would bring the total to 4000 and is
  // refused.
  auto zip = Open({{"a", std::string(2000, 'a')}, {"b", std::string(2000, 'b')}}, &error, limits);
  ASSERT_NE(zip, nullptr);
  std::string data;
  EXPECT_TRUE(zip->ReadEntry("a", data));
  EXPECT_FALSE(zip->ReadEntry("b", data));
  EXPECT_NE(zip->LastError().find("inflated total"), std::string::npos);
  // Only the successful read is counted.
  EXPECT_EQ(zip->BytesRead(), 2000u);
}

TEST(DocxPackageTest, ATreeOfMillionsOfNodesFromAFewKilobytesIsRefused) {
  // Four million empty paragraphs deflate to some tens of kilobytes: the
  // parse stops at the node allowance those bytes give, before the tree or
  // the RTF is built, and the reason names the limit.
  std::string body;
  // Each "<w:p/>" is 6 bytes, so the body is 24 million bytes.
  body.reserve(4000000 * 6);
  for (int i = 0; i < 4000000; ++i) body += "<w:p/>";
  const std::string zip = DocxBuilder::Minimal(body).Zip();
  EXPECT_LT(zip.size(), 100000u);
  RtfResult* result = nullptr;
  std::string reason;
  EXPECT_EQ(ConvertBuffer(zip, &result, &reason), -1);
  // Unlike the RTF size refusal, this one returns no result at all.
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(reason.rfind("conversion refused: part /word/document.xml refused: the package's XML passes ", 0), 0u)
      << reason;
  // With the zip under 100000 stored bytes, the allowance is under 1000000 nodes, well below four
  // million.
  EXPECT_NE(reason.find("XML nodes (200000 plus 8 per stored byte"), std::string::npos) << reason;
  // The same paragraphs, fewer: they convert.
  body.resize(20000 * 6);
  std::string rtf;
  EXPECT_EQ(testing::ConvertBytes(DocxBuilder::Minimal(body).Zip(), rtf, &reason), 0) << reason;
}

TEST(DocxPackageTest, ResolvePartNames) {
  struct Case {
    const char* folder;
    const char* target;
    const char* part;
  };
  // Relative targets resolve against the folder, and a leading slash makes a target absolute. "."
  // segments drop, and ".." climbs one folder. Climbing above the root, an empty target or a bare
  // ".." gives "". An empty folder acts as the root.
  const Case cases[] = {
      {"/word/", "styles.xml", "/word/styles.xml"},
      {"/word/", "/word/styles.xml", "/word/styles.xml"},
      {"/word/", "../customXml/item1.xml", "/customXml/item1.xml"},
      {"/word/", "./theme/./theme1.xml", "/word/theme/theme1.xml"},
      {"/word/", "../../x", ""},
      {"/", "../x", ""},
      {"", "styles.xml", "/styles.xml"},
      {"/word/", "", ""},
      {"/word/", "..", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResolvePartName(c.folder, c.target), c.part) << c.folder << " + " << c.target;
  }
}

TEST(DocxPackageTest, RelationshipTargets) {
  const std::string rels =
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" Type=\"t/styles\" Target=\"../../x\"/>"
      "<Relationship Id=\"rId2\" Type=\"t/web\" Target=\"http://example.invalid/x.xml\" "
      "TargetMode=\"External\"/>"
      "<Relationship Id=\"rId3\" Type=\"t/theme\" Target=\"/word/theme/theme1.xml\"/>"
      "<Relationship Id=\"rId4\" Type=\"t/img\" Target=\"media/image1.png\"/>"
      "</Relationships>";
  XmlDocument rels_doc;
  ASSERT_NE(LoadXmlPart(rels, rels_doc), nullptr);
  // The package keeps a pointer to rels_doc, so rels_doc must outlive ctx.
  DocxPackage package;
  package.m_sFolder = "/word/";
  package.m_pRels = &rels_doc;
  CDocxContext ctx(package);
  // rId1's target climbs above the root, so the lookup gives "".
  EXPECT_EQ(FindRelationshipTarget(ctx, "t/styles"), "");
  EXPECT_EQ(FindRelationshipTarget(ctx, "t/web"), "");  // external: never read
  EXPECT_EQ(FindRelationshipTarget(ctx, "t/theme"), "/word/theme/theme1.xml");
  // The relative target is resolved against m_sFolder.
  EXPECT_EQ(FindRelationshipTargetById(ctx, "rId4"), "/word/media/image1.png");
  // An id with a quote in it matches no relationship.
  EXPECT_EQ(FindRelationshipTargetById(ctx, "rId\"9"), "");
  XmlDocument part;
  EXPECT_FALSE(LoadRelatedPart(ctx, "", part));

  // Without a relationships part every lookup finds nothing.
  DocxPackage bare;
  CDocxContext empty(bare);
  EXPECT_EQ(FindRelationshipTarget(empty, "t/theme"), "");
}

}  // namespace
}  // namespace papyrin
