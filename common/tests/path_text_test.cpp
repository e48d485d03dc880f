// Path texts, in Windows form and native form.
#include "qob/common/path_text.h"

#include <gtest/gtest.h>

namespace qob::common {
namespace {

TEST(PathText, MakePath) {
  const struct {
    const char* folder;
    const char* name;
    const char* joined;
  } cases[] = {
      {"C:\\a \\", " \\b", "C:\\a\\b"},   // one backslash between, blanks trimmed
      {"", " \\x", " \\x"},              // empty folder: the name as given
      {"C:\\a\\", "", "C:\\a\\"},        // empty name: the folder as given
      {"C:\\", "x", "C:\\x"},
      {"rel", "x.txt", "rel\\x.txt"},
      {"/usr/", "bin", "/usr/bin"},      // native folders join with "/"
      {"/", "x", "/x"},
      {"/opt/a ", "\\b", "/opt/a/b"},
  };
  // On failure, both inputs are printed, joined by "|".
  for (const auto& c : cases) EXPECT_EQ(MakePath(c.folder, c.name), c.joined) << c.folder << "|" << c.name;
}

TEST(PathText, MakePathN) {
  // Parts join pairwise like MakePath, and a null part ends the list. These cases pin how empty
  // parts act at each position.
  EXPECT_EQ(MakePathN("a", "b", "", nullptr), "a\\b\\");
  EXPECT_EQ(MakePathN("", "b\\ ", "c"), "b\\ ");
  EXPECT_EQ(MakePathN("a\\", "", "c"), "a\\");
  EXPECT_EQ(MakePathN("C:\\x", "y\\", "\\z", "w", "v", "u"), "C:\\x\\y\\z\\w\\v\\u");
  // A native first part makes every separator "/".
  EXPECT_EQ(MakePathN("/a", "b", "c"), "/a/b/c");
  EXPECT_EQ(MakePathN(nullptr, "b"), "b");
}

TEST(PathText, PartsOfAPath) {
  const struct {
    const char* path;
    const char* parent;
    const char* file;
    const char* extension;
    const char* without_extension;
  } cases[] = {
      {"C:\\a\\b\\", "C:\\a", "b", "", "C:\\a\\b\\"},
      {"C:\\", "", "C:", "", "C:\\"},  // a drive root has no parent
      {"C:\\x.dir\\file", "C:\\x.dir", "file", "", "C:\\x.dir\\file"},
      {"a.doc.", "", "a.doc.", "doc", "a"},
      {"name", "", "name", "", "name"},
      {"/usr/bin/", "/usr", "bin", "", "/usr/bin/"},
      {"/usr", "/", "usr", "", "/usr"},
      {"/", "", "", "", "/"},
      {"/a.b/c.tar.gz", "/a.b", "c.tar.gz", "gz", "/a.b/c.tar"},
  };
  // A trailing separator is ignored for parent and name but kept by RemoveExtension. The extension
  // comes only from the file name, so "x.dir" gives none, and "a.doc." yields "doc" and "a".
  for (const auto& c : cases) {
    EXPECT_EQ(GetParentFolder(c.path), c.parent) << c.path;
    EXPECT_EQ(GetFileName(c.path), c.file) << c.path;
    EXPECT_EQ(GetExtension(c.path), c.extension) << c.path;
    EXPECT_EQ(RemoveExtension(c.path), c.without_extension) << c.path;
  }
  // Trailing blanks and separators are cut, but "//" keeps one "/", so a root stays a root.
  EXPECT_EQ(RemoveTrailingSlash("C:\\a \\ "), "C:\\a");
  EXPECT_EQ(RemoveTrailingSlash("//"), "/");
}

TEST(PathText, ChangeExtensionAndQuotes) {
  // A missing extension is added, a leading dot in the new one is not doubled, and an empty one
  // leaves just the dot.
  EXPECT_EQ(ChangeExtension("C:\\x.dir\\file", "txt"), "C:\\x.dir\\file.txt");
  EXPECT_EQ(ChangeExtension("a.doc.", ".rtf"), "a.rtf");
  EXPECT_EQ(ChangeExtension("a.doc", ""), "a.");
  EXPECT_EQ(ChangeExtension("/x.d/f.a", "b"), "/x.d/f.b");

  // A path with a blank is quoted; one that is already quoted only loses the blanks around it. A
  // path without a blank is left as given.
  EXPECT_EQ(QuotePath("\"C:\\Prog Files\\a.exe\" "), "\"C:\\Prog Files\\a.exe\"");
  EXPECT_EQ(QuotePath("C:\\Prog Files\\a.exe"), "\"C:\\Prog Files\\a.exe\"");
  EXPECT_EQ(QuotePath("C:\\a.exe"), "C:\\a.exe");
  EXPECT_EQ(QuotePath("\"C:\\a.exe\""), "\"C:\\a.exe\"");  // no blank: quotes stay
}

TEST(PathText, FindNoCaseAndLongForms) {
  // Returns the byte index of the first match or -1, compares without case, and finds an empty
  // needle at 0.
  EXPECT_EQ(FindNoCase("caf\xE9", "\xC9"), 3);  // "É" finds "é"
  EXPECT_EQ(FindNoCase("Program Files", "FILES"), 8);
  EXPECT_EQ(FindNoCase("abc", ""), 0);
  EXPECT_EQ(FindNoCase("abc", "x"), -1);
  // Both forms come back unchanged here.
  EXPECT_EQ(GetShortPath("C:\\Program Files\\x"), "C:\\Program Files\\x");
  EXPECT_EQ(GetLongPath("C:\\PROGRA~1"), "C:\\PROGRA~1");
}

}  // namespace
}  // namespace qob::common
