// The registry store shared between processes: what one writes another
// reads, writers do not lose each other's changes, and a writer killed in
// the middle of a save leaves the old hive whole.
#include <signal.h>
#include <time.h>

#include <filesystem>

#include "platform/system/clock.h"
#include "platform/system/files.h"
#include "platform/system/process.h"
#include "platform/system/registry.h"
#include "registry_fixture.h"

namespace platform::system {
namespace {

using testing::HelperPath;
using testing::RegistryTest;
using testing::kCU;
using testing::kLM;

int Helper(const std::vector<std::string>& args) {
  std::vector<std::string> argv{HelperPath()};
  argv.insert(argv.end(), args.begin(), args.end());
  std::string error;
  const int code = RunProgram(argv, 60000, &error);
  EXPECT_NE(code, -1) << error;
  return code;
}

TEST_F(RegistryTest, ValueWrittenByOneProcessIsReadByAnother) {
  ASSERT_EQ(registry::WriteString(kCU, "Software\\Velmora", "Lang", "Espa\xf1ol"), ERROR_SUCCESS);
  EXPECT_EQ(Helper({"reg-expect", "CU", "software\\VELMORA", "lang", "Espa\xf1ol"}), 0);
  EXPECT_EQ(Helper({"reg-expect", "CU", "Software\\Velmora", "Lang", "other"}), 1);

  // This process has the hive cached; it sees the other process's change.
  EXPECT_EQ(Helper({"reg-set", "CU", "Software\\Velmora", "Lang", "Deutsch"}), 0);
  std::string text;
  EXPECT_EQ(registry::ReadString(kCU, "Software\\Velmora", "Lang", text), ERROR_SUCCESS);
  EXPECT_EQ(text, "Deutsch");
  EXPECT_EQ(Helper({"reg-set", "LM", "Software\\WOW6432Node\\Velmora", "Dir", "/x"}), 0);
  EXPECT_EQ(registry::ReadString(kLM, "Software\\Velmora", "Dir", text), ERROR_SUCCESS);
  EXPECT_EQ(text, "/x");
}

TEST_F(RegistryTest, ProcessesWritingTogetherLoseNothing) {
  // Each save re-reads under the file lock, so no process overwrites the
  // values another added meanwhile.
  std::vector<Process> writers;
  for (int p = 0; p < 4; ++p) {
    std::string error;
    writers.push_back(Process::Start(
        {HelperPath(), "reg-set-many", "CU", "Shared", "p" + std::to_string(p) + "_", "20"},
        &error));
    ASSERT_TRUE(writers.back().IsStarted()) << error;
  }
  for (int i = 0; i < 20; ++i)
    ASSERT_EQ(registry::WriteDword(kCU, "Shared", "main_" + std::to_string(i), i), ERROR_SUCCESS);
  for (Process& w : writers) {
    ASSERT_TRUE(w.Wait(60000));
    EXPECT_EQ(w.ExitCode(), 0);
  }
  std::vector<std::string> names;
  ASSERT_EQ(registry::ListValueNames(kCU, "Shared", names), ERROR_SUCCESS);
  EXPECT_EQ(names.size(), 100u);
}

TEST_F(RegistryTest, WriterKilledBeforeTheRenameLeavesTheOldHive) {
  ASSERT_EQ(registry::WriteString(kCU, "Software\\Velmora", "State", "old"), ERROR_SUCCESS);
  std::string before;
  ASSERT_TRUE(ReadWholeFile(HivePath(kCU), before));

  const std::string marker = Root() + "/../writer-paused";
  std::string error;
  Process writer = Process::Start({HelperPath(), "reg-set-pause", marker, "CU",
                                   "Software\\Velmora", "State", std::string(100000, 'n')},
                                  &error);
  ASSERT_TRUE(writer.IsStarted()) << error;
  // The writer creates the marker once its temporary file is complete, then
  // writes that file's name into it: wait for the name, not just the file.
  std::string temp;
  const uint64_t start = TickCount64();
  while ((!ReadWholeFile(marker, temp) || temp.empty()) && TickCount64() - start < 60000 &&
         !writer.Wait(0)) {
    timespec ts{0, 2000000};
    nanosleep(&ts, nullptr);
  }
  ASSERT_FALSE(temp.empty()) << "the writer never reached the rename";
  writer.Kill();
  ASSERT_TRUE(writer.Wait(60000));
  EXPECT_EQ(writer.TermSignal(), SIGKILL);

  EXPECT_TRUE(PathExists(temp));  // the dead writer's unfinished file
  std::string after;
  ASSERT_TRUE(ReadWholeFile(HivePath(kCU), after));
  EXPECT_EQ(after, before);
  EXPECT_EQ(Helper({"reg-expect", "CU", "Software\\Velmora", "State", "old"}), 0);

  // The dead writer's lock went with it; the next save succeeds and clears
  // its leftover.
  ASSERT_EQ(registry::WriteString(kCU, "Software\\Velmora", "State", "new"), ERROR_SUCCESS);
  EXPECT_FALSE(PathExists(temp));
  EXPECT_EQ(Helper({"reg-expect", "CU", "Software\\Velmora", "State", "new"}), 0);
}

}  // namespace
}  // namespace platform::system
