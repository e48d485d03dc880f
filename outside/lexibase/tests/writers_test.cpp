// Several writers of one file: processes that flush the same dictionary
// keep each other's changes, and a dictionary whose file LbCreate replaced
// cannot write over the new one.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "lexibase/lexibase.h"
#include "test_util.h"

namespace lexibase_test {
namespace {

// One byte through a pipe, to put the two processes' steps in order.
void Signal(int fd) { ASSERT_EQ(write(fd, "x", 1), 1); }
void Await(int fd) {
  char c;
  ASSERT_EQ(read(fd, &c, 1), 1);
}

// A second process that opens `path`, says so, waits for its turn, runs
// `change` on its handle and flushes; its exit status is 0 when all of that
// succeeded.
template <typename Change>
pid_t ForkWriter(const std::string& path, int opened_fd, int go_fd, Change&& change) {
  const pid_t child = fork();
  if (child != 0) return child;
  const LbHandle h = LbOpen(path.c_str(), 2, 0);
  char c = 'x';
  bool ok = h != 0 && write(opened_fd, &c, 1) == 1 && read(go_fd, &c, 1) == 1;
  ok = ok && change(h) && LbFlush(h, nullptr) == 1 && LbClose(h) == 1;
  _exit(ok ? 0 : 1);
}

bool ExitedCleanly(pid_t child) {
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Turn {
  const char* what;
  bool child_flushes_first;
};

class TwoProcesses : public ::testing::TestWithParam<Turn> {};

// Both processes read the file before either writes; each adds, replaces
// and deletes a key of its own; whichever flushes second merges.
TEST_P(TwoProcesses, FlushingOneFileKeepsBothWritersChanges) {
  TempDir dir;
  const std::string path = dir.File("shared.dic");
  LbHandle h = Create(path);
  AddAll(h, {{"both-read", "old"}, {"parent-deletes", "x"}, {"child-deletes", "y"},
             {"parent-replaces", "old"}, {"child-replaces", "old"}});
  ASSERT_EQ(LbClose(h), 1);

  int opened[2], go[2];
  ASSERT_EQ(pipe(opened), 0);
  ASSERT_EQ(pipe(go), 0);
  const pid_t child = ForkWriter(path, opened[1], go[0], [](LbHandle c) {
    return AddText(c, "child-adds", "from the child") == 1 &&
           AddText(c, "child-replaces", "new") == 1 && LbFind(c, "child-deletes", nullptr, 0) == 1 &&
           LbDelete(c, LbGetPosition(c)) == 1;
  });
  ASSERT_GT(child, 0);
  h = LbOpen(path.c_str(), 2, 0);
  ASSERT_NE(h, 0);
  Await(opened[0]);  // both have read the file
  ASSERT_EQ(AddText(h, "parent-adds", "from the parent"), 1);
  ASSERT_EQ(AddText(h, "parent-replaces", "new"), 1);
  ASSERT_EQ(LbFind(h, "parent-deletes", nullptr, 0), 1);
  ASSERT_EQ(LbDelete(h, LbGetPosition(h)), 1);
  if (GetParam().child_flushes_first) {
    Signal(go[1]);
    ASSERT_TRUE(ExitedCleanly(child));
    ASSERT_EQ(LbFlush(h, nullptr), 1);
  } else {
    ASSERT_EQ(LbFlush(h, nullptr), 1);
    Signal(go[1]);
    ASSERT_TRUE(ExitedCleanly(child));
  }
  const std::map<std::string, std::string> expected = {
      {"both-read", Stored("old")},         {"child-adds", Stored("from the child")},
      {"child-replaces", Stored("new")},    {"parent-adds", Stored("from the parent")},
      {"parent-replaces", Stored("new")}};
  if (GetParam().child_flushes_first) {
    // The parent's merge took the child's keys in: its handle sees them.
    EXPECT_EQ(Contents(h), expected);
  }
  ASSERT_EQ(LbClose(h), 1);
  h = LbOpen(path.c_str(), 2, 0);
  EXPECT_EQ(Contents(h), expected);
  LbClose(h);
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"shared.dic"});
  for (int fd : {opened[0], opened[1], go[0], go[1]}) close(fd);
}

INSTANTIATE_TEST_SUITE_P(InEitherOrder, TwoProcesses,
                         ::testing::Values(Turn{"ParentFirst", false}, Turn{"ChildFirst", true}),
                         [](const auto& info) { return std::string(info.param.what); });

// Many processes adding at once: every key arrives.
TEST(Writers, ManyProcessesAddingAtOnceLoseNothing) {
  TempDir dir;
  const std::string path = dir.File("busy.dic");
  ASSERT_EQ(LbClose(Create(path)), 1);
  constexpr int kWriters = 4;
  constexpr int kKeys = 12;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      bool ok = true;
      for (int k = 0; k < kKeys; ++k) {
        const LbHandle h = LbOpen(path.c_str(), 2, 0);
        ok = ok && h != 0 && AddText(h, "w" + std::to_string(w) + "-" + std::to_string(k), "v") == 1;
        ok = ok && LbClose(h) == 1;
      }
      _exit(ok ? 0 : 1);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) EXPECT_TRUE(ExitedCleanly(child));
  const LbHandle h = LbOpen(path.c_str(), 2, 0);
  EXPECT_EQ(LbCount(h), kWriters * kKeys);
  LbClose(h);
}

// LbCreate over a file whose earlier dictionary still holds changes: the
// earlier one can no longer write, so the new file stays as created.
TEST(Writers, ADictionaryWhoseFileWasCreatedAnewCannotWriteOverIt) {
  TempDir dir;
  const std::string path = dir.File("work.dic");
  const LbHandle old_handle = Create(path);
  ASSERT_EQ(AddText(old_handle, "old", "pending"), 1);
  const LbHandle fresh = Create(path);
  ASSERT_NE(fresh, 0);
  EXPECT_EQ(LbCount(fresh), 0);
  EXPECT_EQ(LbCount(old_handle), 1) << "its handles still read what they had";
  EXPECT_EQ(LbFlush(old_handle, nullptr), 0);
  EXPECT_EQ(LbGetLastError(), LB_ERR_CONFLICT);
  ASSERT_EQ(AddText(fresh, "new", "entry"), 1);
  EXPECT_EQ(LbClose(old_handle), 0) << "its changes are reported lost";
  EXPECT_EQ(LbGetLastError(), LB_ERR_CONFLICT);
  ASSERT_EQ(LbClose(fresh), 1);
  const LbHandle again = LbOpen(path.c_str(), 2, 0);
  EXPECT_EQ(Contents(again), (std::map<std::string, std::string>{{"new", Stored("entry")}}));
  LbClose(again);
}

}  // namespace
}  // namespace lexibase_test
