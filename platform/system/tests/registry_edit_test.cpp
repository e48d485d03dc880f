// Groups of changes to one hive (EditHive).
#include <sys/stat.h>

#include "platform/system/files.h"
#include "platform/system/registry.h"
#include "registry_fixture.h"

namespace platform::system {
namespace {

using testing::RegistryTest;
using testing::kCR;

// The tests treat a changed inode as a rewrite of the hive file. A missing file gives exists false
// and inode 0.
struct FileStamp {
  ino_t inode = 0;
  bool exists = false;
};
FileStamp Stamp(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return {};
  return {st.st_ino, true};
}

// All of the editor's changes land in the file together when EditHive returns.
TEST_F(RegistryTest, AGroupIsSavedInOneWrite) {
  ASSERT_EQ(registry::WriteString(kCR, "Old\\Key", "", "old"), ERROR_SUCCESS);
  const FileStamp before = Stamp(HivePath(kCR));
  ASSERT_TRUE(before.exists);
  int writes_seen = 0;
  ASSERT_EQ(EditHive(kCR,
                     [&](HiveEditor& e) {
                       EXPECT_EQ(e.WriteValue("A\\B", "", RegValue::String("x")), ERROR_SUCCESS);
                       EXPECT_EQ(e.CreateKey("C"), ERROR_SUCCESS);
                       EXPECT_EQ(e.DeleteTree("Old"), ERROR_SUCCESS);
                       // The group sees its own changes; the file does not yet.
                       EXPECT_EQ(e.KeyExists("A\\B"), ERROR_SUCCESS);
                       EXPECT_EQ(e.KeyExists("Old"), ERROR_FILE_NOT_FOUND);
                       // Counts a rewrite if the hive file has already been replaced while the
                       // group is still open.
                       if (Stamp(HivePath(kCR)).inode != before.inode) ++writes_seen;
                       RegValue v;
                       EXPECT_EQ(e.ReadValue("A\\B", "", v), ERROR_SUCCESS);
                       std::vector<std::string> names;
                       EXPECT_EQ(e.ListSubKeys("", names), ERROR_SUCCESS);
                       // The listing reflects the group's own changes: A and C are present and Old
                       // is gone.
                       EXPECT_EQ(names, (std::vector<std::string>{"A", "C"}));
                       // A still holds B, so it cannot be deleted.
                       EXPECT_EQ(e.DeleteKey("A"), ERROR_ACCESS_DENIED);  // has sub-keys
                       EXPECT_EQ(e.DeleteValue("A\\B", "missing"), ERROR_FILE_NOT_FOUND);
                       return ERROR_SUCCESS;
                     }),
            ERROR_SUCCESS);
  // The file was not rewritten during the callback. The checks below show the changes reached it
  // afterwards.
  EXPECT_EQ(writes_seen, 0);
  std::string text;
  EXPECT_EQ(registry::ReadString(kCR, "A\\B", "", text), ERROR_SUCCESS);
  EXPECT_EQ(text, "x");
  EXPECT_EQ(registry::KeyExists(kCR, "C"), ERROR_SUCCESS);
  EXPECT_EQ(registry::KeyExists(kCR, "Old"), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryTest, AFailedGroupChangesNothing) {
  ASSERT_EQ(registry::WriteString(kCR, "Keep", "", "kept"), ERROR_SUCCESS);
  const std::string too_long(kMaxKeyNameBytes + 1, 'k');
  EXPECT_EQ(EditHive(kCR,
                     [&](HiveEditor& e) {
                       EXPECT_EQ(e.DeleteTree("Keep"), ERROR_SUCCESS);
                       EXPECT_EQ(e.WriteValue("New", "", RegValue::String("n")), ERROR_SUCCESS);
                       // The callback's return value becomes EditHive's result. Because it is an
                       // error, the earlier delete and write are discarded.
                       return e.CreateKey(too_long);
                     }),
            ERROR_INVALID_PARAMETER);
  std::string text;
  EXPECT_EQ(registry::ReadString(kCR, "Keep", "", text), ERROR_SUCCESS);
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(registry::KeyExists(kCR, "New"), ERROR_FILE_NOT_FOUND);
  // A group that changes nothing writes nothing.
  const FileStamp before = Stamp(HivePath(kCR));
  // Creating a key that already exists succeeds without a change, so the file keeps its inode.
  EXPECT_EQ(EditHive(kCR, [](HiveEditor& e) { return e.CreateKey("Keep"); }), ERROR_SUCCESS);
  EXPECT_EQ(Stamp(HivePath(kCR)).inode, before.inode);
}

}  // namespace
}  // namespace platform::system
