// File-type detection on real files: signatures before extensions, empty
// files, files that do not open as regular files, and a given type.
#include "options/file_type_detection.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "options/doc_type_table.h"
#include "test_support.h"

namespace lingoport {
namespace {

namespace fs = std::filesystem;
using platform::system::testing::TempFolder;

class FileTypeDetectionTest : public ::testing::Test {
 protected:
  // folder_ is declared before table_, so the program folder path is valid here. Only two of the
  // three named converters are created, so the WordStar row answers "FIND".
  FileTypeDetectionTest()
      : table_(
            [](uint32_t number) -> std::optional<std::string> {
              static const char* const kRows[] = {
                  "3|rtf|Rich Text||S", "7|html|Web page|htmlconv.so|", "1|doc|Word|wordconv.so|",
                  "6|txt|Text||",       "10|ws|WordStar|wsconv.so|",    "5|wri|Write||"};
              // Numbers below 600 or past the last row answer nullopt; 606, for instance, ends the
              // table after six rows.
              if (number < 600 || number >= 600 + std::size(kRows)) return std::nullopt;
              return kRows[number - 600];
            },
            folder_.path() + "/program") {
    fs::create_directories(folder_.path() + "/program");
    for (const char* converter : {"htmlconv.so", "wordconv.so"})
      std::ofstream(folder_.path() + "/program/" + converter) << "x";
  }
  // The file is written in binary so that bytes such as \0 and \x1A reach the file unchanged.
  std::string Write(const std::string& name, const std::string& content) const {
    const std::string path = folder_.path() + "/" + name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  std::string Converter(const char* name) const { return folder_.path() + "/program/" + name; }

  TempFolder folder_;
  DocTypeTable table_;
};

// Type 19 asks for detection. A signature that matches wins over the extension. An empty file is
// judged by its extension alone, and an unknown extension gives 6 when the file is empty but 0
// when it has content. A detected type with no row, such as 2, 4 or 12, answers "FIND".
TEST_F(FileTypeDetectionTest, ContentGoesBeforeTheExtension) {
  using namespace std::string_literals;
  const struct {
    const char* name;
    std::string content;
    int32_t type;
    std::string converter;  // a file of the program folder, "FIND" or empty
  } cases[] = {
      {"x.ws", "", 10, "FIND"},
      {"x.abc", "", 6, ""},
      {"noext", "", 6, ""},
      {"x.wri", "", 5, ""},
      {"x.RTF", "", 3, ""},
      {"x.doc", "{\\rtf1\\ansi hello}", 3, ""},
      {"a.bin", "%PDF-1.4", 4, "FIND"},
      {"a.bin", "PK\x03\x04rest", 2, "FIND"},
      {"a.bin", "\x31\xBE\0\0\0\0"s, 5, ""},
      {"a.bin", "\x32\xBE"s, 5, ""},
      {"a.bin", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0"s, 1, "wordconv.so"},
      {"a.bin", "\xDB\xA5\x2D\x00"s, 12, "FIND"},
      // Shorter than its signature: no match, and the extension decides.
      {"a.bin", "\xD0\xCF\x11\xE0\xA1\xB1\x1A", 0, ""},
      {"x.abc", "{\\rt", 0, ""},
      {"x.pdf", "%PD", 4, "FIND"},
      {"x.rtf", "plain words", 3, ""},
      {"x.wri", "plain words", 5, ""},
      {"x.HTML", "<html></html>", 7, "htmlconv.so"},
      {"x.txt", "hello", 6, ""},
      {"unknown.xyz", "hello", 0, ""},
  };
  for (const auto& c : cases) {
    // Several cases share the name "a.bin", so the content size is added to tell them apart in the
    // trace.
    SCOPED_TRACE(c.name + (" " + std::to_string(c.content.size())));
    const std::string path = Write(c.name, c.content);
    const FileTypeChoice choice = table_.SelectFileType(path, 19);
    EXPECT_EQ(choice.type, c.type);
    EXPECT_EQ(choice.new_text, 0);
    const std::string converter =
        c.converter.empty() || c.converter == "FIND" ? c.converter : Converter(c.converter.c_str());
    EXPECT_EQ(choice.path_cnv, converter);
    // Names repeat across cases, so each case removes its own file.
    fs::remove(path);
  }
}

// Any type other than 19 is taken as given. new_text is 1 only when the file does not exist.
TEST_F(FileTypeDetectionTest, AGivenTypeIsTakenWithoutLookingAtTheFile) {
  const std::string rtf = Write("x.rtf", "{\\rtf1}");
  for (const std::string& path : {rtf, folder_.path() + "/missing.doc"}) {
    const FileTypeChoice choice = table_.SelectFileType(path, 7);
    EXPECT_EQ(choice.type, 7);
    EXPECT_EQ(choice.path_cnv, Converter("htmlconv.so"));
    EXPECT_EQ(choice.new_text, path == rtf ? 0 : 1);
  }
  EXPECT_EQ(table_.SelectFileType(rtf, 4).path_cnv, "FIND");  // no row of type 4
  EXPECT_EQ(table_.SelectFileType(rtf, 0).path_cnv, "");
  // Unlike GetDocTypeData, a negative type here is not read as a position. -2 would be the third
  // row, which has an installed converter, yet "FIND" is expected.
  EXPECT_EQ(table_.SelectFileType(rtf, -2).path_cnv, "FIND");
}

// Each path here is a missing file, a folder, a FIFO, an empty path, an unmapped drive, a
// character device or an unreadable file. Each is expected to give RTF, type 3, with new_text 1
// and no converter.
TEST_F(FileTypeDetectionTest, WhatDoesNotOpenAsAFileIsANewText) {
  fs::create_directories(folder_.path() + "/folder.doc");
  const std::string fifo = folder_.path() + "/pipe.doc";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // no writer: opening must not wait
  std::vector<std::string> paths = {folder_.path() + "/missing.doc", folder_.path() + "/folder.doc",
                                    fifo, "", "Z:\\unmapped\\x.doc"};
  for (const char* device : {"/dev/zero", "/dev/null"}) {
    struct stat st {};
    // Devices are added only where they exist as character devices.
    if (stat(device, &st) == 0 && S_ISCHR(st.st_mode)) paths.push_back(device);
  }
  if (geteuid() != 0) {  // root reads whatever the mode says
    const std::string locked = Write("locked.doc", "{\\rtf1}");
    // With no permissions the file exists but cannot be opened by a user who is not root.
    fs::permissions(locked, fs::perms::none);
    paths.push_back(locked);
  }
  for (const std::string& path : paths) {
    const FileTypeChoice choice = table_.SelectFileType(path, 19);
    EXPECT_EQ(choice.type, 3) << path;
    EXPECT_EQ(choice.new_text, 1) << path;
    EXPECT_EQ(choice.path_cnv, "") << path;
  }
}

TEST(FileTypeSignatureTest, SignaturesAndExtensions) {
  using namespace std::string_view_literals;
  // Signatures are case-sensitive and must be matched in full, including a trailing zero byte, and
  // no match gives 19. Extensions match in any case, only on the last path component and only its
  // final extension; anything else gives 19.
  EXPECT_EQ(DocTypeBySignature(""), 19);
  EXPECT_EQ(DocTypeBySignature("{\\rtf"), 3);
  EXPECT_EQ(DocTypeBySignature("{\\RTF"), 19);
  EXPECT_EQ(DocTypeBySignature("\xDB\xA5\x2D"sv), 19);
  EXPECT_EQ(DocTypeBySignature("\xDB\xA5\x2D\x00"sv), 12);
  const std::pair<const char*, int32_t> extensions[] = {
      {"a.doc", 1},       {"a.DOCX", 2},    {"a.pdf", 4},      {"a.txt", 6},  {"a.htm", 7},
      {"a.Html", 7},      {"a.xls", 8},     {"a.wpd", 9},      {"a.ws", 10},  {"a.wps", 11},
      {"a.wsd", 14},      {"a.rtf", 3},     {"a.wri", 5},      {"a.abc", 19}, {"a", 19},
      {"C:\\x.y\\a", 19}, {"/x.doc/a", 19}, {"a.doc.bak", 19}, {"", 19},
  };
  for (const auto& [path, type] : extensions) EXPECT_EQ(DocTypeByExtension(path), type) << path;
}

}  // namespace
}  // namespace lingoport
