// Closing running programs before an installation, ending the stubborn ones
// and starting them again at the end; only programs of the sandbox count.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/system/process.h"
#include "platform/system/process_list.h"
#include "platform/ui/message_box.h"
#include "program_step_fixture.h"

namespace qob::installer::test {
namespace {

using Texts = std::vector<std::string>;

class CloseProgramsTest : public ProgramStepFixture {
 protected:
  // A helper of the role, started and seen running.
  std::string Running(const std::string& relative) {
    const std::string program = Helper(relative);
    StartHelper(program);
    EXPECT_EQ(WaitForRuns(program, 1).size(), 1u);
    EXPECT_TRUE(WaitForCopies(program, 1));
    return program;
  }
};

TEST_F(CloseProgramsTest, AProgramIgnoringItsCloseArgumentsIsAskedFourTimesEndedAndRestarted) {
  const std::string program = Running("C/Apps/ignore_app");
  RecordingApp& app = AppWithScript("[CloseOpenApp]\nApp = " + program + ", /close\n");
  {
    // Real seconds: each request's own process must have ended before the
    // program is looked for again.
    SystemClockScope seconds;
    EXPECT_TRUE(app.CloseOpenApp(nullptr));
  }
  EXPECT_EQ(RunningCopies(program), 0);
  EXPECT_EQ(app.closed_programs, Texts{program});
  EXPECT_EQ(app.closed_program_arguments, Texts{""});

  app.CInsWinApp::RestartClosedPrograms();
  const std::vector<HelperRun> runs = WaitForRuns(program, 6);
  ASSERT_EQ(runs.size(), 6u);
  for (size_t i = 1; i <= 4; ++i) EXPECT_EQ(runs[i].args, Texts{"/close"}) << i;
  EXPECT_TRUE(runs[5].args.empty());
  EXPECT_TRUE(fakes.message_box.calls.empty());
}

TEST_F(CloseProgramsTest, AProgramObeyingItsCloseArgumentsIsRestartedWithItsRestartArguments) {
  const std::string program = Running("C/Apps/obey_app");
  RecordingApp& app = AppWithScript("[CloseOpenApp]\nApp = " + program + ", /close, /restarted, Obeying\n");
  {
    SystemClockScope seconds;  // the program needs time to see the request
    EXPECT_TRUE(app.CloseOpenApp("App"));
  }
  EXPECT_EQ(RunningCopies(program), 0);
  EXPECT_EQ(app.closed_programs, Texts{program});
  EXPECT_EQ(app.closed_program_arguments, Texts{"/restarted"});
  // Fewer than four requests: it went on its own, not by force.
  const size_t requests = Runs(program).size() - 1;
  EXPECT_GE(requests, 1u);
  EXPECT_LT(requests, 4u);

  app.CInsWinApp::RestartClosedPrograms();
  const std::vector<HelperRun> runs = WaitForRuns(program, requests + 2);
  ASSERT_EQ(runs.size(), requests + 2);
  EXPECT_EQ(runs.back().args, Texts{"/restarted"});
  // Already running: not started a second time.
  ASSERT_TRUE(WaitForCopies(program, 1));
  app.CInsWinApp::RestartClosedPrograms();
  EXPECT_EQ(Runs(program).size(), requests + 2);
}

TEST_F(CloseProgramsTest, AProgramStillRunningAsksAbortRetryIgnore) {
  const std::string program = Running("C/Apps/ignore_app");
  struct Case {
    const char* name;
    const char* question;
    std::deque<int> answers;
    bool expected;
    size_t questions;
  } cases[] = {
      {"no question text", "", {}, false, 0},
      {"abort", "%s is running", {platform::ui::kIdAbort}, false, 1},
      {"retry, then ignore", "%s is running", {platform::ui::kIdRetry, platform::ui::kIdIgnore}, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fakes.message_box.calls.clear();
    fakes.message_box.answers = c.answers;
    RecordingApp& app = AppWithScript("[CloseOpenApp]\nApp = " + program + ", , , Ignoring App\n");
    app.Vars().SetDataVar("%IdsAppIsRunning%", c.question);
    EXPECT_EQ(app.CloseOpenApp(nullptr), c.expected);
    ASSERT_EQ(fakes.message_box.calls.size(), c.questions);
    for (const auto& call : fakes.message_box.calls) {
      EXPECT_EQ(call.text, "Ignoring App is running");
      EXPECT_EQ(call.flags, 0x32u);
    }
  }
  // Without close arguments nothing was asked of the program.
  EXPECT_EQ(Runs(program).size(), 1u);
  EXPECT_EQ(RunningCopies(program), 1);
}

TEST_F(CloseProgramsTest, TermLinesEndTheirProgramAtMostThreeTimes) {
  const std::string program = Helper("C/Apps/ignore_app");
  for (int i = 0; i < 4; ++i) StartHelper(program);
  ASSERT_TRUE(WaitForCopies(program, 4));
  RecordingApp& app = AppWithScript("[CloseOpenApp]\nTerm = C:\\Elsewhere\\ignore_app\n");
  EXPECT_TRUE(app.CloseOpenApp(nullptr));
  EXPECT_EQ(RunningCopies(program), 1);
  EXPECT_TRUE(app.closed_programs.empty());
}

TEST_F(CloseProgramsTest, AProgramOutsideTheRootIsNeverTouched) {
  const std::string outside = CopyHelperTo(Outside() + "/ignore_app");
  StartHelper(outside);
  ASSERT_TRUE(WaitForCopies(outside, 1));
  // The copy shows in the process list before it has recorded its start.
  ASSERT_EQ(WaitForRuns(outside, 1).size(), 1u);
  RecordingApp& app =
      AppWithScript("[CloseOpenApp]\nApp = " + outside + ", /close, /again\nTerm = ignore_app\n");
  app.Vars().SetDataVar("%IdsAppIsRunning%", "%s is running");
  EXPECT_TRUE(app.CloseOpenApp(nullptr));
  EXPECT_EQ(RunningCopies(outside), 1);
  EXPECT_EQ(Runs(outside).size(), 1u);  // never started with its close arguments
  EXPECT_TRUE(app.closed_programs.empty());
  EXPECT_TRUE(fakes.message_box.calls.empty());
}

// A running copy of a product program's name whose file is not the
// product's own is never started, neither with the close arguments nor
// again at the end: the installer's rights are not its user's. It is ended.
TEST_F(CloseProgramsTest, ACopyThatIsNotTheProductsOwnIsEndedNeverRun) {
  const struct {
    const char* name;
    const char* line_program;  // as the [CloseOpenApp] line names it
    const char* running;       // the file that runs
    mode_t file_mode;
    mode_t folder_mode;
  } cases[] = {
      {"outside the product's folders", "C/Apps/ignore_app", "C/Users/someone/ignore_app", 0755, 0755},
      {"a file others may write", "C/Apps/ignore_app", "C/Apps/ignore_app", 0777, 0755},
      {"a folder others may write", "C/Drop/ignore_app", "C/Drop/ignore_app", 0755, 0777},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string running = Helper(c.running);
    ASSERT_EQ(::chmod(running.c_str(), c.file_mode), 0);
    ASSERT_EQ(::chmod(std::filesystem::path(running).parent_path().c_str(), c.folder_mode), 0);
    StartHelper(running);
    ASSERT_EQ(WaitForRuns(running, 1).size(), 1u);
    RecordingApp& app =
        AppWithScript("[CloseOpenApp]\nApp = " + Below(c.line_program) + ", /close, /again\n");
    EXPECT_TRUE(app.CloseOpenApp(nullptr));
    EXPECT_TRUE(WaitForCopies(running, 0));
    EXPECT_TRUE(app.closed_programs.empty());
    app.CInsWinApp::RestartClosedPrograms();
    EXPECT_EQ(Runs(running).size(), 1u);
    ASSERT_EQ(::chmod(std::filesystem::path(running).parent_path().c_str(), 0755), 0);
    std::filesystem::remove(running + ".log");
  }
}

// A product program another user runs is asked to close and started again
// as that user, never as the installer's.
TEST_F(CloseProgramsTest, AnotherUsersProgramRestartsAsThatUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "starting a program as another user needs root";
  constexpr uid_t kNobody = 65534;
  ASSERT_EQ(::chmod(Root().c_str(), 0755), 0);  // the other user must reach the program
  const std::string program = Helper("C/Apps/ignore_app");
  ASSERT_TRUE(platform::system::Process::StartAs({program}, kNobody, kNobody).IsStarted());
  ASSERT_TRUE(WaitForCopies(program, 1));
  RecordingApp& app = AppWithScript("[CloseOpenApp]\nApp = " + program + ", /close, /again\n");
  {
    SystemClockScope seconds;
    EXPECT_TRUE(app.CloseOpenApp(nullptr));
  }
  ASSERT_EQ(app.closed_programs, Texts{program});
  ASSERT_EQ(app.closed_program_owners.size(), 1u);
  EXPECT_EQ(app.closed_program_owners[0].user, kNobody);
  app.CInsWinApp::RestartClosedPrograms();
  ASSERT_TRUE(WaitForCopies(program, 1));
  for (const auto& process : platform::system::ListProcesses()) {
    if (process.executable == program) {
      EXPECT_EQ(process.user_id, kNobody);
      EXPECT_EQ(process.group_id, kNobody);
    }
  }
}

TEST_F(CloseProgramsTest, AClosedProgramIsListedOnce) {
  RecordingApp& app = AppWithScript("[General]\n");
  app.AddClosedProgram("/opt/tool", "/first");
  app.AddClosedProgram("/opt/other", "");
  app.AddClosedProgram("/opt/tool", "/second");
  EXPECT_EQ(app.closed_programs, (Texts{"/opt/tool", "/opt/other"}));
  EXPECT_EQ(app.closed_program_arguments, (Texts{"/first", ""}));
}

}  // namespace
}  // namespace qob::installer::test
