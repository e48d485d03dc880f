// The short-text routines every command shares.
#include <gtest/gtest.h>

#include <string>

#include "vlmtrd_addin/utilities.h"

namespace vlmtrd::test {
namespace {

TEST(TextRoutinesTest, EnsureExtensionAppendsOnlyWhatIsMissing) {
  const struct {
    const char *name, *extension, *result;
  } cases[] = {
      {"a", ".xls", "a.xls"},             // no room for the extension: appended
      {"X.XLS..", ".xls", "X.XLS"},       // the dots go, the extension in another case stays
      {"report.", ".doc", "report.doc"},  // a trailing dot gives way to the extension
      {"report.doc", ".doc", "report.doc"},
      {"report.txt", ".doc", "report.txt.doc"},
      {"...", ".doc", ".doc"},
      {"", ".doc", ".doc"},
      {"name", "", "name"},
  };
  for (const auto& c : cases) EXPECT_EQ(EnsureExtension(c.name, c.extension), c.result) << c.name;
}

TEST(TextRoutinesTest, JoinPathPutsOneBackslashBetweenUnlessASideHasIt) {
  const struct {
    const char *folder, *file, *result;
  } cases[] = {
      {"C:\\Docs", "a.txt", "C:\\Docs\\a.txt"},
      {"", "a.txt", "a.txt"},
      {"C:\\Docs", "", "C:\\Docs"},
      {"C:\\Docs\\", "a.txt", "C:\\Docs\\a.txt"},
      {"C:\\Docs", "\\a.txt", "C:\\Docs\\a.txt"},
      {"C:\\Docs\\", "\\a.txt", "C:\\Docs\\\\a.txt"},  // both sides keep theirs
  };
  for (const auto& c : cases) EXPECT_EQ(JoinPath(c.folder, c.file), c.result) << c.folder << "|" << c.file;
}

TEST(TextRoutinesTest, SplitTrailingNewlinesCutsTheWholeRunInItsOrder) {
  const struct {
    const char *text, *left, *run;
  } cases[] = {
      {"w\r\n\r\n", "w", "\r\n\r\n"},
      {"w\n\r", "w", "\n\r"},
      {"a\r\nb", "a\r\nb", ""},
      {"\r\n", "", "\r\n"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(SplitTrailingNewlines(text), c.run);
    EXPECT_EQ(text, c.left);
  }
}

TEST(TextRoutinesTest, TrimTrailingPunctuationRemovesEveryClassOfTheSet) {
  const std::string set = " .,;:'\"!@#$%^&*()-_=+{}[]<>?/0123456789";
  ASSERT_EQ(set.size(), 39u);
  for (char c : set) {
    EXPECT_EQ(TrimTrailingPunctuation(std::string("word") + c + c), "word") << c;
    EXPECT_TRUE(IsPunctuation(c)) << c;
  }
  // Control characters and blanks go as well; the first other character
  // from the right stops it, inner punctuation stays.
  EXPECT_EQ(TrimTrailingPunctuation("it's, (1)\t\r\n\x01"), "it's");
  EXPECT_EQ(TrimTrailingPunctuation("a.b"), "a.b");
  EXPECT_EQ(TrimTrailingPunctuation("caf\xE9!"), "caf\xE9");  // a letter above 127 is no punctuation
  EXPECT_EQ(TrimTrailingPunctuation("word~"), "word~");
  EXPECT_EQ(TrimTrailingPunctuation("\\"), "\\");
  EXPECT_EQ(TrimTrailingPunctuation("42."), "");
  for (char c : std::string("~`\\|\xBF\xA1" "a")) EXPECT_FALSE(IsPunctuation(c)) << c;
  EXPECT_FALSE(IsPunctuation('\0'));
}

TEST(TextRoutinesTest, CharacterCodesAndControlCharacters) {
  EXPECT_EQ(FirstCharCode(""), 0);
  EXPECT_EQ(LastCharCode(""), 0);
  EXPECT_EQ(FirstCharCode("Ab"), 65);
  EXPECT_EQ(LastCharCode("Ab"), 98);
  EXPECT_EQ(LastCharCode("caf\xE9"), 233);  // the code page's code, never negative
  EXPECT_EQ(RemoveControlChars(std::string("a\tb\r\n\x1F \x7F\xE9\0" "c", 11)), "ab \x7F\xE9" "c");
}

}  // namespace
}  // namespace vlmtrd::test
