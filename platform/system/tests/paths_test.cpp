/*
 * Tests of the drive map and of path handling. SetDriveFolder maps a drive letter of either case
 * to a native folder, and ToNativePath uses that map to turn Windows-style paths into native ones.
 * JoinPath, SplitPath and the file name comparisons accept both separators. The drive map is
 * shared state, so the fixture maps C and D before each test and clears both after it.
 */
#include "platform/system/paths.h"

#include <gtest/gtest.h>

namespace platform::system {
namespace {

class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The trailing slash is dropped when stored, so DriveFolder('c') returns "/srv/c"; the
    // lower-case 'd' maps drive D.
    ASSERT_TRUE(SetDriveFolder('C', "/srv/c/"));
    ASSERT_TRUE(SetDriveFolder('d', "/"));
  }
  void TearDown() override {
    SetDriveFolder('C', "");
    SetDriveFolder('D', "");
  }
};

TEST_F(PathsTest, SystemPathsToNativePaths) {
  const struct {
    const char* in;
    const char* out;  // null: fails
  } cases[] = {
      {"C:\\Program Files\\Velmora", "/srv/c/Program Files/Velmora"},
      {"c:/data/Es.dic", "/srv/c/data/Es.dic"},
      {"C:\\a\\.\\b\\\\c\\", "/srv/c/a/b/c"},
      {"C:\\a\\..\\..\\..\\etc\\passwd", "/srv/c/etc/passwd"},  // stays on the drive
      {"C:", "/srv/c"},
      {"C:\\", "/srv/c"},
      {"C:rel\\x", "/srv/c/rel/x"},
      {"D:\\x", "/x"},
      {"/usr/share/velmora", "/usr/share/velmora"},
      {"/usr\\share/../x", "/usr/share/../x"},
      {"\\usr\\x", "/usr/x"},
      {"//host/x", "//host/x"},
      {"Rules\\Es.cmd", "Rules/Es.cmd"},
      {"..\\up", "../up"},
      {"C:\\Espa\xf1ol", "/srv/c/Espa\xc3\xb1ol"},  // Windows-1252 to UTF-8
      {"E:\\x", nullptr},                            // drive not mapped
      {"\\\\server\\share\\x", nullptr},             // network path
      {"", nullptr},
  };
  for (const auto& c : cases) {
    // Starting from "junk" shows that a failed conversion leaves the output empty.
    std::string native = "junk";
    EXPECT_EQ(ToNativePath(c.in, native), c.out != nullptr) << c.in;
    EXPECT_EQ(native, c.out ? c.out : "") << c.in;
  }
}

TEST_F(PathsTest, DriveMap) {
  EXPECT_EQ(DriveFolder('c'), "/srv/c");
  EXPECT_EQ(DriveFolder('E'), "");
  // Only letters name drives; digits and ":" are refused and stay unmapped.
  EXPECT_FALSE(SetDriveFolder('1', "/x"));
  EXPECT_FALSE(SetDriveFolder(':', "/x"));
  EXPECT_EQ(DriveFolder('1'), "");
  // Mapping a drive to an empty folder removes it, so its paths no longer convert.
  ASSERT_TRUE(SetDriveFolder('c', ""));
  std::string native;
  EXPECT_FALSE(ToNativePath("C:\\x", native));
}

TEST(Paths, NativeFormIsAPathFromTheRoot) {
  EXPECT_TRUE(IsNativePath("/usr"));
  // A single backslash or a double slash counts as a path from the root; a double backslash is a
  // network path and does not.
  EXPECT_TRUE(IsNativePath("\\usr"));
  EXPECT_TRUE(IsNativePath("//usr"));
  EXPECT_FALSE(IsNativePath("\\\\server"));
  EXPECT_FALSE(IsNativePath("C:\\x"));
  EXPECT_FALSE(IsNativePath("rel/x"));
  EXPECT_FALSE(IsNativePath(""));
  // UTF-8 is converted back to Windows-1252 bytes, the reverse of ToNativePath.
  EXPECT_EQ(FromNativePath("/home/jos\xc3\xa9"), "/home/jos\xe9");
  EXPECT_EQ(FromNativePath("/home/\xe2\x82\xac"), "/home/\x80");  // the euro sign
}

TEST(Paths, Join) {
  const struct {
    const char* folder;
    const char* name;
    const char* joined;
  } cases[] = {
      {"/usr/share", "x", "/usr/share/x"},
      {"/usr/share/", "\\x", "/usr/share/x"},
      {"/", "x", "/x"},
      {"/a", "b\\c", "/a/b\\c"},
      {"C:\\Data", "Es.dic", "C:\\Data\\Es.dic"},
      {"C:\\Data\\/", "/Es.dic", "C:\\Data\\Es.dic"},
      {"C:\\", "x", "C:\\x"},
      {"rel", "x", "rel\\x"},
      {"", "x\\", "x\\"},
      {"C:\\Data\\", "", "C:\\Data\\"},
  };
  // The folder's form picks the separator: a native folder gets "/", while a drive or relative
  // folder gets "\". Separators doubled at the seam become one, an empty name leaves the folder as
  // it is, and an empty folder gives the name alone.
  for (const auto& c : cases)
    EXPECT_EQ(JoinPath(c.folder, c.name), c.joined) << c.folder << " + " << c.name;
}

TEST(Paths, Split) {
  const struct {
    const char* path;
    const char* folder;
    const char* file;
    const char* extension;
  } cases[] = {
      {"C:\\Data\\Es.dic", "C:\\Data", "Es.dic", ".dic"},
      {"/usr/x.tar.gz", "/usr", "x.tar.gz", ".gz"},
      {"/x", "/", "x", ""},
      {"C:\\x.txt", "C:\\", "x.txt", ".txt"},
      {"C:x.txt", "C:", "x.txt", ".txt"},
      {"name", "", "name", ""},
      {".profile", "", ".profile", ""},
      {"dir/", "dir", "", ""},
      {"a\\b/c.d", "a\\b", "c.d", ".d"},
      {"a.b\\c", "a.b", "c", ""},
      {"", "", "", ""},
  };
  // The folder keeps a root separator ("/x" gives "/", "C:\x.txt" gives "C:\"). The extension
  // starts at the last dot of the file name only, and a leading dot does not start an extension.
  for (const auto& c : cases) {
    const PathParts parts = SplitPath(c.path);
    EXPECT_EQ(parts.folder, c.folder) << c.path;
    EXPECT_EQ(parts.file, c.file) << c.path;
    EXPECT_EQ(parts.extension, c.extension) << c.path;
  }
}

TEST(Paths, FileNamesCompareAsTheFileSystemDoes) {
  EXPECT_TRUE(SameFileName("Es.dic", "Es.dic"));
  EXPECT_FALSE(SameFileName("Es.dic", "es.dic"));
  // No case folding happens either for Windows-1252 letters, such as É against é.
  EXPECT_FALSE(SameFileName("\xc9t\xe9", "\xe9t\xe9"));
  EXPECT_EQ(CompareFileNames("a", "b"), -1);
  EXPECT_EQ(CompareFileNames("B", "a"), -1);  // bytes, not letters
  EXPECT_EQ(CompareFileNames("b", "b"), 0);
  // With one name a prefix of the other, the longer one is greater; results are exactly -1, 0 or
  // 1.
  EXPECT_EQ(CompareFileNames("ab", "a"), 1);
}

}  // namespace
}  // namespace platform::system
