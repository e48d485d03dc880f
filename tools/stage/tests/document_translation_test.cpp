// Documents translated end to end through the staged servers: the DOCX
// letter through the converter into RTF, the HTML page with its markup, a
// plain text; and the sample letter's bytes, the same on every build.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "platform/system/files.h"
#include "platform/system/process.h"
#include "platform/text/encoding.h"
#include "qob_test/staged_install.h"
#include "rtf_checks.h"
#include "stage/document_job.h"
#include "stage/layout.h"

namespace stage {
namespace {

namespace fs = std::filesystem;

// Inputs kept in the source tree's data/samples.
std::string Sample(const std::string& name) {
  return std::string(QOB_TEST_SOURCE_DIR) + "/data/samples/" + name;
}
// The packed letter the build writes. SampleLetterTest compares it with fresh qob_pack output.
std::string Letter() { return std::string(QOB_TEST_BINARY_DIR) + "/samples/letter.docx"; }

// Exact match on the item's source, first one wins. It returns nullptr when there is none, so
// callers assert before dereferencing.
const TranslatedItem* FindItem(const TranslatedDocument& document, const std::string& source) {
  for (const TranslatedItem& item : document.items) {
    if (item.source == source) return &item;
  }
  return nullptr;
}

class DocumentTranslationTest : public qob::test::StagedInstallFixture {
 protected:
  void SetUp() override {
    StagedInstallFixture::SetUp();
    // A fatal failure in the base setup skips opening the translator, so the test body reports
    // that failure alone.
    if (HasFatalFailure()) return;
    std::string error;
    ASSERT_TRUE(translator_.Open(1, 0, &error)) << error;
  }
  // Uses EXPECT rather than ASSERT, so a failed translation still returns the (possibly empty)
  // document and the test's own checks then report what is missing.
  TranslatedDocument Translate(const std::string& file, DocumentKind kind) {
    TranslatedDocument document;
    std::string error;
    EXPECT_TRUE(translator_.Translate(file, kind, document, &error)) << error;
    return document;
  }
  DocumentTranslator translator_;
};

TEST_F(DocumentTranslationTest, TheDocxLetterBecomesATranslatedRtf) {
  const TranslatedDocument letter = Translate(Letter(), DocumentKind::kDocx);
  // The DOCX result is expected as format 1 with an RTF header, where the HTML page expects 2 and
  // the plain text 0.
  EXPECT_EQ(letter.format, 1);
  EXPECT_TRUE(letter.translated_text.starts_with("{\\rtf"));
  EXPECT_TRUE(BracesBalance(letter.translated_text));
  ASSERT_FALSE(letter.items.empty());
  // Matches any RTF control word, so an item that carries markup in its source or translation
  // fails.
  const std::regex control_word(R"(\\[a-z]+)");
  for (const TranslatedItem& item : letter.items) {
    EXPECT_FALSE(item.translation.empty()) << item.source;
    EXPECT_FALSE(std::regex_search(item.source, control_word)) << item.source;
    EXPECT_FALSE(std::regex_search(item.translation, control_word)) << item.translation;
  }
  const TranslatedItem* house = FindItem(letter, "The house is big");
  ASSERT_NE(house, nullptr);
  EXPECT_NE(house->translation.find("casa"), std::string::npos) << house->translation;
  // The numbered list keeps its numbers; its items are translated in place.
  for (const char* text : {"1.\\tab }el perro", "2.\\tab }el gato", "3.\\tab }el libro"}) {
    EXPECT_NE(letter.translated_text.find(text), std::string::npos) << text;
  }
  // The English sentence, with its period, must not survive anywhere in the output.
  EXPECT_EQ(letter.translated_text.find("The house is big."), std::string::npos);
}

TEST_F(DocumentTranslationTest, TheHtmlPageKeepsItsMarkup) {
  const TranslatedDocument page = Translate(Sample("page.html"), DocumentKind::kFile);
  EXPECT_EQ(page.format, 2);
  for (const char* markup : {"<!DOCTYPE html>", "<h1>", "</h1>", "<ul>", "<li>", "</li>",
                             "<a href=\"letter.docx\">", "<b>"}) {
    EXPECT_NE(page.translated_text.find(markup), std::string::npos) << markup;
  }
  EXPECT_NE(page.translated_text.find("casa"), std::string::npos);
  EXPECT_NE(page.translated_text.find("perro"), std::string::npos);
  // Page items must hold only text, with no tag left in them.
  for (const TranslatedItem& item : page.items) {
    EXPECT_EQ(item.source.find('<'), std::string::npos) << item.source;
  }
}

TEST_F(DocumentTranslationTest, APlainTextTranslates) {
  const TranslatedDocument text = Translate(Sample("en.txt"), DocumentKind::kFile);
  EXPECT_EQ(text.format, 0);
  const TranslatedItem* house = FindItem(text, "The house is big");
  ASSERT_NE(house, nullptr);
  EXPECT_NE(house->translation.find("casa"), std::string::npos);
  EXPECT_NE(text.translated_text.find("casa"), std::string::npos);
}

TEST_F(DocumentTranslationTest, TheDriverWritesTheRtfAndPrintsEachSentence) {
  const std::string output = Root() + "/main-job";
  const std::string capture = Root() + "/printed";
  const std::string program = std::string(QOB_TEST_BINARY_DIR) + "/bin/qob_documents";
  std::string error;
  // Runs through /bin/sh so that stdout and stderr both land in `capture`. $0 is the driver, $1 to
  // $5 are its arguments and $6 is the redirect target.
  ASSERT_EQ(platform::system::RunProgram(
                {"/bin/sh", "-c", "\"$0\" \"$1\" \"$2\" \"$3\" \"$4\" \"$5\" >\"$6\" 2>&1", program,
                 Root(), output, Letter(), Sample("page.html"), Sample("en.txt"), capture},
                120000, &error),
            0)
      << error;
  std::string printed, rtf;
  ASSERT_TRUE(platform::system::ReadWholeFile(capture, printed));
  // Outputs are named stem.Es.extension. The printed text is attached so a failure shows what the
  // driver said.
  ASSERT_TRUE(platform::system::ReadWholeFile(output + "/letter.Es.rtf", rtf)) << printed;
  EXPECT_TRUE(BracesBalance(rtf));
  // The driver prints each source sentence and then its translation on an indented arrow line.
  EXPECT_NE(printed.find("The house is big\n   -> La casa"), std::string::npos) << printed;
  EXPECT_NE(printed.find("Lingoport.VlmApplication: " + LingoportLibrary(Root()) +
                         " (its library loads)"),
            std::string::npos)
      << printed;
  EXPECT_TRUE(fs::exists(output + "/page.Es.html"));
  // The plain sample once more, through Lingoport's translation object,
  // after everything else.
  const size_t lingoport =
      printed.find("== En2Es through Lingoport.VlmApplication's TranslateText: en.txt (RetCode 1)\n");
  ASSERT_NE(lingoport, std::string::npos) << printed;
  // The TranslateText section must come after the library-load line.
  EXPECT_GT(lingoport, printed.find("(its library loads)"));
  // The search starts at that section, so the "casa" found belongs to it.
  EXPECT_NE(printed.find("casa", lingoport), std::string::npos) << printed;
}

// Texts and pages come back in the encoding they were written in, their
// entities and characters as they stood, no blank added beside markup.
TEST_F(DocumentTranslationTest, TheDriverWritesEachDocumentInItsOwnEncoding) {
  const std::string in = Root() + "/encodings";
  const std::string out = Root() + "/encodings-out";
  fs::create_directories(in);
  // Each case gives the input name, its exact bytes, the encoding its output must be detected as,
  // and byte strings that must appear in that output.
  const struct {
    const char* name;
    std::string bytes;
    platform::text::TextEncoding encoding;
    std::vector<std::string> kept;  // in the output, as bytes
  } cases[] = {
      {"utf8.txt", "The house is big in \xC5\x81\xC3\xB3" "d\xC5\xBA.\n",
       platform::text::TextEncoding::kUtf8, {"casa", "\xC5\x81\xC3\xB3" "d\xC5\xBA"}},
      {"utf8.html",
       "<html><head><meta charset=\"utf-8\"></head><body><p>The <i>house</i> is big&hellip; "
       "5&euro; &#321; \xC5\x81\xC3\xB3" "d\xC5\xBA.</p></body></html>\n",
       platform::text::TextEncoding::kUtf8,
       {"<meta charset=\"utf-8\">", "<i>casa</i>", "&hellip;", "&euro;", "&#321;",
        "\xC5\x81\xC3\xB3" "d\xC5\xBA"}},
      {"cp1252.html", "<p>The <b>dog</b> is small&nbsp;&amp; Jos\xE9 5&euro;.</p>\n",
       platform::text::TextEncoding::kCp1252, {"<b>perro</b>", "&nbsp;", "&amp;", "\xE9", "&euro;"}},
      // ASCII could be any encoding: on this system it is UTF-8, so the
      // translation's accented letters are written in UTF-8.
      {"ascii.txt", "The days are long.\nThe house is big.\n", platform::text::TextEncoding::kUtf8,
       {"d\xC3\xAD" "as", ".\nLa casa"}},
  };
  std::vector<std::string> argv = {std::string(QOB_TEST_BINARY_DIR) + "/bin/qob_documents", Root(),
                                   out};
  // All inputs go to a single run of the driver.
  for (const auto& c : cases) {
    ASSERT_TRUE(platform::system::WriteFileAtomic(in + "/" + c.name, c.bytes));
    argv.push_back(in + "/" + c.name);
  }
  std::string error;
  ASSERT_EQ(platform::system::RunProgram(argv, 120000, &error), 0) << error;
  for (const auto& c : cases) {
    // "utf8.html" gives "utf8.Es.html".
    const std::string name = fs::path(c.name).stem().string() + ".Es" +
                             fs::path(c.name).extension().string();
    std::string bytes;
    ASSERT_TRUE(platform::system::ReadWholeFile(out + "/" + name, bytes)) << name;
    EXPECT_EQ(platform::text::DetectTextEncoding(bytes), c.encoding) << bytes;
    for (const std::string& kept : c.kept) {
      EXPECT_NE(bytes.find(kept), std::string::npos) << kept << " in " << bytes;
    }
    // Every case is checked for blanks added inside markup and for entities escaped a second time.
    for (const char* added : {"<i> ", " </i>", "<b> ", " </b>", "&amp;euro;", "&amp;hellip;"}) {
      EXPECT_EQ(bytes.find(added), std::string::npos) << added << " in " << bytes;
    }
  }
}

TEST(SampleLetterTest, IsTheSameBytesOnEveryBuild) {
  std::string folder;
  // A private temporary folder keeps the two runs away from other files.
  ASSERT_TRUE(platform::system::MakePrivateTempDirectory("qob-pack-", folder));
  std::string built, first, second;
  ASSERT_TRUE(platform::system::ReadWholeFile(Letter(), built));
  const std::string pack = std::string(QOB_TEST_BINARY_DIR) + "/bin/qob_pack";
  for (std::string* copy : {&first, &second}) {
    const std::string out = folder + "/letter.docx";
    ASSERT_EQ(platform::system::RunProgram({pack, Sample("letter"), out}), 0);
    ASSERT_TRUE(platform::system::ReadWholeFile(out, *copy));
    // Removed between runs so the second read cannot see the first run's file.
    fs::remove(out);
  }
  fs::remove_all(folder);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, built);
  // A ZIP local file header, plus the package's content-types part, shows the built letter is a
  // package.
  EXPECT_TRUE(built.starts_with("PK\x03\x04"));
  EXPECT_NE(built.find("[Content_Types].xml"), std::string::npos);
}

}  // namespace
}  // namespace stage
