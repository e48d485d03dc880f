// The mapping of the programs' help-file names to the HTML books that ship,
// and the address that opens a book at a topic.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/ui/desktop.h"

namespace platform::ui {
namespace {

TEST(HelpBookTest, CompiledNamesMapToTheirBookAndOtherNamesStay) {
  const struct {
    const char* name;
    const char* book;
  } cases[] = {
      {"/opt/q/LingoportIt.chm", "/opt/q/LingoportIt.html"},
      {"C:\\Prog\\TolvaneEn.CHM", "C:\\Prog\\TolvaneEn.html"},
      {"Glossmith.chm", "Glossmith.html"},
      {"/opt/q/chm", "/opt/q/chm"},                  // no extension
      {"/opt/q/a.chm.txt", "/opt/q/a.chm.txt"},      // not the last one
      {"/opt/q/Notes.html", "/opt/q/Notes.html"},
      {".chm", ".html"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(HelpBookPath(c.name), c.book) << c.name;
}

TEST(HelpBookTest, ExistsOnlyWhenTheBookIsAFile) {
  const std::filesystem::path folder =
      std::filesystem::path(::testing::TempDir()) / ("help_book_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder / "Folder.html");
  std::ofstream(folder / "Book.html") << "<!DOCTYPE html><title>b</title>";
  std::ofstream(folder / "Compiled.chm") << "not shipped";
  EXPECT_TRUE(HelpBookExists((folder / "Book.chm").string()));
  EXPECT_TRUE(HelpBookExists((folder / "Book.html").string()));
  EXPECT_FALSE(HelpBookExists((folder / "Compiled.chm").string()));  // its book is missing
  EXPECT_FALSE(HelpBookExists((folder / "Folder.chm").string()));
  EXPECT_FALSE(HelpBookExists(""));
  std::filesystem::remove_all(folder);
}

TEST(HelpBookTest, TopicAddressEscapesThePathAndNamesTheAnchor) {
  EXPECT_EQ(HelpTopicAddress("/opt/q/LingoportIt.html", 131198),
            "file:///opt/q/LingoportIt.html#topic-131198");
  // Blanks, "#", "%" and letters beyond ASCII (Windows-1252 "é" is UTF-8 C3 A9).
  EXPECT_EQ(HelpTopicAddress("/opt/Velmora Files/a#b%c\xE9.html", 7),
            "file:///opt/Velmora%20Files/a%23b%25c%C3%A9.html#topic-7");
}

}  // namespace
}  // namespace platform::ui
