// Registrations for the next start: the NT road (the pending list), the 9x
// road (WININIT.INI) and the program that performs the list.
#include "qob/common/win_init.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/system/clock.h"
#include "platform/system/pending_operations.h"
#include "platform/system/process.h"
#include "platform/system/registry.h"
#include "qob/common/file_helpers.h"
#include "qob/common/processes.h"
#include "test_support.h"

namespace qob::common {
namespace {

namespace fs = std::filesystem;
namespace sys = platform::system;
namespace reg = platform::system::registry;

using Pairs = std::vector<std::pair<std::string, std::string>>;

class WinInitNt : public testing::CommonTest {
 protected:
  // True only when the pending-operations value exists; the tests expect it to be deleted once its
  // last pair is withdrawn.
  static bool HasList() {
    sys::RegValue value;
    return reg::ReadValue(sys::Hive::kLocalMachine, sys::kSessionManagerKey,
                          sys::kPendingOperationsValue, value) == sys::ERROR_SUCCESS;
  }
  // A failed read leaves data empty, which parses to no pairs; each pair holds source then target,
  // while AddRename takes the target first.
  static Pairs List() {
    sys::RegValue value;
    reg::ReadValue(sys::Hive::kLocalMachine, sys::kSessionManagerKey, sys::kPendingOperationsValue, value);
    EXPECT_TRUE(value.type == sys::REG_MULTI_SZ || value.data.empty());
    Pairs pairs;
    for (const auto& op : sys::ParsePendingOperations(value.data)) pairs.emplace_back(op.source, op.target);
    return pairs;
  }
};

TEST_F(WinInitNt, AddRemoveAndCase) {
  {
    CWinInit w;
    w.AddRename("rename", "C:\\New.dll", "C:\\Old.dll");
    EXPECT_TRUE(w.entriesChanged);
    w.AddRename("[rename]", "C:\\New.dll", "C:\\Old.dll");  // the same section, once
    w.AddRename("rename", "NUL", "/opt/gone.dll");
    w.AddRename("rename", "DIRNUL", "/opt/gone");
  }
  const std::string c = drive_;
  EXPECT_EQ(List(), (Pairs{{"\\??\\" + c + "/Old.dll", "\\??\\" + c + "/New.dll"},
                           {"\\??\\/opt/gone.dll", ""},
                           {"\\??\\/opt/gone", ""}}));
  CWinInit w;
  // The lower-case nul still matches the deletion marker, unlike the paths; the second withdrawal
  // of the same pair finds nothing and returns false.
  EXPECT_TRUE(w.RemoveRename("rename", "nul", "/opt/gone.dll"));  // only that deletion
  EXPECT_EQ(List(), (Pairs{{"\\??\\" + c + "/Old.dll", "\\??\\" + c + "/New.dll"}, {"\\??\\/opt/gone", ""}}));
  EXPECT_FALSE(w.RemoveRename("rename", "NUL", "/opt/gone.dll"));
  // Native names differ by case: only the exact pair is withdrawn.
  EXPECT_FALSE(w.RemoveRename("rename", "c:\\NEW.DLL", "C:\\old.dll"));
  EXPECT_TRUE(w.RemoveRename("rename", "C:\\New.dll", "C:\\Old.dll"));
  EXPECT_TRUE(w.RemoveRename("rename", "DIRNUL", "/opt/gone"));
  EXPECT_FALSE(HasList());  // nothing left: the value is deleted
  EXPECT_FALSE(w.RemoveRename("rename", "", "/x"));
}

// Each pair takes about 64 bytes (two prefixed paths of some 27 characters plus terminators), so
// 80 pairs pass 5000 bytes; pairs are then withdrawn from the end and the middle.
TEST_F(WinInitNt, LongListsAndFailedRecords) {
  CWinInit w;
  for (int i = 0; i < 80; ++i)
    w.AddRename("rename", "/opt/velmora/new/file" + std::to_string(i) + ".dll",
                "/opt/velmora/old/file" + std::to_string(i) + ".dll");
  sys::RegValue value;
  ASSERT_EQ(reg::ReadValue(sys::Hive::kLocalMachine, sys::kSessionManagerKey,
                           sys::kPendingOperationsValue, value),
            sys::ERROR_SUCCESS);
  EXPECT_GT(value.data.size(), 5000u);
  EXPECT_TRUE(w.RemoveRename("rename", "/opt/velmora/new/file79.dll", "/opt/velmora/old/file79.dll"));
  EXPECT_TRUE(w.RemoveRename("rename", "/opt/velmora/new/file30.dll", "/opt/velmora/old/file30.dll"));
  EXPECT_EQ(List().size(), 78u);

  // A record that cannot be written raises no flag.
  WriteFile(dir_ + "/registry/HKEY_LOCAL_MACHINE.hive", "not a hive");
  CWinInit broken;
  broken.AddRename("rename", "NUL", "/opt/x");
  EXPECT_FALSE(broken.entriesChanged);
  EXPECT_FALSE(broken.fileDirty);
}

class PendingOperations : public WinInitNt {
 protected:
  // Runs the apply program from the module folder and returns its exit status, or -1 when it could
  // not be run.
  int Apply() {
    int status = -1;
    EXPECT_TRUE(RunArgvAndWait({GetModuleFolder("") + "/qob_apply_pending"}, &status));
    return status;
  }
};

// One move onto an existing file, one file deletion and one folder deletion; afterwards the moved
// content sits at the target, the sources are gone, and a second run over an empty list also
// returns 0.
TEST_F(PendingOperations, AppliedAtTheNextStart) {
  WriteFile(dir_ + "/new.dll", "new");
  WriteFile(dir_ + "/in-use.dll", "old");
  WriteFile(dir_ + "/stale.dll", "x");
  fs::create_directories(dir_ + "/empty");
  {
    CWinInit w;
    w.AddRename("rename", dir_ + "/in-use.dll", dir_ + "/new.dll");
    w.AddRename("rename", "NUL", dir_ + "/stale.dll");
    w.AddRename("rename", "DIRNUL", dir_ + "/empty");
  }
  EXPECT_EQ(List().size(), 3u);
  EXPECT_EQ(Apply(), 0);
  EXPECT_FALSE(HasList());
  EXPECT_EQ(ReadFile(dir_ + "/in-use.dll"), "new");
  EXPECT_FALSE(Exists(dir_ + "/new.dll"));
  EXPECT_FALSE(Exists(dir_ + "/stale.dll"));
  EXPECT_FALSE(Exists(dir_ + "/empty"));
  EXPECT_EQ(Apply(), 0);  // nothing pending
}

// Paths compare with case, so two deletions that differ only in case both stay listed.
TEST_F(WinInitNt, PathsCompareExactlyAndNulIsRefused) {
  {
    CWinInit w;
    w.AddRename("rename", "NUL", "/d/Report.txt");
    w.AddRename("rename", "NUL", "/d/report.txt");  // another file: both stay
  }
  EXPECT_EQ(List(), (Pairs{{"\\??\\/d/Report.txt", ""}, {"\\??\\/d/report.txt", ""}}));
  using namespace std::string_literals;
  const struct {
    std::string target, source;
  } refused[] = {
      {"/d/b", "/d/a\0x"s},    // would read as a move of /d/a to x and a deletion
      {"/d/b\0c"s, "/d/a"},
      {"NUL", "\\??\\"},       // empty after its prefix
      {"\\??\\", "/d/a"},
  };
  for (const auto& c : refused) {
    CWinInit w;
    w.AddRename("rename", c.target, c.source);
    EXPECT_FALSE(w.entriesChanged) << c.source << " -> " << c.target;
  }
  EXPECT_EQ(List().size(), 2u);
  std::string error;
  EXPECT_FALSE(sys::ScheduleOperationAtRestart("/d/a\0x"s, "/d/b", &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(WinInitNt, RegistrationsOfTwoProcessesAtOnceAllSurvive) {
  // One process adds 300 pairs while the other withdraws and re-registers
  // one pair over and over: each is one change under the hive's lock.
  const pid_t adder = fork();
  // The child exits 0 only when its adds set entriesChanged; _exit keeps it out of the parent's
  // test teardown.
  if (adder == 0) {
    CWinInit w;
    for (int i = 0; i < 300; ++i) w.AddRename("rename", "NUL", "/d/added" + std::to_string(i));
    _exit(w.entriesChanged ? 0 : 1);
  }
  ASSERT_GT(adder, 0);
  for (int i = 0; i < 300; ++i) {
    CWinInit w;
    w.AddRename("rename", "/d/new", "/d/old");
  }
  int status = 0;
  ASSERT_EQ(waitpid(adder, &status, 0), adder);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const Pairs pairs = List();
  // 300 distinct deletions plus one pair: the count of 1 shows that 300 adds of the same pair
  // store it once, and the total shows neither process lost the other's writes.
  EXPECT_EQ(pairs.size(), 301u);
  EXPECT_EQ(std::count(pairs.begin(), pairs.end(), std::make_pair(std::string("\\??\\/d/old"),
                                                                 std::string("\\??\\/d/new"))),
            1);
}

// Apply exits 1 when a pair fails; only that pair stays listed, the deletion of an absent file
// counts as done, and once the folder exists the next run returns 0 and clears the list.
TEST_F(PendingOperations, AFailingPairStaysListedUntilItCanBePerformed) {
  WriteFile(dir_ + "/a", "a");
  WriteFile(dir_ + "/b", "b");
  {
    CWinInit w;
    w.AddRename("rename", dir_ + "/later/b", dir_ + "/b");  // its folder is not there yet
    w.AddRename("rename", "NUL", dir_ + "/missing");       // already gone: done
    w.AddRename("rename", "NUL", dir_ + "/a");
  }
  EXPECT_EQ(Apply(), 1);
  EXPECT_FALSE(Exists(dir_ + "/a"));  // the others still ran
  EXPECT_EQ(List(), (Pairs{{"\\??\\" + dir_ + "/b", "\\??\\" + dir_ + "/later/b"}}));
  fs::create_directories(dir_ + "/later");
  EXPECT_EQ(Apply(), 0);
  EXPECT_FALSE(HasList());
  EXPECT_EQ(ReadFile(dir_ + "/later/b"), "b");
}

TEST_F(PendingOperations, KilledPartWayTheNextRunPerformsEveryPairOnce) {
  // Moves a -> b, then c -> a: a pair performed twice would move c's
  // content on into b, and one left out leaves its source.
  constexpr int kFiles = 10000;
  std::string list;
  auto add = [&](const std::string& source, const std::string& target) {
    list += "\\??\\" + source + '\0' + "\\??\\" + target + '\0';
  };
  fs::create_directories(dir_ + "/b");
  for (int i = 0; i < kFiles; ++i) {
    WriteFile(dir_ + "/a/" + std::to_string(i), "a" + std::to_string(i));
    WriteFile(dir_ + "/c/" + std::to_string(i), "c" + std::to_string(i));
    add(dir_ + "/a/" + std::to_string(i), dir_ + "/b/" + std::to_string(i));
  }
  // All c -> a pairs come after all a -> b pairs, so a's old content must leave before c's
  // arrives; 20000 pairs in all.
  for (int i = 0; i < kFiles; ++i) add(dir_ + "/c/" + std::to_string(i), dir_ + "/a/" + std::to_string(i));
  list += '\0';
  ASSERT_EQ(reg::WriteValue(sys::Hive::kLocalMachine, sys::kSessionManagerKey, sys::kPendingOperationsValue,
                            sys::RegValue{sys::REG_MULTI_SZ, list}),
            sys::ERROR_SUCCESS);

  std::string error;
  sys::Process run = sys::Process::Start({GetModuleFolder("") + "/qob_apply_pending"}, &error);
  ASSERT_TRUE(run.IsStarted()) << error;
  // Spins until b/100 exists, meaning the run is part way through, or until Wait(0) reports that
  // the process has ended.
  while (!Exists(dir_ + "/b/100") && !run.Wait(0)) {
  }
  run.Kill();
  run.Wait();
  // If the run finished before Kill, the test cannot show a partial run, so it stops here.
  ASSERT_EQ(run.TermSignal(), SIGKILL) << "the run ended before it could be killed";
  EXPECT_TRUE(HasList());  // nothing was dropped unperformed

  EXPECT_EQ(Apply(), 0);
  EXPECT_FALSE(HasList());
  int wrong = 0;
  for (int i = 0; i < kFiles; ++i) {
    const std::string n = std::to_string(i);
    wrong += ReadFile(dir_ + "/b/" + n) != "a" + n || ReadFile(dir_ + "/a/" + n) != "c" + n ||
             Exists(dir_ + "/c/" + n);
  }
  EXPECT_EQ(wrong, 0);
}

class WinInit9x : public testing::CommonTest {
 protected:
  // Points the system root at dir_/windows and sets platform id 1, which sends CWinInit to
  // WININIT.INI there instead of the pending list; the base TearDown undoes the id.
  void SetUp() override {
    testing::CommonTest::SetUp();
    root_ = std::make_unique<testing::ScopedEnv>("QOB_FOLDER_SYSTEM_ROOT", (dir_ + "/windows").c_str());
    sys::OverridePlatformId(1);
    ini_ = dir_ + "/windows/WININIT.INI";
  }
  void TearDown() override {
    root_.reset();
    testing::CommonTest::TearDown();
  }
  std::unique_ptr<testing::ScopedEnv> root_;
  std::string ini_;
};

// Lines are read trimmed of spaces and tabs with blank lines dropped; the new line goes at the end
// of [rename], before [Other], the bracketed repeat adds nothing, and the file is rewritten with
// CRLF after its old bytes are kept in WININIT.bak.
TEST_F(WinInit9x, OneLineAtTheEndOfItsSection) {
  WriteFile(ini_, "  [rename] \n\tA=B\t\r\n\r\n[Other]\r\nx=y\n");
  {
    CWinInit w;
    EXPECT_EQ(w.iniPath, dir_ + "/windows/WININIT.INI");
    EXPECT_EQ(w.lines, (std::vector<std::string>{"[rename]", "A=B", "[Other]", "x=y"}));
    w.AddRename("rename", "NUL", "C:\\old.dll");
    w.AddRename("[rename]", "NUL", "C:\\old.dll");
    EXPECT_TRUE(w.entriesChanged);
  }
  EXPECT_EQ(ReadFile(ini_), "[rename]\r\nA=B\r\nNUL=C:\\old.dll\r\n[Other]\r\nx=y\r\n");
  EXPECT_EQ(ReadFile(dir_ + "/windows/WININIT.bak"), "  [rename] \n\tA=B\t\r\n\r\n[Other]\r\nx=y\n");
}

// [Rename] is not [rename], so a new section is appended at the end of the file.
TEST_F(WinInit9x, SectionsCompareWithCase) {
  WriteFile(ini_, "[Rename]\r\nA=B\r\n");
  {
    CWinInit w;
    w.AddRename("rename", "C:\\new.dll", "C:\\old.dll");
  }
  EXPECT_EQ(ReadFile(ini_), "[Rename]\r\nA=B\r\n[rename]\r\nC:\\new.dll=C:\\old.dll\r\n");
}

// One removal drops both identical lines; with only the header left the file is deleted and only
// the backup keeps the old text.
TEST_F(WinInit9x, TheLastRemovalLeavesOnlyTheBackup) {
  WriteFile(ini_, "[rename]\r\nNUL=C:\\x.dll\r\nNUL=C:\\x.dll\r\n");
  {
    CWinInit w;
    EXPECT_FALSE(w.RemoveRename("other", "NUL", "C:\\x.dll"));
    EXPECT_TRUE(w.RemoveRename("rename", "nul", "C:\\x.dll") == false);  // lines compare exactly
    EXPECT_TRUE(w.RemoveRename("rename", "NUL", "C:\\x.dll"));
    EXPECT_EQ(w.lines, (std::vector<std::string>{"[rename]"}));
  }
  EXPECT_FALSE(Exists(ini_));
  EXPECT_EQ(ReadFile(dir_ + "/windows/WININIT.bak"), "[rename]\r\nNUL=C:\\x.dll\r\nNUL=C:\\x.dll\r\n");
}

// With no file there is nothing to back up, so no WININIT.bak is made and the new file holds just
// the section and its line.
TEST_F(WinInit9x, ANewFileWhenThereWasNone) {
  {
    CWinInit w;
    EXPECT_TRUE(w.lines.empty());
    w.AddRename("rename", "DIRNUL", "C:\\Old Folder");
  }
  EXPECT_EQ(ReadFile(ini_), "[rename]\r\nDIRNUL=C:\\Old Folder\r\n");
  EXPECT_FALSE(Exists(dir_ + "/windows/WININIT.bak"));
}

}  // namespace
}  // namespace qob::common
