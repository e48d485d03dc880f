// The conversion driver: many documents in one run, each reported on its
// own line, the exit status telling whether every one converted.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "docx2rtf/docx2rtf.h"
#include "translator/rich_text.h"
#include "translator/rtf_reader.h"
#include "zip_writer.h"

namespace {

namespace fs = std::filesystem;

std::string Document(const std::string& text) {
  return papyrin::testing::WriteDocx(
      "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p>"
      "<w:r><w:t>" + text + "</w:t></w:r></w:p></w:body></w:document>");
}

class Docx2RtfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/docx2rtf_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = dir_ + "/" + name;
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  int Run(const std::vector<std::string>& args, std::vector<std::string>& lines) {
    std::ostringstream report;
    const int status = docx2rtf::Run(args, report);
    std::istringstream in(report.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return status;
  }

  std::string dir_;
};

TEST_F(Docx2RtfTest, ThreeDocumentsOneDamaged) {
  const std::string one = Write("one.docx", Document("First"));
  const std::string two = Write("sub/two.docx", Document("Second"));
  std::string damaged_bytes = Document("Third");
  damaged_bytes.resize(damaged_bytes.size() / 2);
  const std::string damaged = Write("damaged.docx", damaged_bytes);
  // An older output of the damaged document stays as it was.
  Write("damaged.rtf", "old");

  std::vector<std::string> lines;
  EXPECT_EQ(Run({one, damaged, two}, lines), 1);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind(one + " -> " + dir_ + "/one.rtf: ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find(" bytes, "), std::string::npos);
  EXPECT_EQ(lines[1].rfind(damaged + ": failed: ", 0), 0u) << lines[1];
  EXPECT_GT(lines[1].size(), (damaged + ": failed: ").size());
  EXPECT_EQ(lines[2].rfind(two + " -> " + dir_ + "/sub/two.rtf: ", 0), 0u) << lines[2];
  EXPECT_NE(Read(dir_ + "/one.rtf").find("First"), std::string::npos);
  EXPECT_NE(Read(dir_ + "/sub/two.rtf").find("Second"), std::string::npos);
  EXPECT_EQ(Read(dir_ + "/damaged.rtf"), "old");

  lines.clear();
  EXPECT_EQ(Run({one, two}, lines), 0);
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(Docx2RtfTest, OutputFolderAndRefusedInputs) {
  const std::string out = dir_ + "/out";
  fs::create_directory(out);
  const std::string a = Write("a/doc.docx", Document("A"));
  const std::string b = Write("b/doc.docx", Document("B"));
  const std::string fifo = dir_ + "/pipe.docx";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::vector<std::string> lines;
  EXPECT_EQ(Run({"-o", out, a, b, fifo, dir_ + "/missing.docx", dir_}, lines), 1);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].rfind(a + " -> " + out + "/doc.rtf: ", 0), 0u) << lines[0];
  // The second document of the same name does not overwrite the first.
  EXPECT_EQ(lines[1], b + ": failed: another document of this run was written to " + out + "/doc.rtf");
  EXPECT_EQ(lines[2], fifo + ": failed: not a regular file");
  EXPECT_EQ(lines[3].rfind(dir_ + "/missing.docx: failed: cannot be read", 0), 0u) << lines[3];
  EXPECT_EQ(lines[4], dir_ + ": failed: not a regular file");
  EXPECT_NE(Read(out + "/doc.rtf").find("A"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir_ + "/a/doc.rtf"));
}

TEST_F(Docx2RtfTest, CommandLineErrors) {
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const Case cases[] = {
      {{}, 2}, {{"-o"}, 2}, {{"--bogus", "x.docx"}, 2}, {{"-o", dir_ + "/none", "x.docx"}, 2}, {{"--help"}, 0}};
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    EXPECT_EQ(Run(c.args, lines), c.status) << ::testing::PrintToString(c.args);
    EXPECT_FALSE(lines.empty());
  }
}

// A document whose fonts the font-table part gives the character sets
// producers write: 01 (the default set, as an office suite writes it for its
// own fonts), 4D (Mac), 80 (Shift-JIS), 00. Each paragraph holds accented
// words in one of those fonts.
std::string AccentedDocument() {
  const std::string w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
  const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
  const char* const fonts[] = {"Liberation Serif", "Geneva", "MS Mincho", "Arial"};
  const char* const charsets[] = {"01", "4D", "80", "00"};
  std::string body, table;
  for (size_t i = 0; i < 4; ++i) {
    body += std::string("<w:p><w:r><w:rPr><w:rFonts w:ascii=\"") + fonts[i] + "\" w:hAnsi=\"" + fonts[i] +
            "\"/></w:rPr><w:t>T\xC3\xADtulo " + std::to_string(i) + " caf\xC3\xA9</w:t></w:r></w:p>";
    table += std::string("<w:font w:name=\"") + fonts[i] + "\"><w:charset w:val=\"" + charsets[i] +
             "\"/><w:family w:val=\"roman\"/></w:font>";
  }
  return papyrin::testing::WriteDocx(
      "<w:document " + w + "><w:body>" + body + "</w:body></w:document>",
      {{"word/_rels/document.xml.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"" + rel + "styles\" Target=\"styles.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"" + rel + "fontTable\" Target=\"fontTable.xml\"/>"
        "</Relationships>"},
       {"word/styles.xml", "<w:styles " + w + "/>"},
       {"word/fontTable.xml", "<w:fonts " + w + ">" + table + "</w:fonts>"}});
}

// The RTF's font table says how to read the bytes written in each font: read
// back, every accented word is in a font whose character set is that of
// the bytes (Windows-1252, set 0), whatever set the package named.
TEST_F(Docx2RtfTest, AccentedWordsReadBackInTheirFonts) {
  const std::string docx = Write("accents.docx", AccentedDocument());
  std::vector<std::string> lines;
  ASSERT_EQ(Run({docx}, lines), 0) << ::testing::PrintToString(lines);
  translator::RichDocument document;
  std::string error;
  ASSERT_TRUE(translator::ReadRtf(Read(dir_ + "/accents.rtf"), document, &error)) << error;
  int accented = 0;
  for (const auto& paragraph : document.paragraphs) {
    for (const auto& run : paragraph.runs) {
      if (run.text.find("T\xEDtulo") == std::string::npos) continue;
      ++accented;
      EXPECT_NE(run.text.find("caf\xE9"), std::string::npos) << run.text;
      const translator::FontEntry& font = document.fonts.at(static_cast<size_t>(run.format.font));
      EXPECT_EQ(font.charset, 0) << font.name;
    }
  }
  EXPECT_EQ(accented, 4);
}

// The same document through an office suite's RTF reader, where one is
// installed: its plain-text export holds the accented words intact.
TEST_F(Docx2RtfTest, AccentedWordsThroughAnOfficeSuite) {
  if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "soffice is not installed";
  const std::string docx = Write("accents.docx", AccentedDocument());
  std::vector<std::string> lines;
  ASSERT_EQ(Run({docx}, lines), 0) << ::testing::PrintToString(lines);
  const std::string command = "cd '" + dir_ + "' && HOME='" + dir_ +
                              "' soffice --headless --convert-to 'txt:Text (encoded):UTF8' accents.rtf "
                              ">/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string text = Read(dir_ + "/accents.txt");
  for (int i = 0; i < 4; ++i) {
    EXPECT_NE(text.find("T\xC3\xADtulo " + std::to_string(i) + " caf\xC3\xA9"), std::string::npos) << text;
  }
}

}  // namespace
