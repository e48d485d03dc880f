// The list of file operations for the next start.
#include "platform/system/pending_operations.h"

#include <gtest/gtest.h>

#include "platform/system/files.h"
#include "registry_fixture.h"

namespace platform::system {
namespace {

using testing::RegistryTest;

TEST(PendingList, Walk) {
  using namespace std::string_literals;
  const struct {
    std::string data;
    std::vector<std::pair<std::string, std::string>> pairs;
  } cases[] = {
      {"a\0b\0c\0\0\0"s, {{"a", "b"}, {"c", ""}}},  // a deletion's empty target is its own
      {"a\0b\0"s, {{"a", "b"}}},                    // no closing NUL
      {"a\0b\0c"s, {{"a", "b"}}},                   // a source without its target is dropped
      {"\0a\0b\0"s, {}},                            // an empty source ends the list
      {""s, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const PendingOperation& op : ParsePendingOperations(c.data)) pairs.emplace_back(op.source, op.target);
    EXPECT_EQ(pairs, c.pairs) << c.data.size();
  }
}

using PendingOperationsStore = RegistryTest;

TEST_F(PendingOperationsStore, ScheduleAppendsAndApplyPerformsInOrder) {
  const std::string dir = Root() + "-files";
  ASSERT_TRUE(MakeDirectories(dir + "/empty"));
  ASSERT_TRUE(WriteFileAtomic(dir + "/new", "new"));
  ASSERT_TRUE(WriteFileAtomic(dir + "/old", "old"));
  ASSERT_TRUE(WriteFileAtomic(dir + "/stale", "x"));
  // A list left with a dangling source: the next pair does not become its target.
  ASSERT_EQ(registry::WriteValue(Hive::kLocalMachine, kSessionManagerKey, kPendingOperationsValue,
                                 RegValue{REG_MULTI_SZ, "\\??\\" + dir + "/missing" + '\0'}),
            ERROR_SUCCESS);
  ASSERT_TRUE(ScheduleOperationAtRestart(dir + "/new", dir + "/old"));
  ASSERT_TRUE(ScheduleOperationAtRestart(dir + "/stale", ""));
  ASSERT_TRUE(ScheduleOperationAtRestart(dir + "/empty", ""));
  ASSERT_TRUE(ScheduleOperationAtRestart(dir + "/gone", ""));
  RegValue value;
  ASSERT_EQ(registry::ReadValue(Hive::kLocalMachine, kSessionManagerKey, kPendingOperationsValue, value),
            ERROR_SUCCESS);
  EXPECT_EQ(ParsePendingOperations(value.data).size(), 4u);

  std::vector<std::string> failures;
  EXPECT_TRUE(ApplyPendingFileOperations(&failures));  // a deletion of what is gone is done
  EXPECT_TRUE(failures.empty());
  std::string data;
  EXPECT_TRUE(ReadWholeFile(dir + "/old", data));
  EXPECT_EQ(data, "new");
  EXPECT_FALSE(PathExists(dir + "/new"));
  EXPECT_FALSE(PathExists(dir + "/stale"));
  EXPECT_FALSE(PathExists(dir + "/empty"));
  EXPECT_EQ(registry::ReadValue(Hive::kLocalMachine, kSessionManagerKey, kPendingOperationsValue, value),
            ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(ApplyPendingFileOperations(&failures));  // nothing pending
  EXPECT_FALSE(PathExists(Root() + "/PendingFileRenameOperations.journal"));
  EXPECT_FALSE(ScheduleOperationAtRestart("", ""));
}

}  // namespace
}  // namespace platform::system
