// Files and folders on a temporary tree.
#include "qob/common/file_helpers.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/pump.h"
#include "qob/common/wildcard.h"
#include "test_support.h"

namespace qob::common {
namespace {

class FileHelpers : public testing::CommonTest {};

// Takes the text after the last '/'; with no '/' at all, rfind gives npos and npos + 1 wraps to 0,
// so the whole path comes back, e.g. "/a/b.so" gives "b.so".
std::string GetFileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

TEST_F(FileHelpers, FileExists) {
  int pumped = 0;
  // The hook counts pump runs, so each FileExists call below must pump exactly once, whatever its
  // result.
  platform::system::SetPumpHook([&] { ++pumped; });
  EXPECT_FALSE(FileExists(""));
  EXPECT_EQ(pumped, 1);  // the pump runs also for an empty path
  EXPECT_TRUE(FileExists(dir_));
  EXPECT_EQ(pumped, 2);
  mkdir((dir_ + "/empty").c_str(), 0700);
  WriteFile(drive_ + "/Data/Es.dic", "x");
  // An empty folder still lists its "." entry, so "*" finds something there while "*.txt" does
  // not.
  EXPECT_TRUE(FileExists(dir_ + "/empty/*"));  // "." matches
  EXPECT_FALSE(FileExists(dir_ + "/empty/*.txt"));
  EXPECT_FALSE(FileExists(dir_ + "/missing/*"));
  // C: is mapped to the drive_ tree; a literal name is looked up with its exact case, but a
  // pattern like "*.DIC" matches regardless of case.
  EXPECT_FALSE(FileExists("C:\\Data\\ES.DIC"));  // names keep their case on disk
  EXPECT_TRUE(FileExists("C:\\Data\\Es.dic"));
  EXPECT_TRUE(FileExists("C:\\Data\\*.DIC"));  // patterns ignore case
  EXPECT_TRUE(FileExists("C:\\Data"));
  EXPECT_FALSE(FileExists("Q:\\unmapped"));
}

TEST(Wildcard, WindowsRules) {
  const struct {
    // In the table, "*.*" and "*." both match a name without a dot, an empty pattern matches
    // nothing, and "*" matches the empty name.
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.*", "README", true},   {"*.*", "a.b", true},   {"*.", "README", true},
      {"*.", "a.b", false},      {"a.*", "a", true},     {"*.TXT", "x.txt", true},
      {"?.c", "a.c", true},      {"?.c", "ab.c", false}, {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYbZ", false}, {"*", "", true},       {"", "x", false},
  };
  for (const auto& c : cases) EXPECT_EQ(MatchesWildcard(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST_F(FileHelpers, RemoveEmptyFolderTree) {
  // A folder that does not exist counts as already removed.
  EXPECT_TRUE(RemoveEmptyFolderTree(dir_ + "/missing"));

  mkdir((dir_ + "/t").c_str(), 0700);
  mkdir((dir_ + "/t/a").c_str(), 0700);
  mkdir((dir_ + "/t/a/b").c_str(), 0700);
  EXPECT_TRUE(RemoveEmptyFolderTree(dir_ + "/t"));
  EXPECT_FALSE(Exists(dir_ + "/t"));

  WriteFile(dir_ + "/k/a/b/file.txt", "x");
  // A file anywhere below keeps the whole tree in place and makes the call report false.
  EXPECT_FALSE(RemoveEmptyFolderTree(dir_ + "/k"));
  EXPECT_TRUE(Exists(dir_ + "/k/a/b/file.txt"));

  // A link is not entered and counts as content.
  mkdir((dir_ + "/outside").c_str(), 0700);
  mkdir((dir_ + "/l").c_str(), 0700);
  ASSERT_EQ(symlink((dir_ + "/outside").c_str(), (dir_ + "/l/link").c_str()), 0);
  EXPECT_FALSE(RemoveEmptyFolderTree(dir_ + "/l"));
  EXPECT_TRUE(Exists(dir_ + "/outside"));
}

TEST_F(FileHelpers, CreateFolderTreeAndWritableFolders) {
  CreateFolderTree("C:\\One\\Two\\Three");
  EXPECT_TRUE(Exists(drive_ + "/One/Two/Three"));

  // A folder that existed keeps existing, empty as it is.
  mkdir((dir_ + "/mine").c_str(), 0700);
  // Writability is probed on disk; a folder that already existed is kept, while folders the probe
  // had to create ("new" and "new/deeper") are removed again.
  EXPECT_TRUE(IsFolderWritable(dir_ + "/mine"));
  EXPECT_TRUE(Exists(dir_ + "/mine"));
  // The folders the test made are removed again.
  EXPECT_TRUE(IsFolderWritable(dir_ + "/new/deeper"));
  EXPECT_FALSE(Exists(dir_ + "/new"));
  // A folder with content is untouched.
  WriteFile(dir_ + "/full/keep.txt", "x");
  EXPECT_TRUE(IsFolderWritable(dir_ + "/full"));
  EXPECT_EQ(ReadFile(dir_ + "/full/keep.txt"), "x");

  // Permission bits do not stop root, so the read-only case is checked only for other users.
  if (geteuid() != 0) {  // root writes anywhere
    mkdir((dir_ + "/ro").c_str(), 0500);
    EXPECT_FALSE(IsFolderWritable(dir_ + "/ro"));
  }
  EXPECT_FALSE(IsFolderWritable(""));
}

TEST_F(FileHelpers, DiskAndVolume) {
  // Starting at 1 shows that the failing call below resets the count to 0.
  uint64_t free_bytes = 1;
  EXPECT_TRUE(GetDiskFreeBytes(dir_, free_bytes));
  EXPECT_GT(free_bytes, 0u);
  EXPECT_FALSE(GetDiskFreeBytes(dir_ + "/missing", free_bytes));
  EXPECT_EQ(free_bytes, 0u);
  // C: maps into the same file system as dir_, so both give one serial; an unmapped drive gives 0.
  EXPECT_EQ(GetVolumeSerial("C:\\anything"), GetVolumeSerial(dir_));
  EXPECT_EQ(GetVolumeSerial("Q:\\unmapped"), 0u);
}

TEST_F(FileHelpers, ModulePaths) {
  const std::string program = GetModulePath("");
  EXPECT_EQ(GetFileNameOf(program), "qob_common_tests");
  EXPECT_EQ(GetModuleFolder(""), program.substr(0, program.rfind('/')));
  // The short name, the Windows-style "QOBPLATFORM.DLL" and the full file name all resolve to the
  // loaded library's file.
  EXPECT_EQ(GetFileNameOf(GetModulePath("qobplatform")), "libqobplatform.so");
  EXPECT_EQ(GetFileNameOf(GetModulePath("QOBPLATFORM.DLL")), "libqobplatform.so");
  EXPECT_EQ(GetFileNameOf(GetModulePath("libqobplatform.so")), "libqobplatform.so");
  EXPECT_EQ(GetModulePath("NotLoaded"), program);  // not loaded: the program's file
}

}  // namespace
}  // namespace qob::common
