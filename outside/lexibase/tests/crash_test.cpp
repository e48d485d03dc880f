// A process killed while it writes a dictionary leaves the previous
// contents readable: the file is replaced whole, by a rename, or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "lexibase/lexibase.h"
#include "qob_test/case_name.h"
#include "test_util.h"

namespace lexibase_test {
namespace {

// Runs `body` in a child process with the fault injection set to `point`;
// true when the child died by SIGKILL.
template <typename Body>
bool KilledInChild(const char* point, Body&& body) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    setenv("LEXIBASE_TEST_KILL_AT", point, 1);
    body();
    _exit(0);  // not killed: the parent reports it
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::map<std::string, std::string> Sample(int n, const std::string& data) {
  std::map<std::string, std::string> out;
  // Enough bytes to take several buffers of the writer.
  for (int i = 0; i < n; ++i) out["key" + std::to_string(i)] = data;
  return out;
}

class Crash : public ::testing::TestWithParam<const char*> {};

TEST_P(Crash, KilledFlushLeavesThePreviousContents) {
  TempDir dir;
  const std::string path = dir.File("dict.dic");
  LbHandle h = Create(path);
  const auto before = Sample(30000, std::string(40, 'o'));
  AddAll(h, before);
  ASSERT_EQ(LbClose(h), 1);
  const std::string old_bytes = ReadFileBytes(path);

  const bool killed = KilledInChild(GetParam(), [&] {
    const LbHandle child = LbOpen(path.c_str(), 2, 0);
    for (int i = 0; i < 30000; ++i) AddText(child, "key" + std::to_string(i), "new data");
    AddText(child, "only-in-new", "x");
    LbFlush(child, nullptr);
  });
  ASSERT_TRUE(killed);
  EXPECT_EQ(ReadFileBytes(path), old_bytes);
  EXPECT_EQ(FilesIn(dir.path()).size(), 2u) << "the killed writer's temporary file";
  h = LbOpen(path.c_str(), 2, 0);
  ASSERT_NE(h, 0);
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"dict.dic"})
      << "opening removed the dead writer's temporary file";
  EXPECT_EQ(LbCount(h), static_cast<int32_t>(before.size()));
  EXPECT_EQ(LbFind(h, "only-in-new", nullptr, 0), 0);
  char data[64];
  ASSERT_EQ(LbFind(h, "key123", data, sizeof data), 1);
  EXPECT_EQ(std::string(data), before.at("key123"));
  // The next writer is not hindered by what the killed one left behind.
  ASSERT_EQ(AddText(h, "after", "crash"), 1);
  ASSERT_EQ(LbClose(h), 1);
  h = LbOpen(path.c_str(), 2, 0);
  EXPECT_EQ(LbFind(h, "after", nullptr, 0), 1);
  LbClose(h);
}

// Closing the last handle writes the same way.
TEST_P(Crash, KilledCloseLeavesThePreviousContents) {
  TempDir dir;
  const std::string path = dir.File("close.dic");
  LbHandle h = Create(path);
  AddAll(h, Sample(20000, "old"));
  ASSERT_EQ(LbClose(h), 1);
  const std::string old_bytes = ReadFileBytes(path);
  ASSERT_TRUE(KilledInChild(GetParam(), [&] {
    const LbHandle child = LbOpen(path.c_str(), 2, 0);
    while (LbCount(child) > 0) LbDelete(child, 0);
    LbClose(child);
  }));
  EXPECT_EQ(ReadFileBytes(path), old_bytes);
  // The next flush removes what the dead writer left.
  h = LbOpen(path.c_str(), 2, 0);
  ASSERT_EQ(AddText(h, "next", "writer"), 1);
  ASSERT_EQ(LbFlush(h, nullptr), 1);
  EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"close.dic"});
  LbClose(h);
}

INSTANTIATE_TEST_SUITE_P(AtEveryStage, Crash, ::testing::Values("mid-write", "before-rename"),
                         [](const auto& info) { return qob::test::CaseName({info.param}); });

}  // namespace
}  // namespace lexibase_test
