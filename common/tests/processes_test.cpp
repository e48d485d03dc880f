// Programs and processes, with the system layer's helper program as child.
#include "qob/common/processes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/system/clock.h"
#include "platform/system/process.h"
#include "platform/system/pump.h"
#include "platform/text/case_table.h"
#include "qob/common/file_helpers.h"
#include "qob/common/path_text.h"
#include "test_support.h"

namespace qob::common {
namespace {

namespace fs = std::filesystem;
namespace sys = platform::system;

// The folder GetModuleFolder gives for an empty name. The helper program, the register stub and
// the test library are looked up there.
std::string BinFolder() { return GetModuleFolder(""); }

class ProcessTest : public testing::CommonTest {
 protected:
  void SetUp() override {
    testing::CommonTest::SetUp();
    // Copies of the helper run from the test's folder; they find the
    // platform library through the loader's path.
    library_path_ = std::make_unique<testing::ScopedEnv>("LD_LIBRARY_PATH", BinFolder().c_str());
  }
  // Clears the hooks and the register tool path so they cannot reach later tests.
  void TearDown() override {
    sys::SetSpawnHook(nullptr);
    sys::SetRestartHook(nullptr);
    SetRegisterToolPath("");
    library_path_.reset();
    testing::CommonTest::TearDown();
  }
  // A copy of the helper program at `native`.
  static void CopyHelper(const std::string& native) {
    // Creates the parent folders, overwrites any earlier copy and gives the owner full rights so
    // the copy can run.
    fs::create_directories(fs::path(native).parent_path());
    fs::copy_file(BinFolder() + "/platform_system_helper", native, fs::copy_options::overwrite_existing);
    fs::permissions(native, fs::perms::owner_all);
  }
  // The arguments the helper's "echo-args" wrote.
  std::vector<std::string> EchoedArgs() {
    // The file holds each argument followed by a NUL. It is split at each NUL, and any bytes after
    // the last one are dropped.
    std::vector<std::string> args;
    const std::string data = ReadFile(out_);
    size_t start = 0;
    for (size_t nul = data.find('\0'); nul != std::string::npos; nul = data.find('\0', start)) {
      args.push_back(data.substr(start, nul - start));
      start = nul + 1;
    }
    return args;
  }
  std::unique_ptr<testing::ScopedEnv> library_path_;
  std::string out_;
};

using ProgramStart = ProcessTest;
using ServerRegistration = ProcessTest;
using ProcessList = ProcessTest;
using WaitClock = ProcessTest;

TEST_F(ProgramStart, CommandLinesBecomeArgumentVectors) {
  // The blank in the folder checks that the program path is never split.
  const std::string program = dir_ + "/my tools/helper";
  CopyHelper(program);
  out_ = dir_ + "/args";
  const struct {
    std::string arguments;
    std::vector<std::string> argv;
  } cases[] = {
      {"a b", {"a", "b"}},
      {"\"two words\" x", {"two words", "x"}},
      {"a\\\\\\\"b c\\\\d \"e\\\\\"", {"a\\\"b", "c\\\\d", "e\\"}},
      {"'single' ; $(id) \"\"", {"'single'", ";", "$(id)", ""}},
  };
  for (const auto& c : cases) {
    // Removing the file first keeps a run that fails from showing the previous case's arguments.
    fs::remove(out_);
    int status = -1;
    // The helper's "echo-args" writes its remaining arguments to the file named next, and status
    // receives its exit code.
    ASSERT_TRUE(RunProgramAndWait(program, "echo-args " + out_ + " " + c.arguments, 0, &status)) << c.arguments;
    EXPECT_EQ(status, 0);
    EXPECT_EQ(EchoedArgs(), c.argv) << c.arguments;
  }
  // No arguments add nothing: the helper, given no command, exits 3.
  int status = -1;
  ASSERT_TRUE(RunProgramAndWait(program, "", 0, &status));
  EXPECT_EQ(status, 3);
  // A Windows-form program path goes through the drive map.
  CopyHelper(drive_ + "/Tools/helper.exe");
  // "exit 4" makes the helper end with 4, which comes back through status.
  ASSERT_TRUE(RunProgramAndWait("C:\\Tools\\helper.exe", "exit 4", 0, &status));
  EXPECT_EQ(status, 4);
}

TEST_F(ProgramStart, FailuresAndTheOwnChild) {
  int pumped = 0;
  sys::SetPumpHook([&] { ++pumped; });
  EXPECT_FALSE(StartProgram(dir_ + "/missing", "x", 0));
  EXPECT_FALSE(RunProgramAndWait(dir_ + "/missing", "x", 0));
  // A drive letter with no mapping fails before anything starts.
  EXPECT_FALSE(RunProgramAndWait("Q:\\unmapped\\prog.exe", "", 0));
  EXPECT_EQ(pumped, 0);  // nothing started, nothing waited for

  const std::string helper = BinFolder() + "/platform_system_helper";
  bool inner = false;
  sys::SetPumpHook([&] {
    ++pumped;
    if (!inner) inner = StartProgram(helper, "exit 5", 0);  // a start from inside the wait
  });
  int status = -1;
  // "sleep 50" keeps the outer child alive long enough for the pump to run and start the inner
  // one.
  EXPECT_TRUE(RunProgramAndWait(helper, "sleep 50", 0, &status));
  EXPECT_TRUE(inner);
  EXPECT_GT(pumped, 0);
  EXPECT_EQ(status, 0);  // the outer wait's own child, not the inner one
  // A later wait again reports its own child's code.
  ASSERT_TRUE(RunProgramAndWait(helper, "exit 3", 0, &status));
  EXPECT_EQ(status, 3);
}

TEST_F(ServerRegistration, RunsTheRegisterTool) {
  const std::string tool = BinFolder() + "/qob_common_register_stub";
  const std::string library = BinFolder() + "/libqob_common_test_server.so";
  const std::string log = dir_ + "/entries";
  // The test library logs each entry call to this file.
  testing::ScopedEnv log_env("QOB_TEST_SERVER_LOG", log.c_str());

  const std::string beside = BinFolder() + "/" + kRegisterToolName;
  // By default the tool beside the test binary is used if it exists, and otherwise the bare tool
  // name.
  EXPECT_EQ(GetRegsvr32Path(), FileExists(beside) ? beside : std::string(kRegisterToolName));
  SetRegisterToolPath(tool);
  EXPECT_EQ(GetRegsvr32Path(), tool);

  int spawned = 0;
  // Counts each launch and passes it on to the real spawn.
  sys::SetSpawnHook([&](const std::vector<std::string>& argv, std::string* error) {
    ++spawned;
    return sys::SpawnDirect(argv, error);
  });
  // A missing library is rejected before the tool is ever launched.
  EXPECT_FALSE(RegisterServer(dir_ + "/missing.so"));
  EXPECT_EQ(spawned, 0);

  EXPECT_TRUE(RegisterServer(library));
  EXPECT_TRUE(UnregisterServer(library));
  {
    testing::ScopedEnv fail("QOB_TEST_SERVER_FAIL", "1");
    EXPECT_FALSE(RegisterServer(library));  // the tool ran, the entry failed
  }
  // A Windows-form path reaches the tool as the native one.
  fs::copy_file(library, drive_ + "/server.dll");
  EXPECT_TRUE(RegisterServer("C:\\server.dll"));
  // The failed register also wrote its line, so four entries appear.
  EXPECT_EQ(ReadFile(log), "register\nunregister\nregister\nregister\n");
  // The helper is no library, so the tool runs and fails. Five launches: every call except the
  // missing library.
  EXPECT_FALSE(RegisterServer(BinFolder() + "/platform_system_helper"));  // no component library
  EXPECT_EQ(spawned, 5);
}

TEST_F(ProcessList, FindAndEndAChild) {
  // The process id in the name keeps runs in parallel from finding each other's child.
  const std::string name = "qobchild" + std::to_string(getpid());
  const std::string program = dir_ + "/" + name;
  CopyHelper(program);
  ASSERT_TRUE(StartProgram(program, "sleep 60000", 0));
  int id = 0;
  // Polls up to 500 times, 10 ms apart.
  for (int i = 0; i < 500 && id == 0; ++i) {  // until it runs its own program
    id = FindProcessId(name);
    if (id == 0) sys::Sleep(10);
  }
  ASSERT_GT(id, 0);
  // Lookups ignore case and a trailing ".EXE". With true as the second argument, a whole path is
  // matched instead of a file name.
  EXPECT_EQ(FindProcessId(platform::text::ToUpper(name)), id);
  EXPECT_EQ(FindProcessId(name + ".EXE"), id);
  EXPECT_EQ(FindProcessId(program), 0);  // a whole path is no file name
  EXPECT_EQ(FindProcessId(program, true), id);
  EXPECT_EQ(FindProcessId(name, true), 0);
  EXPECT_EQ(GetRunningProgramPath(name), program);
  EXPECT_TRUE(IsProgramRunning(name));
  TerminateProgram(name);
  EXPECT_FALSE(IsProgramRunning(name));
  EXPECT_EQ(GetRunningProgramPath(name), "");
  EXPECT_EQ(FindProcessId(""), 0);
}

TEST_F(ProcessList, User) {
  EXPECT_TRUE(EnableDebugPrivilege());
  // Administrator exactly when the effective user is root.
  EXPECT_EQ(IsAdministrator(), geteuid() == 0);
  EXPECT_FALSE(GetLogonUserName().empty());
}

// A clock that moves only when someone sleeps.
class TestClock : public sys::Clock {
 public:
  // Time moves only through Sleep, so waits end without real time passing.
  uint64_t TickCount64() override { return now_; }
  sys::LocalTime Now() override { return {}; }
  void Sleep(uint32_t ms) override {
    now_ += ms;
    ++sleeps_;
  }
  uint64_t now_ = 1000;
  int sleeps_ = 0;
};

// A 2000 ms wait sleeps in 1 ms steps, 2000 of them, which moves the clock from 1000 to 3000 and
// pumps at least once per step.
TEST_F(WaitClock, WaitsOnTheInstalledClock) {
  TestClock clock;
  sys::Clock* previous = sys::SetClock(&clock);
  int pumped = 0;
  sys::SetPumpHook([&] { ++pumped; });
  WaitWithMessages(2000);
  // The previous clock is restored before the local one can go out of scope.
  sys::SetClock(previous);
  EXPECT_EQ(clock.now_, 3000u);
  EXPECT_EQ(clock.sleeps_, 2000);
  EXPECT_GE(pumped, 2000);
  WaitWithMessages(0);  // no time: one round of messages
  EXPECT_GE(pumped, 2001);
}

// The spawn hook would fail with -1, so the result shows RestartWindows uses the restart hook
// alone.
TEST_F(WaitClock, RestartReachesTheHookOnly) {
  int restarts = 0, spawned = 0;
  sys::SetRestartHook([&] {
    ++restarts;
    return true;
  });
  sys::SetSpawnHook([&](const std::vector<std::string>&, std::string*) {
    ++spawned;
    return -1;
  });
  EXPECT_TRUE(RestartWindows());
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(spawned, 0);
}

}  // namespace
}  // namespace qob::common
