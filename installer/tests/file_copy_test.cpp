/*
 * Tests the installer application's copy step against real files in the sandbox. The step works
 * through the [CopyFiles] and [MoveFiles] sections of a setup script. Each test writes its sources
 * under the root, builds an application on its own script through AppWithScript, queues the fake
 * message box's answers and runs CopyFiles. It then inspects the targets, the uninstall log, the
 * window's progress calls, shared counts and the entries pending for the restart. A parameterised
 * table covers failed copies, and the last tests call CopyFileWithTimes, FillMessage and
 * CanWriteTargetFolders directly.
 */
#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "copy_step_fixture.h"
#include "platform/system/pending_operations.h"
#include "platform/ui/message_box.h"
#include "qob/common/file_deletion.h"
#include "qob/common/shared_files.h"
#include "qob/common/win_init.h"
#include "qob/installer/file_copy.h"
#include "qob/installer/message_fill.h"

namespace qob::installer::test {
namespace {

using platform::ui::kIdAbort;
using platform::ui::kIdIgnore;
using platform::ui::kIdRetry;

class FileCopyStepTest : public CopyStepTest {
 protected:
  // Sets both the access and the modification time to `when`, in seconds, so a source and a target
  // can be made equally new or one second apart.
  void SetTime(const std::string& native, time_t when) {
    struct utimbuf times {when, when};
    ASSERT_EQ(::utime(native.c_str(), &times), 0);
  }
  // How many pending operations name `source` (as written) at the restart.
  static int PendingFor(const std::string& target, const std::string& source) {
    // The probe withdraws the entry and, only when that succeeds, registers it again through a
    // fresh CWinInit, leaving the pending list as it found it; the result is therefore only ever 0
    // or 1.
    common::CWinInit probe;
    // Withdrawing tells whether the entry was there; put it back after.
    const bool there = probe.RemoveRename("rename", target, source);
    if (there) common::CWinInit().AddRename("rename", target, source);
    return there ? 1 : 0;
  }
};

// Three lines in all, two copies and one move, so the bar is stepped to 0/3 before the first copy
// and then once per line up to 3/3; the target below deep shows that missing folders are made.
TEST_F(FileCopyStepTest, CopiesEachLineRecordsItAndMovesTheProgressBar) {
  const std::string a = WriteFile("dist/a.txt", "alpha");
  const std::string b = WriteFile("dist/sub/b.txt", "beta");
  const std::string m = WriteFile("dist/m.txt", "moved");
  const std::string to = Below("C/Target");
  RecordingApp& app = AppWithScript(
      "[CopyFiles]\nFile = " + a + ", " + to + "/deep/a.txt\nFile = " + b + ", " + to + "/b.txt\n" +
      "[MoveFiles]\nFile = " + m + ", " + to + "/m.txt\n");
  // The step's message comes from this variable, hence SetMessage Copying before StartProgress in
  // the expected calls.
  app.Vars().SetVar("%IdsCopyingFiles%", "Copying");
  ASSERT_TRUE(app.CopyFiles());
  EXPECT_EQ(ReadFile(to + "/deep/a.txt"), "alpha");
  EXPECT_EQ(ReadFile(to + "/b.txt"), "beta");
  EXPECT_EQ(ReadFile(to + "/m.txt"), "moved");
  EXPECT_TRUE(Exists(a));
  EXPECT_FALSE(Exists(m)) << "a moved file's source goes once copied";
  const std::string log = app.UninstallLog().GetText();
  EXPECT_NE(log.find("[CopyFiles]"), std::string::npos);
  EXPECT_NE(log.find("File = " + b + ", " + to + "/b.txt"), std::string::npos);
  EXPECT_NE(log.find("[MoveFiles]"), std::string::npos);
  const std::vector<std::string> expected = {"SetMessage Copying", "StartProgress",
                                             "StepProgress 0/3", "StepProgress 1/3",
                                             "StepProgress 2/3", "StepProgress 3/3", "HideProgress"};
  EXPECT_EQ(window.calls, expected);
  EXPECT_TRUE(fakes.message_box.calls.empty());
}

// The target is the source's whole path in capitals, which names no existing file here; the step
// treats it as the same file, copies nothing and leaves the shared count at 0, yet the line still
// goes into the log.
TEST_F(FileCopyStepTest, SamePathInAnotherCaseCopiesNothingButIsRecorded) {
  const std::string a = WriteFile("dist/a.txt", "alpha");
  std::string upper = a;
  std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
  RecordingApp& app = AppWithScript("[CopyFiles]\nFile = " + a + ", " + upper + ", SHARED\n");
  ASSERT_TRUE(app.CopyFiles());
  EXPECT_FALSE(Exists(upper));
  EXPECT_EQ(common::GetSharedDllRef(upper), 0u);
  EXPECT_NE(app.UninstallLog().GetText().find("File = " + a + ", " + upper + ", SHARED"),
            std::string::npos);
}

// The source is missing at the first and second attempts; the helper writes it while the second
// question shows, so the third attempt succeeds, and three attempts still raise the count by
// exactly one.
TEST_F(FileCopyStepTest, SharedCountRisesOncePerTargetWhateverTheAttempts) {
  const std::string source = Below("dist/lib.so");  // missing until the second retry
  const std::string target = Below("C/Shared/lib.so");
  // Answers Retry twice; the source appears while the second question shows.
  struct RetryTwice : platform::ui::MessageBoxService {
    std::function<void()> second;
    int asked = 0;
    // Every question is answered Retry; only the second one runs the callback.
    int Show(std::string_view, std::string_view, unsigned) override {
      if (++asked == 2) second();
      return kIdRetry;
    }
  } retry;
  retry.second = [this] { WriteFile("dist/lib.so", "code"); };
  platform::ui::UiServices services = fakes.services();
  // Only the message box is replaced; the other services stay the fakes'.
  services.message_box = &retry;
  RecordingApp& app =
      AppWithScript("[CopyFiles]\nFile = " + source + ", " + target + ", SHARED\n", &services);
  ASSERT_TRUE(app.CopyFiles());
  EXPECT_EQ(retry.asked, 2);
  EXPECT_EQ(ReadFile(target), "code");
  EXPECT_EQ(common::GetSharedDllRef(target), 1u);
}

// With NOOVERWRITE a target as new as the source is kept, but its SHARED count is still raised to
// 1; once the source is a second newer, the next run replaces it.
TEST_F(FileCopyStepTest, NoOverwriteKeepsATargetAsNewAsTheSourceAndStillCountsIt) {
  const std::string source = WriteFile("dist/lib.so", "new");
  const std::string target = WriteFile("C/Shared/lib.so", "old");
  SetTime(source, 1'600'000'000);
  SetTime(target, 1'600'000'000);
  RecordingApp& app =
      AppWithScript("[CopyFiles]\nFile = " + source + ", " + target + ", SHARED NOOVERWRITE\n");
  ASSERT_TRUE(app.CopyFiles());
  EXPECT_EQ(ReadFile(target), "old");
  EXPECT_EQ(common::GetSharedDllRef(target), 1u);
  SetTime(source, 1'600'000'001);
  ASSERT_TRUE(app.CopyFiles());
  EXPECT_EQ(ReadFile(target), "new") << "a newer source replaces the target";
}

// Both files are read-only and the target has a deletion registered for the restart as a rename to
// NUL; afterwards the target holds the source's bytes and time, has the owner's write bit, and
// that deletion is withdrawn.
TEST_F(FileCopyStepTest, TargetTakesTheSourceTimeAndWritePermissionAndWithdrawsItsDeletion) {
  const std::string source = WriteFile("dist/a.txt", "alpha");
  const std::string target = WriteFile("C/Target/a.txt", "stale");
  ASSERT_EQ(::chmod(source.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  SetTime(source, 1'500'000'000);
  ASSERT_TRUE(common::RenameAtReboot("NUL", target));
  RecordingApp& app = AppWithScript("[CopyFiles]\nFile = " + source + ", " + target + "\n");
  ASSERT_TRUE(app.CopyFiles());
  EXPECT_EQ(ReadFile(target), "alpha");
  const struct stat info = StatOf(target);
  EXPECT_EQ(info.st_mtime, 1'500'000'000);
  EXPECT_TRUE(info.st_mode & S_IWUSR);
  // RemoveRename doubles as the probe: false means no such entry was left to withdraw.
  EXPECT_FALSE(common::CWinInit().RemoveRename("rename", "NUL", target))
      << "the pending deletion of the target was withdrawn";
}

// The failures of a line, by what exists and what the user answers.
struct FailureCase {
  // Also becomes the test's name through the lambda at the instantiation.
  const char* name;
  const char* source_name;    // below the root
  bool source_exists;
  bool target_is_folder;      // a folder in the target's place makes the copy fail
  // Queued in order on the fake message box, one used per question.
  std::vector<int> answers;
  // True puts the line under [MoveFiles] instead of [CopyFiles].
  bool move_section;
  // expected
  size_t questions;
  bool pending;               // both restart entries registered
  // Expected value of the application's restart_needed flag.
  bool restart;
  // True when exactly one source should be left in deferred_sources.
  bool deferred;
  // False for every case whose source was never written.
  bool source_kept;
};

class FileCopyFailureTest : public FileCopyStepTest,
                            public ::testing::WithParamInterface<FailureCase> {};

// No case answers Abort, so CopyFiles reports success whatever became of the line.
TEST_P(FileCopyFailureTest, FailedCopy) {
  const FailureCase& c = GetParam();
  const std::string source = Below(c.source_name);
  if (c.source_exists) WriteFile(c.source_name, "bytes");
  const std::string target = Below("C/Target/file.bin");
  // Writing a file inside the target path makes that path a folder, which the copy cannot replace.
  if (c.target_is_folder) WriteFile("C/Target/file.bin/inside", "x");
  RecordingApp& app = AppWithScript(std::string(c.move_section ? "[MoveFiles]" : "[CopyFiles]") +
                                    "\nFile = " + source + ", " + target + "\n");
  fakes.message_box.answers = {c.answers.begin(), c.answers.end()};
  EXPECT_TRUE(app.CopyFiles());
  EXPECT_EQ(fakes.message_box.calls.size(), c.questions);
  for (const auto& call : fakes.message_box.calls) EXPECT_EQ(call.flags, 0x142u);
  // The two restart entries sought are the target's deletion (a rename to NUL) and the rename of
  // the source onto the target.
  EXPECT_EQ(PendingFor("NUL", target), c.pending ? 1 : 0);
  EXPECT_EQ(PendingFor(target, source), c.pending ? 1 : 0);
  EXPECT_EQ(app.restart_needed, c.restart);
  EXPECT_EQ(app.deferred_sources.size(), c.deferred ? 1u : 0u);
  EXPECT_EQ(Exists(source), c.source_kept);
}

// For example, BothExistDefersWithoutAsking has its source present, a folder blocking the target
// and no answers, so it asks nothing, registers both entries, sets restart_needed, defers one
// source and keeps it. The missing-source cases ask once and register nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileCopyFailureTest,
    ::testing::Values(
        // Only the running installer's own program file fails silently; a
        // product file is asked about whatever its name holds.
        FailureCase{"RunningInstallerAsksNothingAndDefersNothing", "C/My Setup/setwell", true, true,
                    {}, false, 0, false, false, false, true},
        FailureCase{"ProductFileNamedSetupIsAskedAbout", "dist/Setup.exe", false, false,
                    {kIdIgnore}, false, 1, false, false, false, false},
        FailureCase{"ProductFileNamedInstallIsAskedAbout", "dist/MyInstall.dll", false, false,
                    {kIdIgnore}, false, 1, false, false, false, false},
        FailureCase{"BothExistDefersWithoutAsking", "dist/app.bin", true, true, {}, false, 0, true, true,
                    true, true},
        FailureCase{"DeferredMoveKeepsItsSource", "dist/app.bin", true, true, {}, true, 0, true, true,
                    true, true},
        FailureCase{"IgnoreAfterMissingSourceRegistersNothing", "dist/app.bin", false, false,
                    {kIdIgnore}, false, 1, false, false, false, false},
        FailureCase{"RetryThenIgnore", "dist/app.bin", false, false, {kIdRetry, kIdIgnore}, false, 2,
                    false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The first source is missing and the answer is Abort, so CopyFiles returns false before the
// second line: b.txt is neither copied nor logged, and the bar is never hidden.
TEST_F(FileCopyStepTest, AbortEndsTheStepAtOnce) {
  const std::string b = WriteFile("dist/b.txt", "beta");
  RecordingApp& app = AppWithScript("[CopyFiles]\nFile = " + Below("dist/missing.bin") + ", " +
                                    Below("C/T/missing.bin") + "\nFile = " + b + ", " +
                                    Below("C/T/b.txt") + "\n");
  fakes.message_box.answers = {kIdAbort};
  EXPECT_FALSE(app.CopyFiles());
  EXPECT_FALSE(Exists(Below("C/T/b.txt")));
  EXPECT_EQ(app.UninstallLog().GetText().find("b.txt"), std::string::npos);
  EXPECT_EQ(std::count(window.calls.begin(), window.calls.end(), "HideProgress"), 0);
}

// x?.dat matches x1.dat and x2.dat but not y.txt; none*.dat matches nothing and raises no
// question; xdir* matches only a folder, which is skipped. The one-item line ends the section, so
// the c.txt line is never reached.
TEST_F(FileCopyStepTest, WildcardsAndShortLines) {
  WriteFile("dist/x1.dat", "1");
  WriteFile("dist/x2.dat", "2");
  WriteFile("dist/y.txt", "y");
  WriteFile("dist/xdir.dat/inner", "folder");
  const std::string c = WriteFile("dist/c.txt", "c");
  RecordingApp& app = AppWithScript(
      "[CopyFiles]\nFile = " + Below("dist/x?.dat") + ", " + Below("C/W") + "\n" +
      "File = " + Below("dist/none*.dat") + ", " + Below("C/W") + "\n" +
      "File = " + Below("dist/xdir*") + ", " + Below("C/W") + "\n" +
      "File = lonely\nFile = " + c + ", " + Below("C/W/c.txt") + "\n");
  ASSERT_TRUE(app.CopyFiles());
  EXPECT_EQ(ReadFile(Below("C/W/x1.dat")), "1");
  EXPECT_EQ(ReadFile(Below("C/W/x2.dat")), "2");
  EXPECT_FALSE(Exists(Below("C/W/y.txt")));
  EXPECT_FALSE(Exists(Below("C/W/xdir.dat"))) << "folders are not copied";
  EXPECT_FALSE(Exists(Below("C/W/c.txt"))) << "a one-item line ends its section";
  EXPECT_TRUE(fakes.message_box.calls.empty()) << "a pattern without matches counts as copied";
}

TEST_F(FileCopyStepTest, MessageTextIsFilledLiterally) {
  RecordingApp& app = AppWithScript("[CopyFiles]\nFile = " + Below("dist/gone.bin") + ", " +
                                    Below("C/T/gone.bin") + "\n");
  // The first two %s take the source and the target in turn; the rest stays as written because no
  // values are left.
  app.Vars().SetVar("%IdsCantCopyFile%", "From %s to %s, %n times %d %s");
  fakes.message_box.answers = {kIdIgnore};
  ASSERT_TRUE(app.CopyFiles());
  ASSERT_EQ(fakes.message_box.calls.size(), 1u);
  EXPECT_EQ(fakes.message_box.calls[0].text, "From " + Below("dist/gone.bin") + " to " +
                                                 Below("C/T/gone.bin") + ", %n times %d %s");
  // Traced: the first % stays, the %s after it takes "a", the second %s has no value left, and the
  // trailing % stays, giving "%a %s%".
  EXPECT_EQ(FillMessage("%%s %s%", {"a"}), "%a %s%");
}

// A target below /proc cannot be made, so the line fails like any other: one question, answered
// Ignore, and the step goes on.
TEST_F(FileCopyStepTest, TargetOutsideTheRootIsAFailedCopy) {
  const std::string a = WriteFile("dist/a.txt", "alpha");
  RecordingApp& app = AppWithScript("[CopyFiles]\nFile = " + a + ", /proc/velmora-copy-test/a.txt\n");
  fakes.message_box.answers = {kIdIgnore};
  ASSERT_TRUE(app.CopyFiles());
  EXPECT_EQ(fakes.message_box.calls.size(), 1u);
  EXPECT_FALSE(Exists("/proc/velmora-copy-test/a.txt"));
}

TEST_F(FileCopyStepTest, AMovedSourceOutsideTheRootIsCopiedButNotDeleted) {
  // A folder beside the root stands for the rest of the machine.
  std::string outside = (std::filesystem::path(Root()).parent_path() / "qob-move-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in the buffer in place, so `outside` then names the folder made.
  ASSERT_NE(::mkdtemp(outside.data()), nullptr);
  const std::string source = outside + "/m.txt";
  std::ofstream(source) << "moved";
  RecordingApp& app = AppWithScript("[MoveFiles]\nFile = " + source + ", " + Below("C/T/m.txt") + "\n");
  EXPECT_TRUE(app.CopyFiles());
  EXPECT_EQ(ReadFile(Below("C/T/m.txt")), "moved");
  // Even under [MoveFiles], a source outside the root survives the copy.
  EXPECT_TRUE(Exists(source));
  std::filesystem::remove_all(outside);
}

TEST_F(FileCopyStepTest, AFifoForASourceFailsWithoutWaiting) {
  const std::string fifo = Below("dist/pipe");
  // The placeholder only makes the dist folder exist so mkfifo can create the pipe inside it.
  WriteFile("dist/placeholder", "");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // Opening a fifo for reading would block until a writer came; the copy must instead return false
  // and leave no target.
  EXPECT_FALSE(CopyFileWithTimes(fifo, Below("C/pipe"), false));
  EXPECT_FALSE(Exists(Below("C/pipe")));
}

TEST_F(FileCopyStepTest, CanWriteTargetFolders) {
  const std::string locked = Below("C/Locked");
  WriteFile("C/Locked/keep", "");
  // 0555 takes write permission from everyone, so only root can still create files inside.
  ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
  const bool root = ::geteuid() == 0;
  struct Case {
    std::string script;
    bool expected;
  };
  // A folder still to be made counts as writable, and so does a target starting with an unset
  // variable or a [MoveFiles] line into the locked folder; a line hidden by #if 0 is still
  // checked, like the plain locked case.
  const std::vector<Case> cases = {
      {"[CopyFiles]\nFile = " + Below("dist/a") + ", " + Below("C/New/a") + "\n", true},
      {"[CopyFiles]\nFile = " + Below("dist/a") + ", " + locked + "/a\n", root},
      {"[CopyFiles]\nFile = " + Below("dist/a") + ", %Unset%/x/a\n", true},
      {"[MoveFiles]\nFile = " + locked + "/a, " + locked + "/b\n", true},
      {"[CopyFiles]\n#if 0\nFile = " + Below("dist/a") + ", " + locked + "/a\n#endif\n", root},
  };
  for (const Case& c : cases) {
    RecordingApp& app = AppWithScript(c.script);
    EXPECT_EQ(app.CanWriteTargetFolders(), c.expected) << c.script;
    common::CIniFile::StringArray items;
    // Reading the section again must see no lines under #if 0, showing the script's conditions are
    // on again after the check.
    app.SetupScript().FindKeyList("CopyFiles", "File", items);
    if (c.script.find("#if 0") != std::string::npos) {
      EXPECT_TRUE(items.empty()) << "conditions are on again afterwards";
    }
  }
  // The check creates no target folder; the lock is lifted afterwards so the sandbox can be
  // cleared.
  EXPECT_FALSE(Exists(Below("C/New"))) << "the test leaves no folder behind";
  ::chmod(locked.c_str(), 0755);
}

}  // namespace
}  // namespace qob::installer::test
