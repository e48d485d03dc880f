// Document import of the TrdParse object: files by their first bytes, the
// three converter roads through plug-ins built by the tests, and filter
// names that lead outside the module folder.
#include <gtest/gtest.h>

#include <cstring>

#include "converters.h"
#include "platform/modules/converters.h"
#include "platform/modules/modules.h"
#include "platform/system/paths.h"
#include "platform/text/case_table.h"
#include "platform/text/codec.h"
#include "platform/text/encoding.h"
#include "trd_parse_test_util.h"
#include "zip_writer.h"

namespace glosshub {
namespace {

using namespace glosshub::testing;

constexpr std::string_view kCompound = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

class CTrdParseTestImport : public TrdParseFixture {
 protected:
  void SetUp() override {
    parse_ = MakeParse();
    parse_->SetText(B("before").Get());
  }
  // The text is still "before": a failed load changed nothing.
  void ExpectUnchanged() {
    EXPECT_EQ(Src(parse_.Get()), "before");
    EXPECT_EQ(Id(parse_.Get()).size(), 12u);
  }
  ComPtr<ITrdParse> parse_;
};

TEST_F(CTrdParseTestImport, FilesLoadByTheirFirstBytes) {
  const struct {
    const char* name;
    std::string bytes;
    bool ok;
    const char* text;  // the source text afterwards ("before": unchanged)
  } cases[] = {
      {"Plain.TXT", "The house.", true, "The house."},
      // A text is read in its own encoding, whole, or not at all.
      {"utf16.txt", std::string("T\0h\0e\0", 6), false, "before"},
      {"bom16le.txt", std::string("\xFF\xFET\0h\0e\0", 8), true, "The"},
      {"bom16be.htm", std::string("\xFE\xFF\0<\0p\0>\0\xE9", 10), true, "<p>\xE9"},
      {"odd16.txt", std::string("\xFF\xFET\0h", 5), false, "before"},
      {"bom8.txt", "\xEF\xBB\xBF" "caf\xC3\xA9", true, "caf\xE9"},
      {"utf8.txt", "na\xC3\xAFve", true, "na\xEFve"},
      {"cp1252.txt", "na\xEFve", true, "na\xEFve"},
      {"padded.txt", std::string("ab\0\0", 4), true, "ab"},
      {"short.txt", "%PD", true, "%PD"},
      {"empty.txt", "", true, ""},
      {"page.pdf", "%PDF-1.4 body", false, "before"},  // no PDF converter here
      {"plain.zip", papyrin::testing::WriteZip({{"a.txt", "x"}}), false, "before"},  // no Papyrin
      {"doc.doc", std::string(kCompound) + "content", false, "before"},  // no CV01
  };
  for (const auto& c : cases) {
    parse_->SetText(B("before").Get());
    const std::string path = WriteFile(c.name, c.bytes);
    EXPECT_EQ(FromFile(parse_.Get(), path), c.ok) << c.name;
    EXPECT_EQ(Src(parse_.Get()), c.text) << c.name;
    if (c.ok) {
      EXPECT_EQ(Id(parse_.Get()), platform::text::ToLower(path)) << c.name;
    }
  }
  parse_->SetText(B("before").Get());
  EXPECT_FALSE(FromFile(parse_.Get(), Path("missing.txt")));
  EXPECT_FALSE(FromFile(parse_.Get(), ModuleFolder()));
  ExpectUnchanged();
}

std::string Utf8Of(BSTR out) {
  return platform::text::Utf16ToUtf8(platform::component::Bstr::Attach(out).View());
}

// Characters Windows-1252 lacks stay whole inside their words and come back
// in the source and the translated text, in UTF-8 and UTF-16 files alike.
TEST_F(CTrdParseTestImport, CharactersTheCodePageLacksComeBack) {
  const std::string text = "\xC5\x81\xC3\xB3" "d\xC5\xBA is na\xC3\xAFve. See it.";  // Łódź
  const std::string upper = "\xC5\x81\xC3\x93" "D\xC5\xBA IS NA\xC3\x8FVE. SEE IT.";
  const std::string utf16 = platform::text::EncodeText(text, platform::text::TextEncoding::kUtf16Le, false);
  for (const std::string& bytes : {text, utf16}) {
    ASSERT_TRUE(FromFile(parse_.Get(), WriteFile("city", bytes)));
    BSTR out = nullptr;
    parse_->GetSrcText(&out);
    EXPECT_EQ(Utf8Of(out), text);
    VARIANT_BOOL parsed = 0;
    parse_->Parse(&parsed);
    int32_t n = 0, sentences = 0;
    parse_->GetNumItems(&n);
    for (int32_t i = 0; i < n; ++i) {
      uint8_t type = 0;
      parse_->GetItemType(i, &type);
      if (type != 't') continue;
      ++sentences;
      BSTR item = nullptr;
      parse_->GetItemText(i, &item);
      parse_->SetItemTrd(i, B(platform::text::ToUpper(Take(item))).Get());
    }
    EXPECT_EQ(sentences, 2);  // "naïve" and "Łódź" whole, in the first
    parse_->GetTrdText(&out);
    EXPECT_EQ(Utf8Of(out), upper);
  }
}

TEST_F(CTrdParseTestImport, DocxGoesThroughPapyrin) {
  Install("libpapyrin.so", "libpapyrin.so");
  const std::string docx = WriteFile("Report.DOCX", DocxPackage({"The house is big.", "The dog is small."}));
  ASSERT_TRUE(FromFile(parse_.Get(), docx));
  EXPECT_EQ(Id(parse_.Get()), platform::text::ToLower(docx));
  int32_t format = -1;
  parse_->get_TextFormat(&format);
  EXPECT_EQ(format, kFormatRtf);
  VARIANT_BOOL parsed = 0;
  parse_->Parse(&parsed);
  std::vector<std::string> sentences;
  int32_t n = 0;
  parse_->GetNumItems(&n);
  for (int32_t i = 0; i < n; ++i) {
    uint8_t type = 0;
    parse_->GetItemType(i, &type);
    BSTR text = nullptr;
    parse_->GetItemText(i, &text);
    if (type == 't') sentences.push_back(Take(text));
    else Take(text);
  }
  ASSERT_EQ(sentences.size(), 2u);
  EXPECT_TRUE(sentences[0].starts_with("The house is big")) << sentences[0];
  EXPECT_TRUE(sentences[1].starts_with("The dog is small")) << sentences[1];

  // The bytes say what the file is: a name without a "." is no matter.
  parse_->SetText(B("before").Get());
  EXPECT_TRUE(FromFile(parse_.Get(), WriteFile("report", DocxPackage({"The house."}))));
  EXPECT_EQ(Id(parse_.Get()), platform::text::ToLower(Path("report")));

  // A ZIP that is no DOCX goes to the converter too and fails there.
  parse_->SetText(B("before").Get());
  EXPECT_FALSE(FromFile(parse_.Get(), WriteFile("plain.zip", papyrin::testing::WriteZip({{"a.txt", "x"}}))));
  ExpectUnchanged();
}

// What the DOCX converter says about a document reaches the caller through
// the object's second interface: the parts left out after a conversion, the
// reason after a refusal; every other load empties it.
TEST_F(CTrdParseTestImport, TheConverterSaysWhatItLeftOutOrWhyItRefused) {
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  const std::string notes = "<Relationship Id=\"rId7\" Type=\"" + rel +
                            "footnotes\" Target=\"footnotes.xml\"/><Relationship Id=\"rId8\" "
                            "Type=\"" + rel + "header\" Target=\"header1.xml\"/>";
  const std::string w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
  const std::string separators = "<w:footnotes " + w +
                                 "><w:footnote w:type=\"separator\" w:id=\"-1\"><w:p><w:r><w:separator/>"
                                 "</w:r></w:p></w:footnote></w:footnotes>";
  const std::string footnotes = "<w:footnotes " + w +
                                "><w:footnote w:id=\"1\"><w:p><w:r><w:t>A note.</w:t></w:r></w:p>"
                                "</w:footnote></w:footnotes>";
  const std::string header = "<w:hdr " + w + "><w:p><w:r><w:t>Title</w:t></w:r></w:p></w:hdr>";
  const struct {
    const char* name;
    std::string bytes;
    bool papyrin;      // the converter is beside the server
    bool ok;
    const char* note;  // a text the note holds; "" an empty note
  } cases[] = {
      {"plain.docx", DocxPackage({"The house."}), true, true, ""},
      {"notes.docx",
       DocxPackage({"The house."}, notes, "",
                   {{"word/footnotes.xml", footnotes}, {"word/header1.xml", header}}),
       true, true, "left out: footnotes, headers"},
      // Parts that hold nothing (the separator notes every package has).
      {"empty-notes.docx",
       DocxPackage({"The house."}, notes, "", {{"word/footnotes.xml", separators}}), true, true, ""},
      // Refused once the conversion ran: the converter's reason.
      {"styles.docx", DocxPackage({"The house."}, "", "<w:styles"), true, false, "conversion failed"},
      // Refused before it: the converter hands out no record, so no reason.
      {"plain.zip", papyrin::testing::WriteZip({{"a.txt", "x"}}), true, false, "refused the document"},
      {"absent.docx", DocxPackage({"The house."}), false, false, "does not load"},
  };
  ComPtr<ITrdParseImport> import;
  ASSERT_EQ(parse_->QueryInterface(ITrdParseImport::kIid, import.PutVoid()), platform::component::S_OK);
  const auto note = [&] {
    BSTR out = nullptr;
    EXPECT_EQ(import->GetImportNote(&out), platform::component::S_OK);
    return Take(out);
  };
  for (const auto& c : cases) {
    std::filesystem::remove(Path("libpapyrin.so"));
    if (c.papyrin) Install("libpapyrin.so", "libpapyrin.so");
    parse_->SetText(B("before").Get());
    EXPECT_EQ(FromFile(parse_.Get(), WriteFile(c.name, c.bytes)), c.ok) << c.name;
    const std::string said = note();
    if (*c.note == '\0') {
      EXPECT_EQ(said, "") << c.name;
    } else {
      EXPECT_NE(said.find(c.note), std::string::npos) << c.name << ": " << said;
    }
    if (!c.ok) ExpectUnchanged();
    // The next load starts with nothing to say.
    parse_->SetText(B("after").Get());
    EXPECT_EQ(note(), "") << c.name;
  }
}

TEST_F(CTrdParseTestImport, PdfConverters) {
  const std::string pdf = WriteFile("doc.pdf", "%PDF-1.4 twenty bytes");
  Install("libpdfok.so", "libpdf2rtf.so");
  Install("libpdffails.so", "libpdffails.so");
  Install("libpdfmissing.so", "libpdfmissing.so");
  const struct {
    const char* filter;
    bool ok;
  } cases[] = {
      {"PdfFails.dll", false},
      {"PdfMissing.dll", false},  // lacks EndProcess
      {"PdfAbsent.dll", false},
      {"PDF2RTF.dll", true},
      {"pdf2rtf.DLL", true},
  };
  for (const auto& c : cases) {
    parse_->SetText(B("before").Get());
    EXPECT_EQ(Filtered(parse_.Get(), pdf, c.filter), c.ok) << c.filter;
    EXPECT_EQ(Src(parse_.Get()), c.ok ? "{\\rtf1 A PDF of 21 bytes.\\par}" : "before") << c.filter;
  }
  parse_->SetText(B("before").Get());
  ASSERT_TRUE(FromFile(parse_.Get(), pdf));  // by its first bytes
  EXPECT_EQ(Id(parse_.Get()), platform::text::ToLower(pdf));

  // FreeRtf and EndProcess follow every Pdf2Rtf, a failed one too.
  auto fails = platform::modules::Module::LoadFile(Path("libpdffails.so"));
  auto calls = reinterpret_cast<int (*)()>(fails.Find("ProbeCalls"));
  ASSERT_NE(calls, nullptr);
  const int before = calls();
  Filtered(parse_.Get(), pdf, "PdfFails.dll");
  EXPECT_EQ(calls() - before, 101);
}

TEST_F(CTrdParseTestImport, TextConverters) {
  Install("libcvecho.so", "libcv01.so");
  for (const char* mode : {"refuse", "fails", "oversize", "negative", "large"}) {
    Install(std::string("libcv") + mode + ".so", std::string("libcv") + mode + ".so");
  }
  const std::string doc = WriteFile("doc.doc", std::string(kCompound) + "Hello");
  std::string large = "{\\rtf1 ";
  while (large.size() < 100 * 1024 - 1) large += static_cast<char>('a' + large.size() % 26);
  large += "}";
  const struct {
    const char* filter;
    bool ok;
    std::string text;  // "before": unchanged
  } cases[] = {
      {"CV01.DLL", true, "{\\rtf1 Hello (GLOSSHUB)}"},
      {"CvRefuse.dll", true, ""},  // a refused format gives the empty text
      {"CvFails.dll", false, "before"},
      {"CvOversize.dll", true, std::string(kTransferBytes, 'x')},
      {"CvNegative.dll", false, "before"},
      {"CvLarge.dll", true, large},
      {"CvAbsent.dll", false, "before"},
  };
  for (const auto& c : cases) {
    parse_->SetText(B("before").Get());
    EXPECT_EQ(Filtered(parse_.Get(), doc, c.filter), c.ok) << c.filter;
    EXPECT_EQ(Src(parse_.Get()), c.text) << c.filter;
  }
  // A document of 0 bytes gives the empty text; a missing one fails.
  parse_->SetText(B("before").Get());
  EXPECT_TRUE(Filtered(parse_.Get(), WriteFile("empty.doc", ""), "CV01.DLL"));
  EXPECT_EQ(Src(parse_.Get()), "");
  parse_->SetText(B("before").Get());
  EXPECT_FALSE(Filtered(parse_.Get(), Path("missing.doc"), "CV01.DLL"));
  ExpectUnchanged();
  // A compound document goes to CV01 by its first bytes.
  ASSERT_TRUE(FromFile(parse_.Get(), doc));
  EXPECT_EQ(Src(parse_.Get()), "{\\rtf1 Hello (GLOSSHUB)}");
}

// The export direction of the same plug-in interface: the converter pulls
// the RTF through the host's callback and writes the file.
const std::string* g_export_rtf = nullptr;
size_t g_export_at = 0;
ConverterBuffer* g_export_transfer = nullptr;

int32_t GiveRtf(int32_t, int32_t) {
  const size_t n = std::min(g_export_rtf->size() - g_export_at,
                            static_cast<size_t>(g_export_transfer->size));
  std::memcpy(g_export_transfer->data, g_export_rtf->data() + g_export_at, n);
  g_export_at += n;
  return static_cast<int32_t>(n);
}

TEST_F(CTrdParseTestImport, TextConverterExportsThroughTheCallback) {
  Install("libcvecho.so", "libcv01.so");
  auto m = platform::modules::Module::LoadFile(Path("libcv01.so"));
  auto to_foreign = reinterpret_cast<QobRtfToForeign32Fn>(m.Find("RtfToForeign32"));
  ASSERT_NE(to_foreign, nullptr);
  std::string rtf = "{\\rtf1 ";
  while (rtf.size() < 5000) rtf += "export ";
  rtf += "}";
  std::string out_path = Path("out.doc");
  std::vector<char> file(out_path.begin(), out_path.end());
  file.push_back('\0');
  std::vector<char> transfer(kTransferBytes), class_name(1);
  ConverterBuffer file_buffer{file.data(), static_cast<int32_t>(file.size())};
  ConverterBuffer transfer_buffer{transfer.data(), kTransferBytes};
  ConverterBuffer class_buffer{class_name.data(), 1};
  g_export_rtf = &rtf;
  g_export_at = 0;
  g_export_transfer = &transfer_buffer;
  EXPECT_EQ(to_foreign(&file_buffer, nullptr, &transfer_buffer, &class_buffer, &GiveRtf), 0);
  std::string written;
  ASSERT_TRUE(platform::system::ReadWholeFile(out_path, written));
  EXPECT_EQ(written, rtf);
}

TEST_F(CTrdParseTestImport, FilterPathsStayInTheModuleFolder) {
  Install("libcvecho.so", "libcv01.so");
  const std::string doc = WriteFile("doc.doc", std::string(kCompound) + "Hi");
  const std::string outside = platform::system::testing::ProgramFolder();
  const struct {
    std::string filter;
    bool ok;
  } cases[] = {
      {Path("CV01.DLL"), true},
      {ModuleFolder() + "./CV01.DLL", true},
      {Path("libcv01.so"), true},
      {outside + "/libcvecho.so", false},
      {ModuleFolder() + "../" + std::filesystem::path(outside).filename().string(), false},
      {"sub/CV01.DLL", false},
      {"..\\CV01.DLL", false},
  };
  for (const auto& c : cases) {
    parse_->SetText(B("before").Get());
    EXPECT_EQ(Filtered(parse_.Get(), doc, c.filter), c.ok) << c.filter;
  }
  // Drive paths map through the drive map into the folder, or not at all.
  ASSERT_TRUE(platform::system::SetDriveFolder('Q', ModuleFolder()));
  EXPECT_TRUE(Filtered(parse_.Get(), doc, "Q:\\CV01.DLL"));
  EXPECT_FALSE(Filtered(parse_.Get(), doc, "Q:\\sub\\CV01.DLL"));
  platform::system::SetDriveFolder('Q', "");
  EXPECT_FALSE(Filtered(parse_.Get(), doc, "Q:\\CV01.DLL"));
}

// A program folder holds links to the plug-ins of the module folder: the
// name is mapped, then the link (or a chain of them) is followed, and only
// a file that lies in the module folder is loaded.
TEST_F(CTrdParseTestImport, FilterLinksAreFollowedIntoTheModuleFolder) {
  namespace fs = std::filesystem;
  Install("libcvecho.so", "libcv01.so");
  const std::string doc = WriteFile("doc.doc", std::string(kCompound) + "Hi");
  platform::system::testing::TempFolder program;
  platform::system::testing::TempFolder elsewhere;
  fs::create_symlink(Path("libcv01.so"), program.path() + "/libcv01.so");
  fs::create_symlink(program.path() + "/libcv01.so", program.path() + "/libcv02.so");
  fs::copy_file(platform::system::testing::ProgramFolder() + "/libcvecho.so",
                elsewhere.path() + "/libcv03.so");
  fs::create_symlink(elsewhere.path() + "/libcv03.so", program.path() + "/libcv03.so");
  fs::create_symlink(elsewhere.path() + "/libcv03.so", Path("libcv04.so"));
  const struct {
    std::string filter;
    bool ok;
  } cases[] = {
      {program.path() + "/CV01.DLL", true},     // one link into the module folder
      {program.path() + "/libcv01.so", true},
      {program.path() + "/CV02.DLL", true},     // a chain of two links
      {program.path() + "/CV03.DLL", false},    // a link to a plug-in elsewhere
      {"CV04.DLL", false},                      // a link in the module folder leading out
      {Path("CV04.DLL"), false},
  };
  for (const auto& c : cases) {
    parse_->SetText(B("before").Get());
    EXPECT_EQ(Filtered(parse_.Get(), doc, c.filter), c.ok) << c.filter;
    if (!c.ok) {
      EXPECT_EQ(Src(parse_.Get()), "before") << c.filter;
    }
  }
  const auto resolved = ConverterLibraryPath(program.path() + "/CV02.DLL", ModuleFolder());
  ASSERT_TRUE(resolved);
  EXPECT_EQ(fs::path(*resolved), fs::canonical(Path("libcv01.so")));
}

}  // namespace
}  // namespace glosshub
