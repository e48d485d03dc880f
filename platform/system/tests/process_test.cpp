/*
 * Tests that programs start from an argument vector with no shell, and that exit codes, kill
 * signals and wait timeouts are reported. It also covers moving a Process object, the spawn hook,
 * the process list and the restart hook. The spawn hook sees every start and every desktop open,
 * with drive-letter paths already mapped to folders. Each child is the helper at HelperPath, and
 * its first argument (echo-args, exit or sleep) chooses what it does. A test that installs a hook
 * or a drive mapping removes it again with nullptr or an empty folder before it returns.
 */
#include "platform/system/process.h"

#include <signal.h>

#include <gtest/gtest.h>

#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "platform/system/process_list.h"
#include "platform/system/clock.h"
#include "test_support.h"

namespace platform::system {
namespace {

using testing::HelperPath;
using testing::TempFolder;

TEST(Process, ArgumentsReachTheProgramAsGiven) {
  TempFolder dir;
  const std::string out = dir.path() + "/args";
  const std::vector<std::string> args = {
      "two words", "\"double\"", "'single'", "a;b", "$(touch " + dir.path() + "/pwned)",
      "`id`", "*", "back\\slash", "", "new\nline", "&& exit 3", "|", "Espa\xc3\xb1ol",
  };
  std::vector<std::string> argv = {HelperPath(), "echo-args", out};
  argv.insert(argv.end(), args.begin(), args.end());
  std::string error;
  ASSERT_EQ(RunProgram(argv, 60000, &error), 0) << error;
  std::string data;
  ASSERT_TRUE(ReadWholeFile(out, data));
  std::string expected;
  // The helper writes each argument followed by a NUL, so the empty argument shows up as a lone
  // NUL. Dropping it or merging it with another argument would change this string.
  for (const std::string& a : args) expected += a + '\0';
  EXPECT_EQ(data, expected);
  EXPECT_FALSE(PathExists(dir.path() + "/pwned"));
}

TEST(Process, ExitCodes) {
  for (int code : {0, 1, 7, 255}) {
    Process p = Process::Start({HelperPath(), "exit", std::to_string(code)});
    ASSERT_TRUE(p.IsStarted());
    // Before Wait the exit code is not known yet, so it reads -1.
    EXPECT_EQ(p.ExitCode(), -1);
    ASSERT_TRUE(p.Wait());
    EXPECT_TRUE(p.HasExited());
    EXPECT_EQ(p.ExitCode(), code);
    EXPECT_EQ(p.TermSignal(), 0);
  }
}

TEST(Process, WaitTimesOutAndKillEnds) {
  Process p = Process::Start({HelperPath(), "sleep", "60000"});
  ASSERT_TRUE(p.IsStarted());
  // Wait(0) only polls and Wait(20) gives up after 20 ms. Both return false while the child sleeps
  // for 60000.
  EXPECT_FALSE(p.Wait(0));
  EXPECT_FALSE(p.Wait(20));
  EXPECT_FALSE(p.HasExited());
  p.Kill();
  ASSERT_TRUE(p.Wait());
  EXPECT_EQ(p.TermSignal(), SIGKILL);
  // After death by a signal, the exit code follows the shell convention of 128 plus the signal
  // number: 137 for SIGKILL.
  EXPECT_EQ(p.ExitCode(), 128 + SIGKILL);
  EXPECT_TRUE(p.Wait(0));  // stays ended

  std::string error;
  // With a 20 ms limit, RunProgram returns -1 and explains why in the error text.
  EXPECT_EQ(RunProgram({HelperPath(), "sleep", "60000"}, 20, &error), -1);
  EXPECT_NE(error.find("timed out"), std::string::npos);
}

TEST(Process, NoShellAndNoProgramFailClearly) {
  std::string error;
  // A command line is not run by a shell: it is one (missing) program name.
  Process p = Process::Start({"echo hi; true"}, &error);
  EXPECT_FALSE(p.IsStarted());
  EXPECT_NE(error.find("echo hi; true"), std::string::npos);
  // Waiting on a process that never started returns false.
  EXPECT_FALSE(p.Wait());
  EXPECT_EQ(RunProgram({"/no/such/program"}, -1, &error), -1);
  EXPECT_EQ(RunProgram({}, -1, &error), -1);
  // A name without "/" is looked up in PATH.
  EXPECT_EQ(RunProgram({"true"}), 0);
}

TEST(Process, MovingKeepsTheChild) {
  Process a = Process::Start({HelperPath(), "exit", "4"});
  const pid_t id = a.Id();
  Process b = std::move(a);
  // The moved-from object no longer owns a child, and b owns the same pid and reaps it.
  EXPECT_FALSE(a.IsStarted());
  EXPECT_EQ(b.Id(), id);
  ASSERT_TRUE(b.Wait());
  EXPECT_EQ(b.ExitCode(), 4);
}

TEST(Process, EveryStartGoesThroughTheSpawnerWithDrivePathsMapped) {
  TempFolder dir;
  std::vector<std::vector<std::string>> seen;
  // The hook records the argv it receives and then spawns a helper that exits 0. Start therefore
  // succeeds even though the mapped run.exe does not exist.
  SetSpawnHook([&](const std::vector<std::string>& argv, std::string*) {
    seen.push_back(argv);
    return SpawnDirect({HelperPath(), "exit", "0"}, nullptr);
  });
  ASSERT_TRUE(SetDriveFolder('T', dir.path()));
  Process p = Process::Start({"T:\\Tools\\run.exe", "a b"});
  EXPECT_TRUE(p.IsStarted());
  EXPECT_TRUE(p.Wait());
  // An unmapped drive letter fails before the hook is called, so it adds nothing to seen.
  EXPECT_FALSE(Process::Start({"U:\\unmapped\\run.exe"}).IsStarted());
  EXPECT_TRUE(OpenWithDesktop("T:\\Docs\\a.txt"));
  EXPECT_TRUE(OpenWithDesktop("http://x.test/\xe9"));
  // A target that starts with a dash is refused, as is an empty one, and neither reaches the hook.
  EXPECT_FALSE(OpenWithDesktop("--help"));
  EXPECT_FALSE(OpenWithDesktop(""));
  SetSpawnHook(nullptr);
  SetDriveFolder('T', "");
  const std::vector<std::vector<std::string>> expected = {
      {dir.path() + "/Tools/run.exe", "a b"},
      {kDesktopOpener, dir.path() + "/Docs/a.txt"},
      {kDesktopOpener, "http://x.test/\xc3\xa9"},  // UTF-8 at the edge
  };
  EXPECT_EQ(seen, expected);
}

TEST(ProcessList, AChildIsListedUntilItEnds) {
  Process p = Process::Start({HelperPath(), "sleep", "60000"});
  ASSERT_TRUE(p.IsStarted());
  bool listed = false;
  // The child may not be listed right after it starts, so this polls up to 500 times, 10 ms apart.
  for (int i = 0; i < 500 && !listed; ++i) {
    for (const RunningProcess& r : ListProcesses())
      if (r.id == p.Id() && r.executable == HelperPath() && r.name == "platform_system_helper")
        listed = true;
    if (!listed) Sleep(10);
  }
  EXPECT_TRUE(listed);
  EXPECT_TRUE(IsProcessAlive(p.Id()));
  EXPECT_TRUE(TerminateProcessById(p.Id(), 1000));
  EXPECT_FALSE(IsProcessAlive(p.Id()));  // a zombie until reaped: ended
  ASSERT_TRUE(p.Wait());
  EXPECT_EQ(p.TermSignal(), SIGTERM);
  for (const RunningProcess& r : ListProcesses()) EXPECT_NE(r.id, p.Id());
}

TEST(Process, RestartGoesThroughTheHook) {
  int calls = 0;
  // The hook returns true only on its first call, and RequestSystemRestart passes that result
  // through.
  SetRestartHook([&] { return ++calls == 1; });
  EXPECT_TRUE(RequestSystemRestart());
  EXPECT_FALSE(RequestSystemRestart());
  SetRestartHook(nullptr);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace platform::system
